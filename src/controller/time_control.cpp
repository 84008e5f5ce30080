#include "controller/time_control.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "sky/horizon_frame.h"

namespace astrivo {

void setTimeFromUtc(SkyState& state, const std::tm& utc) {
    state.hour = utc.tm_hour;
    state.minute = utc.tm_min;
    state.day = utc.tm_mday;
    state.month = utc.tm_mon + 1;
    state.year = utc.tm_year + 1900;
}

void setTimeNow(SkyState& state) {
    std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    setTimeFromUtc(state, utc);
}

CalendarSecond calendarToTheSecond(const Novas& novas, double julianDate) {
    // Half a second later, then truncated to the second: the nearest second,
    // with the date it belongs to when it is the next day's midnight.
    constexpr double kHalfSecond = 0.5 / 86400.0;
    std::int16_t year = 0, month = 0, day = 0;
    double hourOfDay = 0.0;
    novas.calendarFromJulian(julianDate + kHalfSecond, year, month, day, hourOfDay);
    // The hour lies within (-24, 24); its product may round up to a whole day.
    const int seconds = std::min(static_cast<int>(std::floor(hourOfDay * 3600.0)), 86399);
    return {year, month, day, seconds / 3600, seconds % 3600 / 60, seconds % 60};
}

CalendarSecond plottedInstant(const SkyState& state, const Novas& novas) {
    return calendarToTheSecond(novas, state.viewMode == ViewMode::Geo
                                          ? calendarJulianDate(state, novas)
                                          : state.julianDate);
}

void stepTime(SkyState& state, const Novas& novas, double days) {
    state.julianDate += days;
    const CalendarSecond time = calendarToTheSecond(novas, state.julianDate);
    state.year = time.year;
    state.month = time.month;
    state.day = time.day;
    state.hour = time.hour;
    state.minute = time.minute + time.second / 60.0;
}

int timeLapsePeriodMs(float intervalSeconds) {
    // A negative interval would arm a negative timer; clamp it to 0 s. Huge
    // values are kept within what a millisecond timer can hold.
    if (!(intervalSeconds > 0.0f)) return 200;
    constexpr float kLongest = 2'000'000.0f;  // about 23 days
    float seconds = std::trunc(std::fmin(intervalSeconds, kLongest));
    return static_cast<int>(seconds) * 1000 + 200;
}

double timeLapseStepDays(float days, float hours, float minutes) {
    return static_cast<double>(days) + static_cast<double>(hours) / 24.0 +
           static_cast<double>(minutes) / 1440.0;
}

}  // namespace astrivo
