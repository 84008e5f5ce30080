/*
 * Turns the chart maker's command-line arguments into a ChartRequest, or into a one-line message
 * and an exit status. parseChartOptions first splits the arguments into names and values, checking
 * that each name is known and that each value option has its value. applyOptions then runs the
 * options in order over a base SkyState, either through the value table or through the switches
 * and flag tables. After that it settles the view mode, the output format and the combinations
 * that cannot go together, and derives the Julian date. The options are applied twice: once over
 * the start state to find usage errors, and again over the state the settings files leave, so that
 * the command line overrides the files.
 */
#include "controller/chart_options.h"

#include <cctype>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "catalog/number_reader.h"
#include "controller/settings_file.h"
#include "controller/time_control.h"
#include "core/calendar_date.h"
#include "core/display_preferences.h"
#include "pointer/view_navigation.h"
#include "sky/horizon_frame.h"
#include "ui/image_size_dialog.h"

namespace astrivo {

// Only options found in kValueOptions, applySwitch or the flag tables are accepted; a name listed
// here but missing from them is reported as an unknown option.
const char* const kChartHelpText =
    "Usage: astrivo-chart [OPTION]... -o OUT.png|OUT.svg|OUT.pdf\n"
    "       astrivo-chart [OPTION]... --list-bodies [--csv]\n"
    "Draws the sky as the Astrivo window plots it and writes it as a picture,\n"
    "with the two caption lines a printed map has below the map (the view; the\n"
    "time and place). No display is needed. Without options the view is the\n"
    "window's at start-up, at the current time.\n"
    "\n"
    "  --time YYYY-MM-DD[THH:MM[:SS]][Z]   the instant, Universal Time (default\n"
    "                            now); a date alone is its 00:00 UT\n"
    "  --lat DEG, --lon DEG      the place: latitude north, longitude east\n"
    "  --geo                     view by altitude and azimuth (the default)\n"
    "  --alt DEG, --az DEG       the view centre in --geo (they imply --geo)\n"
    "  --sky                     view by right ascension and declination\n"
    "  --ra 5h35m[17s]|HOURS     the view centre's right ascension (implies --sky)\n"
    "  --dec DEG|D:M[:S]         the view centre's declination (implies --sky)\n"
    "  --rot DEG                 the rotation of the view in --sky\n"
    "  --fov DEG                 the sky the map's height spans, 0.1 to 180 (90)\n"
    "  --size WIDTHxHEIGHT       the picture in pixels, 100 to 8000 each, the\n"
    "                            caption within it (600x500)\n"
    "  --no-caption              the map alone, without the caption\n"
    "  --catalog bright|hipparcos|tycho   the star catalogue (bright)\n"
    "  --mag-limit MAG           the faintest stars drawn, -2 to 20 (7)\n"
    "  --style modern|classic    the chart style (modern)\n"
    "  --scheme normal|black|white|red    the colours: normal, black on white,\n"
    "                            white on black, red on black\n"
    "  --settings FILE.sky       the view values of a settings file; the other\n"
    "                            options override them\n"
    "  --no-grid, --radec-grid, --no-radec-grid, --altaz-grid, --no-altaz-grid\n"
    "  --lines, --no-lines       constellation lines\n"
    "  --con-names, --star-names, --planet-labels, --no-names (all three off)\n"
    "  --planets, --no-planets, --legend, --no-legend, --target, --no-target\n"
    "  --ground, --no-ground     the ground below the horizon (modern style)\n"
    "  --precise, --no-precise   precise positions (the default): delta T, the full\n"
    "                            theories of the Sun, Moon and planets, apparent\n"
    "                            places of date; or the series positions\n"
    "  -o, --output FILE         the picture; its type by its ending\n"
    "  --list-bodies             print the Sun, Moon and planet listing and exit\n"
    "                            (it writes no picture: not with -o)\n"
    "  --csv                     the listing as CSV with a header line\n"
    "  --help                    print this text and exit\n"
    "  --version                 print the program's name and version and exit\n"
    "\n"
    "Data files are looked for in the working folder first, then in the folder\n"
    "the program was installed with. Exit status: 0 done, 1 a file could not be\n"
    "read or written, 2 the command line is not understood.\n";

namespace {

// ---- Values ----

// The whole text as a finite number, with '.' whatever the locale.
std::optional<float> number(std::string_view text) {
    // readFloat moves p past what it reads, so the checks below can tell whether the whole text
    // was one number.
    const char* p = text.data();
    const char* end = p + text.size();
    float value = 0.0f;
    // A leftover character fails the p != end test: "12deg" reads 12 but is refused, and empty
    // text never reaches readFloat.
    if (text.empty() || !readFloat(p, end, value) || p != end || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

// Both bounds are inclusive: with -90 to 90, "90" passes and "90.5" does not.
std::optional<float> numberWithin(std::string_view text, float lowest, float highest) {
    const std::optional<float> value = number(text);
    if (!value || *value < lowest || *value > highest) return std::nullopt;
    return value;
}

// Exactly `digits` decimal digits at `pos`, advancing past them.
bool digitsAt(std::string_view text, std::size_t& pos, std::size_t digits, int& value) {
    // The digits must all be present: a one-digit month such as "-3-" fails when the '-' is met
    // where the second digit should be.
    if (pos + digits > text.size()) return false;
    value = 0;
    for (std::size_t i = 0; i < digits; ++i) {
        const char c = text[pos + i];
        if (c < '0' || c > '9') return false;
        // Accumulates left to right, so "07" gives 0 and then 7; leading zeros are required, not
        // just allowed.
        value = value * 10 + (c - '0');
    }
    pos += digits;
    return true;
}

// "YYYY-MM-DD", optionally followed by "THH:MM" or "THH:MM:SS" and "Z"; a
// date alone is its midnight, 00:00 UT.
bool readTime(std::string_view text, SkyState& state) {
    std::size_t pos = 0;
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    const auto literal = [&](char c) {
        if (pos >= text.size() || text[pos] != c) return false;
        ++pos;
        return true;
    };
    if (!digitsAt(text, pos, 4, year) || !literal('-') || !digitsAt(text, pos, 2, month) ||
        !literal('-') || !digitsAt(text, pos, 2, day)) {
        return false;
    }
    // The separator may be 'T' or 't'; without it the time stays 00:00:00.
    if (pos < text.size() && (text[pos] == 'T' || text[pos] == 't')) {
        ++pos;
        if (!digitsAt(text, pos, 2, hour) || !literal(':') || !digitsAt(text, pos, 2, minute)) {
            return false;
        }
        // Seconds are optional: literal consumes the ':' only when one is there, and then two
        // digits must follow it.
        if (literal(':') && !digitsAt(text, pos, 2, second)) return false;
    }
    if (pos < text.size() && (text[pos] == 'Z' || text[pos] == 'z')) ++pos;
    // The text must be used up, the date must be a real calendar day, and each field must be in
    // range; no field can be negative, because only digits were read.
    if (pos != text.size() || !isCalendarDate(year, month, day) || hour > 23 || minute > 59 ||
        second > 59) {
        return false;
    }
    // The state is written only after every check has passed, so a refused --time leaves the
    // earlier time in place.
    state.year = year;
    state.month = month;
    state.day = day;
    state.hour = hour;
    // Seconds become a fraction of the minute: 10:15:30 stores minute 15.5.
    state.minute = minute + second / 60.0;
    return true;
}

// Up to three sexagesimal parts: "A", "A:B" or "A:B:C" (B, C within [0, 60)),
// or the marked form "AhBmCs" / "AdBmCs" where any trailing part may be
// left out. A leading minus applies to the whole. The value in units of A.
std::optional<double> sexagesimal(std::string_view text, char unit) {
    // Only one sign is taken, and it applies to the whole value.
    bool negative = false;
    if (!text.empty() && (text[0] == '-' || text[0] == '+')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    // A second sign, as in "+-5", or a sign alone is refused.
    if (text.empty() || text[0] == '-' || text[0] == '+') return std::nullopt;
    std::vector<std::string_view> parts;
    // The marked form is chosen whenever the unit letter appears anywhere in the text; otherwise
    // the text is split on colons.
    const bool marked = text.find(unit) != std::string_view::npos;
    if (marked) {
        const char marks[3] = {unit, 'm', 's'};
        std::size_t mark = 0;
        while (!text.empty()) {
            while (mark < 3 && text.find(marks[mark]) == std::string_view::npos) ++mark;
            if (mark == 3) return std::nullopt;
            const std::size_t at = text.find(marks[mark]);
            // The parts gathered must equal the marks passed, so "5h17s" is refused: 'm' is
            // skipped and 's' is reached with only one part.
            if (parts.size() != mark) return std::nullopt;  // a part skipped
            parts.push_back(text.substr(0, at));
            text.remove_prefix(at + 1);
            ++mark;
        }
    } else {
        std::size_t start = 0;
        while (true) {
            const std::size_t colon = text.find(':', start);
            // A trailing colon leaves an empty part, which number() refuses below.
            parts.push_back(text.substr(start, colon - start));
            if (colon == std::string_view::npos) break;
            start = colon + 1;
        }
    }
    if (parts.empty() || parts.size() > 3) return std::nullopt;
    double value = 0.0;
    double scale = 1.0;
    // Each part must be non-negative, and every part after the first must be below 60; the scale
    // runs 1, 1/60, 1/3600. For example, "5h35m17s" gives 5 + 0.58333 + 0.00472 = 5.58806, and
    // "-5:23:28" gives -5.39111.
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const std::optional<float> part = number(parts[i]);
        if (!part || *part < 0.0f || (i > 0 && *part >= 60.0f)) return std::nullopt;
        value += *part * scale;
        scale /= 60.0;
    }
    return negative ? -value : value;
}

// ---- The options ----

struct Context {
    // Holds the request being filled, plus the two ways the view mode may be chosen, which are
    // settled after all options have run.
    ChartRequest& request;
    // An explicit --geo or --sky, which wins over any implied mode whatever their order.
    std::optional<ViewMode> mode;     // given with --geo or --sky
    // Set by the centre options: --alt or --az give Geo, --ra or --dec give Sky.
    std::optional<ViewMode> implied;  // by the last centre given
};

// An option with a value: its name, what the value must be (for the
// message), and how it applies; false when the value is not understood.
struct ValueOption {
    // The name is matched exactly; "-o" is mapped to "--output" before the search.
    const char* name;
    const char* expected;
    // Gets a value that parseChartOptions has already made sure is present; a false return becomes
    // a usage message quoting the value and the expected text.
    bool (*apply)(std::string_view value, Context& c);
};

// Converts the parsed float to the field's type; an absent value returns false and leaves the
// field as it was.
template <typename T>
bool store(std::optional<float> value, T& field) {
    if (!value) return false;
    field = static_cast<T>(*value);
    return true;
}

// A linear table searched by valueOption; every name in it takes a value, either after '=' or as
// the next argument.
constexpr ValueOption kValueOptions[] = {
    {"--time", "a UT time as YYYY-MM-DDTHH:MM[:SS]Z or a date YYYY-MM-DD",
     [](std::string_view v, Context& c) { return readTime(v, c.request.state); }},
    {"--lat", "a latitude in degrees, -90 to 90",
     [](std::string_view v, Context& c) {
         return store(numberWithin(v, -90.0f, 90.0f), c.request.state.latitude);
     }},
    {"--lon", "a longitude in degrees, -180 to 180",
     [](std::string_view v, Context& c) {
         return store(numberWithin(v, -180.0f, 180.0f), c.request.state.longitude);
     }},
    {"--alt", "an altitude in degrees, -90 to 90",
     [](std::string_view v, Context& c) {
         // The mode is implied before the value is checked; a bad value ends the parse anyway, so
         // nothing sees it.
         c.implied = ViewMode::Geo;
         return store(numberWithin(v, -90.0f, 90.0f), c.request.state.centreAlt);
     }},
    {"--az", "an azimuth in degrees, 0 to 360",
     [](std::string_view v, Context& c) {
         c.implied = ViewMode::Geo;
         return store(numberWithin(v, 0.0f, 360.0f), c.request.state.centreAz);
     }},
    {"--ra", "a right ascension such as 5h35m17s or 5.59 (hours, 0 to 24)",
     [](std::string_view v, Context& c) {
         const std::optional<double> hours = sexagesimal(v, 'h');
         // Right ascension must lie in [0, 24): "24h" is refused, while "23h59m59s" passes.
         if (!hours || *hours < 0.0 || *hours >= 24.0) return false;
         c.implied = ViewMode::Sky;
         // Stored as whole hours and minutes, the way the state holds it: 5.58806 h becomes 5 h
         // and 35.28 min.
         const double whole = std::floor(*hours);
         c.request.state.centreRaHours = static_cast<float>(whole);
         c.request.state.centreRaMinutes = static_cast<float>((*hours - whole) * 60.0);
         return true;
     }},
    {"--dec", "a declination in degrees, -90 to 90, such as -5.4 or -5:23:28",
     [](std::string_view v, Context& c) {
         // The marked form uses 'd' for degrees, as in "-5d23m28s"; the bounds of ±90 are
         // inclusive.
         const std::optional<double> degrees = sexagesimal(v, 'd');
         if (!degrees || *degrees < -90.0 || *degrees > 90.0) return false;
         c.implied = ViewMode::Sky;
         c.request.state.centreDec = static_cast<float>(*degrees);
         return true;
     }},
    {"--rot", "a rotation in degrees, -360 to 360",
     [](std::string_view v, Context& c) {
         return store(numberWithin(v, -360.0f, 360.0f), c.request.state.rotation);
     }},
    // No narrower than the window zooms.
    {"--fov", "a view angle in degrees, 0.1 to 180",
     [](std::string_view v, Context& c) {
         // The lower bound is the constant the window's zoom uses, so a chart is never narrower
         // than the window allows.
         return store(numberWithin(v, kSmallestViewAngle, 180.0f), c.request.state.viewAngle);
     }},
    {"--size", "WIDTHxHEIGHT in pixels, each 100 to 8000",
     [](std::string_view v, Context& c) {
         // The first 'x' or 'X' splits the value, so "600x500" gives 600 and 500.
         const std::size_t x = v.find_first_of("xX");
         if (x == std::string_view::npos) return false;
         int32_t width = 0, height = 0;
         const std::string_view w = v.substr(0, x), h = v.substr(x + 1);
         const char* p = w.data();
         const char* q = h.data();
         // A '+' is refused and each side must be read whole by readInt; isImageSize then checks
         // the range. Values like "600x" or "x500" fail on an empty side.
         if (w.empty() || h.empty() || w[0] == '+' || h[0] == '+' ||
             !readInt(p, w.data() + w.size(), width) || p != w.data() + w.size() ||
             !readInt(q, h.data() + h.size(), height) || q != h.data() + h.size() ||
             !isImageSize(width, height)) {
             return false;
         }
         c.request.width = width;
         c.request.height = height;
         return true;
     }},
    {"--catalog", "bright, hipparcos or tycho",
     [](std::string_view v, Context& c) {
         // Names are compared exactly, including letter case.
         if (v == "bright") {
             c.request.catalogue = Catalogue::BrightStar;
         } else if (v == "hipparcos") {
             c.request.catalogue = Catalogue::Hipparcos;
         } else if (v == "tycho") {
             c.request.catalogue = Catalogue::Tycho;
         } else {
             return false;
         }
         return true;
     }},
    {"--mag-limit", "a magnitude, -2 to 20",
     [](std::string_view v, Context& c) {
         return store(numberWithin(v, -2.0f, 20.0f), c.request.state.magLimit);
     }},
    {"--style", "modern or classic",
     [](std::string_view v, Context& c) {
         if (v == "modern") {
             c.request.state.chartStyle = ChartStyle::Modern;
         } else if (v == "classic") {
             c.request.state.chartStyle = ChartStyle::Classic;
         } else {
             return false;
         }
         return true;
     }},
    {"--scheme", "normal, black, white or red",
     [](std::string_view v, Context& c) {
         ColourScheme& scheme = c.request.state.colourScheme;
         if (v == "normal") {
             scheme = ColourScheme::Normal;
         } else if (v == "black") {
             scheme = ColourScheme::BlackOnWhite;
         } else if (v == "white") {
             scheme = ColourScheme::WhiteOnBlack;
         } else if (v == "red") {
             scheme = ColourScheme::RedOnBlack;
         } else {
             return false;
         }
         return true;
     }},
    {"--output", "a file ending in .png, .svg or .pdf",
     [](std::string_view v, Context& c) {
         // The path is stored even when empty, but an empty value, as in "--output=", is refused.
         c.request.output = std::string(v);
         return !v.empty();
     }},
    // Read before all others (see parseChartOptions).
    {"--settings", "a settings file (.sky)", [](std::string_view, Context&) { return true; }},
};

// An option without a value that sets a flag of the view: the flags of the
// settings files are ints, the display preferences bools.
template <typename Flag>
struct FlagOption {
    const char* name;
    // A pointer to the SkyState member to set, applied through state.*flag.
    Flag SkyState::*flag;
    Flag value;
};

// One name may set several flags.
constexpr FlagOption<int> kFlagOptions[] = {
    // The layers of the map.
    {"--no-grid", &SkyState::showRaDecGrid, 0},
    {"--no-grid", &SkyState::showAltAzGrid, 0},
    {"--radec-grid", &SkyState::showRaDecGrid, 1},
    {"--no-radec-grid", &SkyState::showRaDecGrid, 0},
    {"--altaz-grid", &SkyState::showAltAzGrid, 1},
    {"--no-altaz-grid", &SkyState::showAltAzGrid, 0},
    {"--lines", &SkyState::showConLines, 1},
    {"--no-lines", &SkyState::showConLines, 0},
    {"--con-names", &SkyState::showConNames, 1},
    {"--star-names", &SkyState::showStarNames, 1},
    {"--planet-labels", &SkyState::showPlanetLabels, 1},
    {"--no-names", &SkyState::showConNames, 0},
    {"--no-names", &SkyState::showStarNames, 0},
    {"--no-names", &SkyState::showPlanetLabels, 0},
    {"--planets", &SkyState::showPlanets, 1},
    {"--no-planets", &SkyState::showPlanets, 0},
    {"--legend", &SkyState::showLegend, 1},
    {"--no-legend", &SkyState::showLegend, 0},
    {"--target", &SkyState::showTarget, 1},
    {"--no-target", &SkyState::showTarget, 0},
};

// The display preferences the desktop remembers and settings files do not hold.
constexpr FlagOption<bool> kPreferenceOptions[] = {
    {"--ground", &SkyState::showGround, true},
    {"--no-ground", &SkyState::showGround, false},
    {"--precise", &SkyState::precisePositions, true},
    {"--no-precise", &SkyState::precisePositions, false},
};

// Gives the table entry for a name, or null when the name takes no value.
const ValueOption* valueOption(std::string_view name) {
    // The short "-o" is turned into "--output", so the table and its messages use only the long
    // name.
    if (name == "-o") name = "--output";
    for (const ValueOption& option : kValueOptions) {
        if (name == option.name) return &option;
    }
    return nullptr;
}

// Sets every flag the table gives that name; false when it gives none.
template <typename Flag, std::size_t N>
bool applyFlagOf(const FlagOption<Flag> (&options)[N], std::string_view name, SkyState& state) {
    // Every entry with the name is applied, not just the first, so "--no-names" clears all three
    // name flags.
    bool known = false;
    for (const FlagOption<Flag>& option : options) {
        if (name == option.name) {
            state.*option.flag = option.value;
            known = true;
        }
    }
    return known;
}

bool applyFlag(std::string_view name, SkyState& state) {
    // Both tables are searched every time; a name matching in either is known.
    const bool known = applyFlagOf(kFlagOptions, name, state);
    return applyFlagOf(kPreferenceOptions, name, state) || known;
}

// Applies an option without a value; false when there is none of that name.
bool applySwitch(std::string_view name, Context& c) {
    ChartRequest& r = c.request;
    if (name == "--geo") {
        c.mode = ViewMode::Geo;
    } else if (name == "--sky") {
        c.mode = ViewMode::Sky;
    } else if (name == "--list-bodies") {
        // Only a plain Chart request becomes a listing, so --help or --version wins wherever it
        // stands.
        if (r.action == ChartRequest::Action::Chart) r.action = ChartRequest::Action::ListBodies;
    } else if (name == "--csv") {
        r.csv = true;
    } else if (name == "--no-caption") {
        r.caption = ImageCaption::None;
    } else if (name == "--help") {
        // --help overrides every other action.
        r.action = ChartRequest::Action::Help;
    } else if (name == "--version") {
        // --version gives way only to --help. The order of precedence is therefore Help, Version,
        // ListBodies, Chart, whatever the order of the arguments.
        if (r.action != ChartRequest::Action::Help) r.action = ChartRequest::Action::Version;
    } else {
        // Any other name goes to the flag tables; false means it is unknown.
        return applyFlag(name, r.state);
    }
    return true;
}

// The output's format by its ending, in any case of letters.
std::optional<ImageFormat> formatOf(std::string_view path) {
    // Uses the last dot. A '/' after it means the dot belongs to a folder name, so "out.d/chart"
    // has no type, while "map.tar.PNG" is Png.
    const std::size_t dot = path.rfind('.');
    if (dot == std::string_view::npos || path.find('/', dot) != std::string_view::npos) {
        return std::nullopt;
    }
    std::string ending(path.substr(dot + 1));
    for (char& ch : ending) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    if (ending == "png") return ImageFormat::Png;
    if (ending == "svg") return ImageFormat::Svg;
    if (ending == "pdf") return ImageFormat::Pdf;
    return std::nullopt;
}

// A usage error carries an empty request and exit status 2.
ChartParse usage(std::string message) {
    return ChartParse{{}, std::move(message), kChartExitUsage};
}

// One option as given: its name and its value ("--name=value" or the next argument).
struct GivenOption {
    // Views into the argument strings, which must outlive the parse.
    std::string_view name;
    std::optional<std::string_view> value;
};

// Applies every option but the settings file, in order, on top of `base`,
// and checks that the request is whole; the Julian date follows the time.
ChartParse applyOptions(const std::vector<GivenOption>& given, const SkyState& base) {
    ChartParse parse;
    // The context refers to the request inside parse, so the options fill in what is returned.
    Context c{parse.request, std::nullopt, std::nullopt};
    c.request.state = base;
    for (const GivenOption& option : given) {
        if (const ValueOption* valued = valueOption(option.name)) {
            // The value is always present here, because parseChartOptions fills it in for every
            // value option.
            if (!valued->apply(*option.value, c)) {
                return usage("bad value \"" + std::string(*option.value) + "\" for " +
                             valued->name + " (" + valued->expected + ")");
            }
        } else if (!applySwitch(option.name, c)) {
            return usage("unknown option \"" + std::string(option.name) +
                         "\" (see astrivo-chart --help)");
        }
    }

    ChartRequest& r = c.request;
    // An explicit mode wins over an implied one, so "--sky --alt 30" gives Sky. With neither, the
    // base state's mode stays.
    if (c.mode) {
        r.state.viewMode = *c.mode;
    } else if (c.implied) {
        r.state.viewMode = *c.implied;
    }
    // An output path and a known type are needed only for a picture; a listing, help or version
    // skips these checks.
    if (r.action == ChartRequest::Action::Chart) {
        if (r.output.empty()) return usage("no output file given (-o OUT.png, OUT.svg or OUT.pdf)");
        const std::optional<ImageFormat> format = formatOf(r.output);
        if (!format) {
            return usage("unknown output type \"" + r.output +
                         "\" (the output must end in .png, .svg or .pdf)");
        }
        r.format = *format;
    }
    // Only a listing can be CSV. With --help or --version, --csv is passed over.
    if (r.csv && r.action == ChartRequest::Action::Chart) {
        return usage("--csv goes with --list-bodies");
    }
    if (r.action == ChartRequest::Action::ListBodies && !r.output.empty()) {
        return usage("--list-bodies prints the listing and writes no picture: leave out -o");
    }
    // Recomputed from the final date and time, so a date from a settings file or from --time both
    // reach the Julian date.
    r.state.julianDate = calendarJulianDate(r.state, Novas());
    return parse;
}

}  // namespace

// The first-start preferences are applied explicitly before the time is set to the clock's.
SkyState chartStartState() {
    SkyState state;
    applyPreferences(DisplayPreferences{.chartStyle = ChartStyle::Modern, .precisePositions = true},
                     state);
    setTimeNow(state);
    return state;
}

ChartParse parseChartOptions(std::span<const std::string_view> arguments, const SkyState& start) {
    // The options as given, their names and the presence of their values checked.
    std::vector<GivenOption> given;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        std::string_view name = arguments[i];
        std::optional<std::string_view> value;
        // '=' splits only long names: "-o=x" stays one name and is refused below as unknown.
        const std::size_t equals = name.find('=');
        if (name.starts_with("--") && equals != std::string_view::npos) {
            value = name.substr(equals + 1);
            name = name.substr(0, equals);
        }
        // Without '=', a value option takes the next argument whatever it looks like, so "--dec
        // -5:23:28" works.
        if (valueOption(name) != nullptr) {
            if (!value) {
                // A value option given as the last argument has nothing to take.
                if (i + 1 == arguments.size()) {
                    return usage("option " + std::string(name) + " needs a value (" +
                                 valueOption(name)->expected + ")");
                }
                value = arguments[++i];
            }
        } else if (value || !name.starts_with("-") || name == "-" || name == "--") {
            return usage("unknown argument \"" + std::string(arguments[i]) +
                         "\" (see astrivo-chart --help)");
        }
        given.push_back({name, value});
    }

    // A usage error wins over a file that cannot be read: the options are
    // checked before the settings file is.
    ChartParse checked = applyOptions(given, start);
    if (!checked.error.empty()) return checked;
    SkyState base = start;
    // Each --settings file is read in order over the result of the ones before it, so a later
    // file's values override an earlier one's.
    for (const GivenOption& option : given) {
        if (option.name != "--settings") continue;
        const std::string path(*option.value);
        // A refused file leaves base unchanged, and the run ends with exit status 1 and the
        // refusal's reason when there is one.
        if (SettingsRefusal refusal; !readSettingsFile(path, base, &refusal)) {
            const std::string reason = settingsRefusalReason(refusal);
            return ChartParse{{},
                              "cannot read the settings file \"" + path + "\"" +
                                  (reason.empty() ? "" : ": " + reason),
                              kChartExitFailed};
        }
    }
    // The second pass applies the same options over the file values, so the command line overrides
    // the files.
    return applyOptions(given, base);
}

}  // namespace astrivo
