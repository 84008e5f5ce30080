#include "controller/settings_file.h"

#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <string_view>
#include <type_traits>
#include <variant>

#include "catalog/line_reader.h"
#include "catalog/number_reader.h"
#include "catalog/replacement_file.h"
#include "core/calendar_date.h"
#include "core/point_print.h"
#include "core/value_ranges.h"
#include "pointer/view_navigation.h"
#include "ui/read_failure_notice.h"

namespace astrivo {
namespace {

constexpr std::string_view Header = "ZaraDevoSettings\n";
// The header is read as one line of at most 19 characters, its end included.
constexpr std::size_t HeaderReadLimit = 19;

void appendFormatted(std::string& out, const char* format, double value) {
    char buffer[64];
    pointSnprintf(buffer, sizeof buffer, format, value);
    out += buffer;
}

void appendInt(std::string& out, int value) {
    char buffer[16];
    pointSnprintf(buffer, sizeof buffer, "%d\n", value);
    out += buffer;
}

// The values of a settings file in the order they stand there, one a line:
// ints and the numbers of codes as "%d", floats and doubles as "%f". A double
// is read back with float precision, as the file has always been read.
using SettingsField = std::variant<int SkyState::*, ViewMode SkyState::*, ColourScheme SkyState::*,
                                   float SkyState::*, double SkyState::*>;

struct SettingsValue {
    SettingsField field;
    const char* name;  // as a refusal names it
    ValueRange range;  // what a file may give
};

// The switches take any int, as the menus' toggles always have.
constexpr ValueRange kAnySwitch{INT_MIN, INT_MAX};
constexpr ValueRange kViewModes{static_cast<int>(ViewMode::Sky), static_cast<int>(ViewMode::Geo)};
constexpr ValueRange kColourSchemes{static_cast<int>(ColourScheme::Normal),
                                    static_cast<int>(ColourScheme::BlackOnWhite)};
constexpr ValueRange kDegreesAboveHorizon{-90.0, 90.0};
// Single precision may split an angle just below a whole hour into that hour
// and a hair less than no minutes.
constexpr ValueRange kRaMinutes{-0.01, 60.0};

constexpr std::array<SettingsValue, 25> Values = {{
    {&SkyState::latitude, "latitude", kLatitudeRange},
    {&SkyState::longitude, "longitude", kLongitudeRange},
    {&SkyState::viewMode, "view mode", kViewModes},
    {&SkyState::colourScheme, "colour scheme", kColourSchemes},
    {&SkyState::showConLines, "constellation lines", kAnySwitch},
    {&SkyState::showLegend, "legend", kAnySwitch},
    {&SkyState::showRaDecGrid, "RA/Dec grid", kAnySwitch},
    {&SkyState::showAltAzGrid, "Alt/Az grid", kAnySwitch},
    {&SkyState::reservedFlag, "reserved flag", kAnySwitch},
    {&SkyState::showTarget, "target", kAnySwitch},
    {&SkyState::showConNames, "constellation names", kAnySwitch},
    {&SkyState::showStarNames, "star names", kAnySwitch},
    {&SkyState::centreRaHours, "right ascension hours", {0.0, 24.0}},
    {&SkyState::centreRaMinutes, "right ascension minutes", kRaMinutes},
    {&SkyState::centreDec, "declination", {-90.0, 90.0}},
    {&SkyState::rotation, "rotation", {-360.0, 360.0}},
    {&SkyState::viewAngle, "view angle", {kSmallestViewAngle, kWidestViewAngle}},
    {&SkyState::magLimit, "magnitude limit", kMagnitudeLimitRange},
    {&SkyState::day, "day", {1.0, 31.0}},
    {&SkyState::month, "month", {1.0, 12.0}},
    {&SkyState::year, "year", kYearRange},
    {&SkyState::hour, "hour", {0.0, 24.0}},
    {&SkyState::centreAlt, "altitude", kDegreesAboveHorizon},
    {&SkyState::centreAz, "azimuth", {0.0, 360.0}},
    {&SkyState::minute, "minute", {0.0, 60.0}},
}};

// The first value of the date in the file; reading it (or any after it)
// brings the date's check.
constexpr std::size_t kDayValue = 18;

std::string formatSettings(const SkyState& s,
                           const std::array<std::string, SettingsFileNameCount>& fileNames) {
    std::string out(Header);
    for (const SettingsValue& value : Values) {
        std::visit(
            [&](auto member) {
                using Value = std::remove_cvref_t<decltype(s.*member)>;
                if constexpr (std::is_same_v<Value, int> || std::is_enum_v<Value>) {
                    appendInt(out, static_cast<int>(s.*member));
                } else {
                    appendFormatted(out, "%f\n", s.*member);
                }
            },
            value.field);
    }
    for (const std::string& name : fileNames) {
        out += name;
        out += '\n';
    }
    return out;
}

// Skips the header: one line of at most HeaderReadLimit characters, its line
// end included; a longer first line leaves its rest to the values.
std::string_view afterHeader(std::string_view text) {
    std::size_t limit = std::min(text.size(), HeaderReadLimit);
    std::size_t end = text.substr(0, limit).find('\n');
    return text.substr(end == std::string_view::npos ? limit : end + 1);
}

bool isWhiteSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// The number at p as the file writes it (after white space, at most 32
// characters): what a refusal quotes.
std::string quotedNumber(const char* p, const char* end) {
    while (p < end && isWhiteSpace(*p)) ++p;
    const char* last = p;
    while (last < end && last - p < 32 && !isWhiteSpace(*last)) ++last;
    return std::string(p, last);
}

// True when a number of the field's kind starts at p (after white space and a
// sign; a float may start with its point): a value the readers turned down
// there was too large for its field.
bool numberStartsAt(const SettingsField& field, const char* p, const char* end) {
    while (p < end && isWhiteSpace(*p)) ++p;
    if (p < end && (*p == '+' || *p == '-')) ++p;
    const bool real = std::holds_alternative<float SkyState::*>(field) ||
                      std::holds_alternative<double SkyState::*>(field);
    if (real && p < end && *p == '.') ++p;
    return p < end && *p >= '0' && *p <= '9';
}

std::string rangeText(const ValueRange& range) {
    char text[64];
    pointSnprintf(text, sizeof text, "%g to %g", range.lowest, range.highest);
    return text;
}

// Reads one value into the state; false when none could be read there.
bool readValue(const SettingsField& field, const char*& p, const char* end, SkyState& s,
               double& read) {
    return std::visit(
        [&](auto member) {
            using Value = std::remove_cvref_t<decltype(s.*member)>;
            if constexpr (std::is_same_v<Value, int>) {
                if (!readInt(p, end, s.*member)) return false;
                read = s.*member;
            } else if constexpr (std::is_enum_v<Value>) {
                int number = 0;
                if (!readInt(p, end, number)) return false;
                s.*member = static_cast<Value>(number);
                read = number;
            } else if constexpr (std::is_same_v<Value, float>) {
                if (!readFloat(p, end, s.*member)) return false;
                read = s.*member;
            } else {
                float single = 0.0f;
                if (!readFloat(p, end, single)) return false;
                s.*member = single;
                read = single;
            }
            return true;
        },
        field);
}

bool refuse(SettingsRefusal* refusal, SettingsProblem problem, std::string detail = {}) {
    if (refusal != nullptr) *refusal = {problem, std::move(detail)};
    return false;
}

}  // namespace

bool writeSettingsFile(const std::string& path, const SkyState& state,
                       const std::array<std::string, SettingsFileNameCount>& fileNames,
                       SettingsWriteFailure* failure) {
    const std::string text = formatSettings(state, fileNames);
    ReplacementFile file;
    if (file.open(path) && file.write(text.data(), text.size()) && file.commit()) return true;
    if (failure != nullptr) {
        failure->code = file.failure();
        failure->folder = file.folder();
    }
    return false;
}

bool readSettingsFile(const std::string& path, SkyState& state, SettingsRefusal* refusal) {
    if (refusal != nullptr) *refusal = {};
    // A named pipe must not leave the program waiting for a writer, nor a
    // folder or device pass for a file: only a regular file opens.
    std::uint64_t size = 0;
    const int fd = openRegularDescriptor(path, &size);
    if (fd < 0) return refuse(refusal, SettingsProblem::CannotOpen);
    if (size > kSettingsMaxBytes) {
        ::close(fd);
        return refuse(refusal, SettingsProblem::TooLarge);
    }
    // A file of the /proc kind says it holds nothing and may never end: the
    // limit is read, and any byte after it tells it is too large. (Reads of
    // whole 8-byte words: the page map takes no others.)
    std::string text(kSettingsMaxBytes, '\0');
    const ssize_t got = readFully(fd, text.data(), text.size());
    char beyond[8];
    const ssize_t more = got == static_cast<ssize_t>(text.size()) ? readSome(fd, beyond, 8) : 0;
    ::close(fd);
    if (got < 0 || more < 0) return refuse(refusal, SettingsProblem::ReadError);
    if (more > 0) return refuse(refusal, SettingsProblem::TooLarge);
    text.resize(static_cast<std::size_t>(got));
    if (!text.starts_with(Header.substr(0, Header.size() - 1))) {
        return refuse(refusal, SettingsProblem::NotSettings);
    }

    // The values are read as the C library's "%d" and "%f" conversions read
    // them: white space first, then the longest number that starts there.
    const std::string_view values = afterHeader(text);
    const char* p = values.data();
    const char* const end = p + values.size();
    SkyState s = state;
    // Each value is taken only when all before it were; reading stops at
    // the first that cannot be read.
    std::size_t taken = 0;
    for (const SettingsValue& value : Values) {
        const char* const at = p;
        double read = 0.0;
        if (!readValue(value.field, p, end, s, read)) {
            if (!numberStartsAt(value.field, at, end)) break;
            read = HUGE_VAL;  // a number, too large for its field
        }
        if (!value.range.holds(read)) {
            return refuse(refusal, SettingsProblem::OutOfRange,
                          std::string(value.name) + " " + quotedNumber(at, end) +
                              " is not within " + rangeText(value.range));
        }
        ++taken;
    }
    if (taken == 0) return refuse(refusal, SettingsProblem::NotSettings);
    if (taken > kDayValue && !isCalendarDate(s.year, s.month, s.day)) {
        char date[64];
        pointSnprintf(date, sizeof date, "date %d-%02d-%02d is no day of the calendar", s.year,
                      s.month, s.day);
        return refuse(refusal, SettingsProblem::OutOfRange, date);
    }
    state = s;
    return true;
}

std::string settingsRefusalNotice(const SettingsRefusal& refusal, const std::string& path) {
    switch (refusal.problem) {
        case SettingsProblem::ReadError:
            return readFailureNotice(ReadFailure::ReadError, path);
        case SettingsProblem::TooLarge:
            return "File Too Large for a Settings File:\n" + path + "\nNothing Was Replaced";
        case SettingsProblem::NotSettings:
            return "Not a Settings File:\n" + path + "\nNothing Was Replaced";
        case SettingsProblem::OutOfRange:
            return "Value Out of Range in\n" + path + "\n" + refusal.detail +
                   "\nNothing Was Replaced";
        default:
            return "No Such File!";
    }
}

std::string settingsRefusalReason(const SettingsRefusal& refusal) {
    switch (refusal.problem) {
        case SettingsProblem::ReadError:
            return "read error";
        case SettingsProblem::TooLarge:
            return "larger than a settings file can be (64 KiB)";
        case SettingsProblem::NotSettings:
            return "not a settings file";
        case SettingsProblem::OutOfRange:
            return refusal.detail;
        default:
            return {};  // the file did not open: the path says it all
    }
}

}  // namespace astrivo
