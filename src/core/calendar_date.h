#pragma once

namespace astrivo {

// True when year, month and day name a day of the proleptic Gregorian
// calendar (the one the program's Julian dates follow) within kYearRange:
// 1900-02-29 and 2001-04-31 are none.
bool isCalendarDate(int year, int month, int day);

}  // namespace astrivo
