#include "core/calendar_date.h"

#include "core/value_ranges.h"

namespace astrivo {

bool isCalendarDate(int year, int month, int day) {
    if (!kYearRange.holds(year) || month < 1 || month > 12 || day < 1) return false;
    constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Proleptic Gregorian: every fourth year, but not the hundredth unless
    // it is also the four hundredth. The remainders hold for years below 0.
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return day <= (month == 2 && leap ? 29 : kDays[month - 1]);
}

}  // namespace astrivo
