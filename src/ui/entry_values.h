#pragma once

#include <optional>
#include <string_view>

#include "core/value_ranges.h"

namespace astrivo {

// The forms the typed entries accept, as the status bar names them when a
// text does not read as a valid value.
inline constexpr const char* kAltitudeForm = "Alt: degrees, -90 to 90";
inline constexpr const char* kAzimuthForm = "Az: degrees, 0 to 360";
inline constexpr const char* kGmtForm = "GMT: hh:mm, 00:00 to 23:59";
inline constexpr const char* kDateForm = "Date: mm/dd/yyyy, years -4712 to 9999";
inline constexpr const char* kJulianForm = "Julian: a Julian date, years -4712 to 9999";
inline constexpr const char* kRotationForm = "Rot: degrees, -360 to 360";
inline constexpr const char* kRaForm = "RA: hh:mm:ss.ss, 0 to 24 hours";
inline constexpr const char* kDecForm = "Dec: dd:mm:ss.s, -90 to 90 degrees";
inline constexpr const char* kLatitudeForm = "Lat: degrees, -90 to 90 (+N -S)";
inline constexpr const char* kLongitudeForm = "Long: degrees, -180 to 180 (+E -W)";

// What the Set Location dialog takes, degrees: north and east positive.
inline constexpr ValueRange kLatitudeEntryRange{-90.0, 90.0};
inline constexpr ValueRange kLongitudeEntryRange{-180.0, 180.0};
// What the time-lapse dialog takes: a step of up to about three centuries
// either way in any of its units (days, hours, minutes), and an interval of
// up to an hour (the timer takes one below 0 as 0, the fastest pace).
inline constexpr ValueRange kTimeLapseStepRange{-100000.0, 100000.0};
inline constexpr ValueRange kTimeLapseIntervalRange{-100000.0, 3600.0};

// The years a typed date may have.
inline constexpr int kFirstYear = -4712;
inline constexpr int kLastYear = 9999;

// A time of day typed as hh:mm.
struct ClockTime {
    int hour = 0;
    int minute = 0;
};

// A date typed month first, mm/dd/yyyy.
struct CalendarDate {
    int month = 0;
    int day = 0;
    int year = 0;
};

// Each reader takes the whole text of an entry: leading and trailing blanks
// are allowed, anything else that is not part of the value refuses the
// text. A decimal comma is read as the decimal point. nullopt stands for a
// refused text.

// One number from `lowest` to `highest`.
std::optional<double> readNumberEntry(std::string_view text, double lowest, double highest);
// One number in the range.
inline std::optional<double> readNumberEntry(std::string_view text, ValueRange range) {
    return readNumberEntry(text, range.lowest, range.highest);
}
// hh:mm, whole hours 0 to 23 and minutes 0 to 59.
std::optional<ClockTime> readClockTime(std::string_view text);
// mm/dd/yyyy: a month 1 to 12, a day of that month (proleptic Gregorian
// calendar) and a year from kFirstYear to kLastYear.
std::optional<CalendarDate> readCalendarDate(std::string_view text);
// A Julian date of the years kFirstYear to kLastYear.
std::optional<double> readJulianDate(std::string_view text);
// A right ascension as hours, minutes and seconds of time ("5:35:17.3",
// "5 35 17.3", "5:35" or "5.5"), from 0 up to 24 hours; returns degrees.
std::optional<double> readRightAscension(std::string_view text);
// A declination as signed degrees, arcminutes and arcseconds ("-5:23:28",
// "-5 23 28" or "-5.39"), from -90 to 90; returns degrees.
std::optional<double> readDeclination(std::string_view text);

}  // namespace astrivo
