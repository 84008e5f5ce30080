#pragma once

#include <optional>
#include <string>

#include "core/sky_state.h"
#include "ui/time_lapse_dialog.h"

namespace astrivo {

// The observer's place as the Set Location dialog sets it, degrees: north
// and east positive.
struct ObserverPlace {
    float latitude = 0.0f;
    float longitude = 0.0f;
    bool operator==(const ObserverPlace&) const = default;
};

// What the desktop window keeps between runs besides the display
// preferences: the place, the colour scheme, the time-lapse step and the
// settings file last opened or saved. A choice left empty keeps the
// window's own start value.
struct RememberedChoices {
    std::optional<ObserverPlace> place;
    std::optional<ColourScheme> colourScheme;
    std::optional<TimeLapseStep> timeLapse;
    std::optional<std::string> settingsFile;
    bool operator==(const RememberedChoices&) const = default;
};

}  // namespace astrivo
