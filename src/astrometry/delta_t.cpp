// Delta T from ERFA's leap-second table, and the long-term parabola outside it.
#include "astrometry/delta_t.h"

#include <erfa.h>

#include <algorithm>
#include <cmath>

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

// 32.184 s + TAI - UTC for a date the table vouches for. ERFA answers -1
// outside its table and +1 for a year beyond those it vouches for (a few
// years past its release): both are refused, so no guess of ERFA's is used.
bool tableValue(double julianDate, double& seconds) {
    int year, month, day;
    double fraction, taiMinusUtc;
    if (eraJd2cal(julianDate, 0.0, &year, &month, &day, &fraction) != 0) return false;
    if (eraDat(year, month, day, fraction, &taiMinusUtc) != 0) return false;
    seconds = kTtMinusTai + taiMinusUtc;
    return true;
}

// The first midnight (UT) of the years ERFA no longer vouches for, found once
// by whole days from the table's first day, so that every instant before it
// is vouched for.
double findTableEnd() {
    constexpr double kYearStep = 365.0;
    double seconds;
    double day = kTableStart;
    while (tableValue(day + kYearStep, seconds)) day += kYearStep;
    while (tableValue(day + 1.0, seconds)) day += 1.0;
    return day + 1.0;
}

// Where the table meets the parabola: the table's first instant, and the end
// of its last vouched day, with the table's value there.
struct Join {
    double julianDate;
    double seconds;
};

Join joinAtStart() {
    Join join{kTableStart, 0.0};
    tableValue(kTableStart, join.seconds);
    return join;
}

Join joinAtEnd() {
    Join join{deltaTTableEnd(), 0.0};
    tableValue(join.julianDate - 1.0, join.seconds);  // the start of the last vouched day
    return join;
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
    static const Join start = joinAtStart();
    static const Join end = joinAtEnd();
    double seconds;
    if (utJulianDate >= start.julianDate && utJulianDate < end.julianDate &&
        tableValue(utJulianDate, seconds)) {
        return seconds;
    }
    // The parabola moved by the table's offset from it at the nearest end,
    // the offset fading linearly over a century.
    const Join& join = utJulianDate < start.julianDate ? start : end;
    const double offset = join.seconds - parabola(join.julianDate);
    const double years = std::abs(yearOf(utJulianDate) - yearOf(join.julianDate));
    const double weight = std::max(0.0, 1.0 - years / kEaseYears);
    return parabola(utJulianDate) + offset * weight;
}

}  // namespace astrivo
