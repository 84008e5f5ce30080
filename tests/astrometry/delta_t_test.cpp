#include "astrometry/delta_t.h"

#include <gtest/gtest.h>

namespace astrivo {
namespace {

constexpr double kDaysPerYear = 365.25;

double parabola(double year) {
    const double u = (year - 1820.0) / 100.0;
    return -20.0 + 32.0 * u * u;
}

double julianDateOfYear(double year) {
    return 2451545.0 + (year - 2000.0) * kDaysPerYear;
}

TEST(DeltaTTest, InsideTheLeapSecondTableItIsTtMinusUtc) {
    struct Case {
        double julianDate;
        double seconds;
    };
    const Case cases[] = {
        {2451545.0, 32.184 + 32.0},  // 2000: TAI - UTC = 32 s
        {2458849.5, 32.184 + 37.0},  // 2020
        {2444239.5, 32.184 + 19.0},  // 1980
    };
    for (const Case& c : cases) EXPECT_NEAR(deltaTSeconds(c.julianDate), c.seconds, 1e-9);
}

TEST(DeltaTTest, FarFromTheTableItIsTheLongTermParabola) {
    for (double year : {1500.0, 1700.0, 2150.0, 2300.0}) {
        EXPECT_NEAR(deltaTSeconds(julianDateOfYear(year)), parabola(year), 1e-6) << year;
    }
}

TEST(DeltaTTest, JoinsTheTableWithoutAJumpAtBothEnds) {
    const double step = 1.0 / 86400.0;  // one second
    for (double join : {deltaTTableStart(), deltaTTableEnd()}) {
        const double before = deltaTSeconds(join - step);
        const double after = deltaTSeconds(join + step);
        EXPECT_NEAR(before, after, 0.01) << join;
    }
    // The table ends no earlier than the last leap second (2017).
    EXPECT_GT(deltaTTableEnd(), 2457754.5);
    // Twenty years before the table the value has eased a fifth of the way
    // from the table's offset back onto the parabola.
    const double offset = deltaTSeconds(deltaTTableStart()) - parabola(1960.0);
    const double year1940 = deltaTSeconds(deltaTTableStart() - 20.0 * kDaysPerYear);
    EXPECT_NEAR(year1940, parabola(1940.0) + 0.8 * offset, 0.05);
}

}  // namespace
}  // namespace astrivo
