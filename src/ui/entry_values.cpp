/*
 * Checks and converts the text typed into the entry fields. Numbers and times are read with
 * EntryScanner, which refuses any trailing text, and each result is then checked against its
 * range. Dates follow the Gregorian leap-year rule. Right ascension and declination share a
 * sexagesimal reader that takes the sign from the text. nullopt is returned for every refused
 * text.
 */
#include "ui/entry_values.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "astrometry/novas.h"
#include "ui/entry_scanner.h"

namespace astrivo {

namespace {

bool isLeapYear(int year) {
    // e.g. 1900 is not a leap year and 2000 is; zero remainders behave the same way for negative
    // years.
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int daysInMonth(int month, int year) {
    constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // month must be 1 to 12; readCalendarDate checks this before it calls here.
    return month == 2 && isLeapYear(year) ? 29 : kDays[month - 1];
}

// Up to three sexagesimal parts separated by colons or blanks, the last
// with a fraction, the others whole; each part after the first below 60.
// Returns the sum in units of the first part, signed as the text is.
std::optional<double> readSexagesimal(std::string_view text) {
    std::string spaced(text);
    // Colons become blanks, so "5:35:17.3" and "5 35 17.3" read the same way.
    std::replace(spaced.begin(), spaced.end(), ':', ' ');
    // The sign comes from the text, because the first part is used as an absolute value and
    // "-0:30" would otherwise lose its minus; e.g. "-5:30" gives 5 + 30/60 = 5.5 and then -5.5.
    const bool negative = spaced.find_first_not_of(" \t") != std::string::npos &&
                          spaced[spaced.find_first_not_of(" \t")] == '-';
    EntryScanner scan(spaced);
    double parts[3] = {};
    int count = 0;
    // A fourth part leaves text unread, so the check after the loop refuses it.
    while (count < 3 && !scan.atEnd()) {
        if (!scan.number(parts[count])) return std::nullopt;
        ++count;
    }
    if (count == 0 || !scan.atEnd()) return std::nullopt;
    double sum = 0.0;
    double unit = 1.0;
    for (int i = 0; i < count; ++i) {
        const double part = i == 0 ? std::fabs(parts[i]) : parts[i];
        const bool last = i == count - 1;
        // Only the last part may have a fraction: "5.5:30" is refused.
        if (!last && part != std::trunc(part)) return std::nullopt;
        if (i > 0 && !(part >= 0.0 && part < 60.0)) return std::nullopt;
        // The unit grows 1, 60, 3600, e.g. "5:35:17.3" gives 5 + 35/60 + 17.3/3600 hours.
        sum += part / unit;
        unit *= 60.0;
    }
    return negative ? -sum : sum;
}

}  // namespace

std::optional<double> readNumberEntry(std::string_view text, double lowest, double highest) {
    EntryScanner scan(text);
    double value = 0.0;
    if (!scan.number(value) || !scan.atEnd()) return std::nullopt;
    if (!(value >= lowest && value <= highest)) return std::nullopt;
    return value;
}

std::optional<ClockTime> readClockTime(std::string_view text) {
    EntryScanner scan(text);
    ClockTime time;
    // The width of 2 makes "123:45" read 12 and then find '3' where ':' is expected, so the text
    // is refused.
    if (!(scan.wholeNumber(time.hour, 2) && scan.literal(':') && scan.wholeNumber(time.minute, 2) &&
          scan.atEnd())) {
        return std::nullopt;
    }
    if (time.hour < 0 || time.hour > 23 || time.minute < 0 || time.minute > 59) return std::nullopt;
    return time;
}

std::optional<CalendarDate> readCalendarDate(std::string_view text) {
    EntryScanner scan(text);
    CalendarDate date;
    if (!(scan.wholeNumber(date.month, 2) && scan.literal('/') && scan.wholeNumber(date.day, 2) &&
          scan.literal('/') && scan.wholeNumber(date.year) && scan.atEnd())) {
        return std::nullopt;
    }
    if (date.year < kFirstYear || date.year > kLastYear) return std::nullopt;
    if (date.month < 1 || date.month > 12) return std::nullopt;
    if (date.day < 1 || date.day > daysInMonth(date.month, date.year)) return std::nullopt;
    return date;
}

std::optional<double> readJulianDate(std::string_view text) {
    const Novas novas;
    // The upper bound is the first instant of the year after kLastYear; it is let through the
    // range check and then refused below.
    const double first = novas.julianFromCalendar(kFirstYear, 1, 1, 0.0);
    const double pastLast = novas.julianFromCalendar(kLastYear + 1, 1, 1, 0.0);
    const std::optional<double> date = readNumberEntry(text, first, pastLast);
    if (!date || *date == pastLast) return std::nullopt;
    return date;
}

std::optional<double> readRightAscension(std::string_view text) {
    const std::optional<double> hours = readSexagesimal(text);
    if (!hours || !(*hours >= 0.0 && *hours < 24.0)) return std::nullopt;
    // 15 degrees per hour, e.g. 5.5 h gives 82.5 degrees; 24 h itself is refused.
    return *hours * 15.0;
}

std::optional<double> readDeclination(std::string_view text) {
    const std::optional<double> degrees = readSexagesimal(text);
    if (!degrees || !(*degrees >= -90.0 && *degrees <= 90.0)) return std::nullopt;
    return degrees;
}

}  // namespace astrivo
