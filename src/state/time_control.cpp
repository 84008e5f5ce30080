#include "state/time_control.h"

#include <cmath>
#include <cstdint>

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

void stepTime(SkyState& state, const Novas& novas, double days) {
    state.julianDate += days;
    std::int16_t year = 0, month = 0, day = 0;
    double hourOfDay = 0.0;
    novas.calendarFromJulian(state.julianDate, year, month, day, hourOfDay);
    state.year = year;
    state.month = month;
    state.day = day;
    state.hour = std::trunc(hourOfDay);
    state.minute = (hourOfDay - state.hour) * 60.0;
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
