// Delta T from ERFA's leap-second table, and the long-term parabola outside it.
#include "astrometry/delta_t.h"

#include <erfa.h>

#include <algorithm>

namespace astrivo {

namespace {

constexpr double kTtMinusTai = 32.184;
constexpr double kDaysPerYear = 365.25;
constexpr double kJ2000 = 2451545.0;
constexpr double kEaseYears = 100.0;       // the span over which the offset fades
constexpr double kTableStart = 2436934.5;  // 1960 January 1.0

double yearOf(double julianDate) {
    return 2000.0 + (julianDate - kJ2000) / kDaysPerYear;
}

double parabola(double julianDate) {
    const double u = (yearOf(julianDate) - 1820.0) / 100.0;
    return -20.0 + 32.0 * u * u;
}

// 32.184 s + TAI - UTC; ERFA answers -1 outside its table and 1 for a date
// beyond the years it vouches for.
bool tableValue(double julianDate, double& seconds) {
    int year, month, day;
    double fraction, taiMinusUtc;
    if (eraJd2cal(julianDate, 0.0, &year, &month, &day, &fraction) != 0) return false;
    if (eraDat(year, month, day, fraction, &taiMinusUtc) != 0) return false;
    seconds = kTtMinusTai + taiMinusUtc;
    return true;
}

// The first day of the years ERFA no longer vouches for, found once.
double findTableEnd() {
    double seconds;
    double day = kTableStart;
    while (tableValue(day + kDaysPerYear, seconds)) day += kDaysPerYear;
    while (tableValue(day + 1.0, seconds)) day += 1.0;
    return day + 1.0;
}

}  // namespace

double deltaTTableStart() {
    return kTableStart;
}

double deltaTTableEnd() {
    static const double end = findTableEnd();
    return end;
}

double deltaTSeconds(double utJulianDate) {
    const double start = deltaTTableStart();
    const double end = deltaTTableEnd();
    double seconds;
    if (utJulianDate >= start && utJulianDate < end && tableValue(utJulianDate, seconds)) {
        return seconds;
    }
    // The join: the table's value at its nearest end less the parabola's there.
    const double join = utJulianDate < start ? start : end;
    double atJoin = 0.0;
    tableValue(utJulianDate < start ? start : end - 1.0e-6, atJoin);
    const double offset = atJoin - parabola(join);
    const double years = std::abs(yearOf(utJulianDate) - yearOf(join));
    const double weight = std::max(0.0, 1.0 - years / kEaseYears);
    return parabola(utJulianDate) + offset * weight;
}

}  // namespace astrivo
