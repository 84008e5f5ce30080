#pragma once

#include <ctime>

#include "astrometry/novas.h"
#include "core/sky_state.h"

namespace astrivo {

// Step sizes of the time commands, in days.
inline constexpr double kStepMinute = 1.0 / 1440.0;
inline constexpr double kStepTenMinutes = 10.0 / 1440.0;
inline constexpr double kStepHour = 1.0 / 24.0;
inline constexpr double kStepDay = 1.0;

// Sets the calendar date and the whole hour and minute from a broken-down
// UTC time; the seconds are dropped and julianDate is left as it is.
void setTimeFromUtc(SkyState& state, const std::tm& utc);

// Sets the calendar date and time to the system clock's current UTC.
void setTimeNow(SkyState& state);

// A UT calendar date and time of day to the whole second.
struct CalendarSecond {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

// The calendar date and time of day of the Julian date rounded to the
// nearest second. A sum of Julian dates that should land on a whole minute
// often falls a hair below it; rounding gives that minute, not the one before.
CalendarSecond calendarToTheSecond(const Novas& novas, double julianDate);

// The instant a plot of the state shows, to the nearest second: GeoView
// plots the calendar fields, SkyView the Julian date.
CalendarSecond plottedInstant(const SkyState& state, const Novas& novas);

// Advances julianDate by `days` and rewrites the calendar fields from it,
// rounded to the nearest second: whole hours in `hour`, the rest in
// `minute` (a fraction of a minute holds the seconds).
void stepTime(SkyState& state, const Novas& novas, double days);

// Time-lapse timer period in milliseconds for an interval in seconds: the
// whole seconds times 1000, plus 200. A negative interval counts as 0 s.
int timeLapsePeriodMs(float intervalSeconds);

// Time added by one time-lapse step, in days.
double timeLapseStepDays(float days, float hours, float minutes);

}  // namespace astrivo
