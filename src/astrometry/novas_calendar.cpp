// Calendar dates and Julian dates (Fliegel and Van Flandern, proleptic
// Gregorian calendar), and the periodic difference TDB - TT.

#include <cmath>
#include <cstdint>

#include "astrometry/novas.h"

namespace astrivo {

namespace {

// Julian day numbers beyond this size give meaningless dates; holding the
// input inside it keeps every step of the integer arithmetic in range.
constexpr double kJulianDayLimit = 1.0e15;

// Truncates toward zero; non-finite values become 0 and huge ones are held at
// the limit, so the conversion is always defined.
std::int64_t truncateJulianDay(double d) {
    if (std::isnan(d)) return 0;
    if (d > kJulianDayLimit) d = kJulianDayLimit;
    if (d < -kJulianDayLimit) d = -kJulianDayLimit;
    return static_cast<std::int64_t>(d);
}

}  // namespace

double Novas::julianFromCalendar(std::int16_t year, std::int16_t month, std::int16_t day,
                                 double hour) const {
    // All terms stay well inside 32 bits for any 16-bit year, month and day.
    const std::int32_t y = year;
    const std::int32_t m = month;
    const std::int32_t a = (m - 14) / 12;
    const std::int32_t j = day - 32075 + (1461 * (y + 4800 + a)) / 4 +
                           (367 * (m - 2 - 12 * a)) / 12 - (3 * ((y + 4900 + a) / 100)) / 4;
    return static_cast<double>(j) - 0.5 + hour / 24.0;
}

void Novas::calendarFromJulian(double jd, std::int16_t& year, std::int16_t& month,
                               std::int16_t& day, double& hour) const {
    const double d = jd + 0.5;
    // Wider than 32 bits so that no step can overflow; for every date the
    // 32-bit form handles the results are the same.
    const std::int64_t j = truncateJulianDay(d);
    hour = std::isfinite(d) ? std::fmod(d, 1.0) * 24.0 : 0.0;

    std::int64_t k = j + 68569;
    const std::int64_t n = (4 * k) / 146097;
    k = k - (146097 * n + 3) / 4;
    const std::int64_t m = (4000 * (k + 1)) / 1461001;
    k = k - (1461 * m) / 4 + 31;
    std::int64_t mon = (80 * k) / 2447;
    const std::int64_t dd = k - (2447 * mon) / 80;
    k = mon / 11;
    mon = mon + 2 - 12 * k;
    const std::int64_t yr = 100 * (n - 49) + m + k;

    // Out-of-range years wrap, as 16-bit fields do.
    year = static_cast<std::int16_t>(yr);
    month = static_cast<std::int16_t>(mon);
    day = static_cast<std::int16_t>(dd);
}

void Novas::ttFromTdb(double tdb, double& tt, double& tdbMinusTt) const {
    constexpr double kArcsecPerCircle = 1296000.0;
    constexpr double kEccentricity = 0.01671022;
    const double d = tdb - constants_.j2000;
    const double meanAnomaly = std::fmod((357.51716 + 0.985599987 * d) * 3600.0, kArcsecPerCircle) /
                               constants_.arcsecPerRadian;
    const double sunLongitude = std::fmod((280.46435 + 0.9856091 * d) * 3600.0, kArcsecPerCircle) /
                                constants_.arcsecPerRadian;
    const double jupiterLongitude =
        std::fmod((34.40438 + 0.083086762 * d) * 3600.0, kArcsecPerCircle) /
        constants_.arcsecPerRadian;
    const double eccentricAnomaly =
        meanAnomaly + kEccentricity * std::sin(meanAnomaly) +
        0.5 * kEccentricity * kEccentricity * std::sin(2.0 * meanAnomaly);
    tdbMinusTt = 0.001658 * std::sin(eccentricAnomaly) +
                 0.00002073 * std::sin(sunLongitude - jupiterLongitude);
    tt = tdb - tdbMinusTt / 86400.0;
}

}  // namespace astrivo
