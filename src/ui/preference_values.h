#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/display_preferences.h"
#include "core/value_ranges.h"
#include "ui/remembered_choices.h"

namespace astrivo {

// A window's normal geometry in screen pixels: its left and top edges, its
// width and its height.
struct WindowFrame {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool operator==(const WindowFrame&) const = default;
};

// Where the main window was when a run ended: its normal geometry (none
// known at a first start) and whether it was maximised.
struct SavedPlacement {
    std::optional<WindowFrame> frame;
    bool maximised = true;
    bool operator==(const SavedPlacement&) const = default;
};

// Everything the desktop keeps in its preferences file. The defaults are a
// first start's: the Modern chart style with the ground and precise
// positions, the window's own start values, maximised.
struct PreferenceValues {
    DisplayPreferences display{
        .chartStyle = ChartStyle::Modern, .ground = true, .precisePositions = true};
    RememberedChoices choices;
    SavedPlacement placement;
    bool operator==(const PreferenceValues&) const = default;
};

// The texts of the preferences file by key, the key as "Group/name".
using PreferenceTexts = std::map<std::string, std::string, std::less<>>;

// The most a window's edge lies from the screen's origin, and its largest
// width and height, in pixels.
inline constexpr ValueRange kWindowEdgeRange{-100000.0, 100000.0};
inline constexpr ValueRange kWindowSizeRange{1.0, 100000.0};
// The longest settings file name kept, in bytes.
inline constexpr std::size_t kSettingsFileNameMaxBytes = 4096;

// Every key the preferences file holds.
std::span<const std::string_view> preferenceKeys();

// Decodes the texts read from the preferences file. Each value is checked as
// it is read: a place as the Set Location dialog takes it (latitude -90 to
// 90, longitude -180 to 180), a time-lapse step as the time-lapse dialog
// takes it, a settings file as an absolute name of at most
// kSettingsFileNameMaxBytes, a window geometry in kWindowEdgeRange and
// kWindowSizeRange, flags as "true" or "false", and numbers with '.'. A key
// that is missing, or whose text is no such value, leaves its value at the
// default; a place or a time-lapse step is taken only whole.
PreferenceValues readPreferenceValues(const PreferenceTexts& texts);

// The texts to write when a run ends: for each choice whose texts differ
// between `atStart` and `now`, the texts of all its keys now (the latitude
// and longitude are one choice, and so are the four time-lapse values and
// the window's geometry and maximised state). An empty text stands for a
// value that is not known, and reads as the default. What this run did not
// change is left out, so that what another window wrote meanwhile stays.
PreferenceTexts changedPreferenceTexts(const PreferenceValues& atStart,
                                       const PreferenceValues& now);

}  // namespace astrivo
