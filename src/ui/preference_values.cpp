/*
 * Converts between typed preference values and a map of texts stored under keys such as
 * "Display/ground". readPreferenceValues parses each key with its own reader. It keeps the
 * defaults for the display flags and leaves an optional choice empty when any of its keys is
 * missing or unreadable. textsOf renders values back to text in the same forms.
 * changedPreferenceTexts renders both the starting and current values, then emits every key of any
 * Choice group in which at least one key's text differs, so related keys such as latitude and
 * longitude are emitted together.
 */
#include "ui/preference_values.h"

#include <iterator>
#include <vector>

#include "core/point_print.h"
#include "ui/entry_scanner.h"
#include "ui/entry_values.h"

namespace astrivo {

namespace {

constexpr std::string_view kChartStyleKey = "Display/chartStyle";
constexpr std::string_view kGroundKey = "Display/ground";
constexpr std::string_view kPreciseKey = "Display/precisePositions";
constexpr std::string_view kSchemeKey = "Display/colourScheme";
constexpr std::string_view kLatitudeKey = "Location/latitude";
constexpr std::string_view kLongitudeKey = "Location/longitude";
constexpr std::string_view kDaysKey = "TimeLapse/days";
constexpr std::string_view kHoursKey = "TimeLapse/hours";
constexpr std::string_view kMinutesKey = "TimeLapse/minutes";
constexpr std::string_view kIntervalKey = "TimeLapse/interval";
constexpr std::string_view kSettingsFileKey = "Files/settings";
constexpr std::string_view kGeometryKey = "MainWindow/geometry";
constexpr std::string_view kMaximisedKey = "MainWindow/maximised";

// The keys of one choice, written together when any of them changed (unused
// places empty).
struct Choice {
    // Four places fit the largest group, the time-lapse keys. Shorter groups leave the rest empty,
    // and every loop over keys skips empty places.
    std::string_view keys[4];
};
// Each key that textsOf writes sits in exactly one group here. preferenceKeys and
// changedPreferenceTexts walk only this table, so a key left out is neither listed nor reported as
// changed.
constexpr Choice kChoices[] = {
    {{kChartStyleKey}},
    {{kGroundKey}},
    {{kPreciseKey}},
    {{kSchemeKey}},
    {{kLatitudeKey, kLongitudeKey}},
    {{kDaysKey, kHoursKey, kMinutesKey, kIntervalKey}},
    {{kSettingsFileKey}},
    {{kGeometryKey, kMaximisedKey}},
};

struct SchemeName {
    ColourScheme scheme;
    std::string_view name;
};
// Used both ways: readScheme maps a text to its scheme and schemeText maps a scheme to its text. A
// scheme missing here would be written as an empty text.
constexpr SchemeName kSchemeNames[] = {
    {ColourScheme::Normal, "normal"},
    {ColourScheme::WhiteOnBlack, "whiteOnBlack"},
    {ColourScheme::RedOnBlack, "redOnBlack"},
    {ColourScheme::BlackOnWhite, "blackOnWhite"},
};

constexpr std::string_view kClassic = "classic";
constexpr std::string_view kModern = "modern";
constexpr std::string_view kTrue = "true";
constexpr std::string_view kFalse = "false";

// The pointer refers into texts and is null for a missing key.
const std::string* textOf(const PreferenceTexts& texts, std::string_view key) {
    const auto found = texts.find(key);
    return found == texts.end() ? nullptr : &found->second;
}

// Only the exact texts "true" and "false" count; "True" or "1" gives the fallback.
bool readFlag(const PreferenceTexts& texts, std::string_view key, bool fallback) {
    const std::string* text = textOf(texts, key);
    if (text == nullptr) return fallback;
    if (*text == kTrue) return true;
    if (*text == kFalse) return false;
    return fallback;
}

std::optional<float> readFloat(const PreferenceTexts& texts, std::string_view key,
                               ValueRange range) {
    const std::string* text = textOf(texts, key);
    if (text == nullptr) return std::nullopt;
    const auto value = readNumberEntry(*text, range);
    if (!value) return std::nullopt;
    return static_cast<float>(*value);
}

std::optional<ObserverPlace> readPlace(const PreferenceTexts& texts) {
    const auto latitude = readFloat(texts, kLatitudeKey, kLatitudeEntryRange);
    const auto longitude = readFloat(texts, kLongitudeKey, kLongitudeEntryRange);
    // All or nothing: one unreadable or out-of-range coordinate drops the whole place.
    if (!latitude || !longitude) return std::nullopt;
    return ObserverPlace{*latitude, *longitude};
}

std::optional<TimeLapseStep> readTimeLapse(const PreferenceTexts& texts) {
    const auto days = readFloat(texts, kDaysKey, kTimeLapseStepRange);
    const auto hours = readFloat(texts, kHoursKey, kTimeLapseStepRange);
    const auto minutes = readFloat(texts, kMinutesKey, kTimeLapseStepRange);
    const auto interval = readFloat(texts, kIntervalKey, kTimeLapseIntervalRange);
    // Likewise, the time-lapse step needs all four texts to read within their ranges.
    if (!days || !hours || !minutes || !interval) return std::nullopt;
    return TimeLapseStep{*days, *hours, *minutes, *interval};
}

std::optional<ColourScheme> readScheme(const PreferenceTexts& texts) {
    const std::string* text = textOf(texts, kSchemeKey);
    if (text == nullptr) return std::nullopt;
    for (const SchemeName& entry : kSchemeNames) {
        if (*text == entry.name) return entry.scheme;
    }
    return std::nullopt;
}

std::optional<std::string> readSettingsFile(const PreferenceTexts& texts) {
    const std::string* text = textOf(texts, kSettingsFileKey);
    // A settings file is kept only when its text starts with '/', fits kSettingsFileNameMaxBytes
    // and holds no NUL byte; "settings.ini" is refused.
    if (text == nullptr || text->empty() || text->front() != '/' ||
        text->size() > kSettingsFileNameMaxBytes || text->find('\0') != std::string::npos) {
        return std::nullopt;
    }
    return *text;
}

std::optional<WindowFrame> readFrame(const PreferenceTexts& texts) {
    const std::string* text = textOf(texts, kGeometryKey);
    if (text == nullptr) return std::nullopt;
    EntryScanner scan(*text);
    WindowFrame frame;
    // Reads four whole numbers in the order left, top, width, height; atEnd refuses anything left
    // after the fourth.
    if (!scan.wholeNumber(frame.left) || !scan.wholeNumber(frame.top) ||
        !scan.wholeNumber(frame.width) || !scan.wholeNumber(frame.height) || !scan.atEnd()) {
        return std::nullopt;
    }
    // Ranges are checked only after all four numbers read: left and top against the edge range,
    // width and height against the size range.
    if (!kWindowEdgeRange.holds(frame.left) || !kWindowEdgeRange.holds(frame.top) ||
        !kWindowSizeRange.holds(frame.width) || !kWindowSizeRange.holds(frame.height)) {
        return std::nullopt;
    }
    return frame;
}

std::string flagText(bool flag) {
    return std::string(flag ? kTrue : kFalse);
}

// Enough digits that the float reads back as the same float.
std::string floatText(float value) {
    char text[32];
    // "%.9g" drops trailing zeros: 51.5f gives "51.5", while 0.1f gives "0.100000001". 32 bytes
    // holds any float in this form.
    pointSnprintf(text, sizeof text, "%.9g", static_cast<double>(value));
    return text;
}

std::string schemeText(ColourScheme scheme) {
    for (const SchemeName& entry : kSchemeNames) {
        if (entry.scheme == scheme) return std::string(entry.name);
    }
    return {};
}

std::string frameText(const WindowFrame& frame) {
    char text[64];
    // 64 bytes holds four ints of at most eleven characters each, with their spaces.
    pointSnprintf(text, sizeof text, "%d %d %d %d", frame.left, frame.top, frame.width,
                  frame.height);
    return text;
}

// The texts of every value known.
PreferenceTexts textsOf(const PreferenceValues& values) {
    PreferenceTexts texts;
    const auto put = [&texts](std::string_view key, std::string text) {
        // emplace keeps the first text for a key; each key is put only once here.
        texts.emplace(std::string(key), std::move(text));
    };
    const DisplayPreferences& display = values.display;
    // Any style other than Classic is written as "modern".
    put(kChartStyleKey,
        std::string(display.chartStyle == ChartStyle::Classic ? kClassic : kModern));
    put(kGroundKey, flagText(display.ground));
    put(kPreciseKey, flagText(display.precisePositions));
    const RememberedChoices& choices = values.choices;
    // An absent choice writes no keys; changedPreferenceTexts then reads them as empty texts.
    if (choices.colourScheme) put(kSchemeKey, schemeText(*choices.colourScheme));
    if (choices.place) {
        put(kLatitudeKey, floatText(choices.place->latitude));
        put(kLongitudeKey, floatText(choices.place->longitude));
    }
    if (choices.timeLapse) {
        put(kDaysKey, floatText(choices.timeLapse->days));
        put(kHoursKey, floatText(choices.timeLapse->hours));
        put(kMinutesKey, floatText(choices.timeLapse->minutes));
        put(kIntervalKey, floatText(choices.timeLapse->intervalSeconds));
    }
    if (choices.settingsFile) put(kSettingsFileKey, *choices.settingsFile);
    if (values.placement.frame) put(kGeometryKey, frameText(*values.placement.frame));
    // Written even without a frame, since maximised is a plain flag.
    put(kMaximisedKey, flagText(values.placement.maximised));
    return texts;
}

}  // namespace

std::span<const std::string_view> preferenceKeys() {
    // Built once on the first call, group by group in table order; C++ initialises the static once
    // even when first calls run concurrently. The span stays valid for the program's life.
    static const std::vector<std::string_view> keys = [] {
        std::vector<std::string_view> all;
        for (const Choice& choice : kChoices) {
            for (std::string_view key : choice.keys) {
                if (!key.empty()) all.push_back(key);
            }
        }
        return all;
    }();
    return keys;
}

PreferenceValues readPreferenceValues(const PreferenceTexts& texts) {
    PreferenceValues values;
    DisplayPreferences& display = values.display;
    // Only the exact text "classic" sets Classic; anything else keeps the default chart style.
    if (const std::string* style = textOf(texts, kChartStyleKey); style && *style == kClassic) {
        display.chartStyle = ChartStyle::Classic;
    }
    // The current member is the fallback, so a missing or unreadable flag keeps its default.
    display.ground = readFlag(texts, kGroundKey, display.ground);
    display.precisePositions = readFlag(texts, kPreciseKey, display.precisePositions);
    // The brace order must follow RememberedChoices' member order: place, scheme, time lapse,
    // settings file.
    values.choices = {readPlace(texts), readScheme(texts), readTimeLapse(texts),
                      readSettingsFile(texts)};
    values.placement.frame = readFrame(texts);
    values.placement.maximised = readFlag(texts, kMaximisedKey, values.placement.maximised);
    return values;
}

PreferenceTexts changedPreferenceTexts(const PreferenceValues& atStart,
                                       const PreferenceValues& now) {
    // Both sides are compared as rendered text. A choice set at start and cleared now therefore
    // differs: its keys go from their texts to empty.
    const PreferenceTexts before = textsOf(atStart);
    const PreferenceTexts after = textsOf(now);
    const auto textIn = [](const PreferenceTexts& texts, std::string_view key) {
        const std::string* text = textOf(texts, key);
        return text == nullptr ? std::string() : *text;
    };
    PreferenceTexts changed;
    for (const Choice& choice : kChoices) {
        bool differs = false;
        for (std::string_view key : choice.keys) {
            // Once a key differs, short-circuiting skips the lookups for the rest.
            differs = differs || (!key.empty() && textIn(before, key) != textIn(after, key));
        }
        if (!differs) continue;
        for (std::string_view key : choice.keys) {
            // The whole group is emitted with its current texts. A latitude change alone still
            // writes the unchanged longitude, and a cleared choice writes empty texts.
            if (!key.empty()) changed.emplace(std::string(key), textIn(after, key));
        }
    }
    return changed;
}

}  // namespace astrivo
