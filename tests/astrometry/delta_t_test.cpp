#include "astrometry/delta_t.h"

#include <erfa.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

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

double yearOfJulianDate(double julianDate) {
    return 2000.0 + (julianDate - 2451545.0) / kDaysPerYear;
}

double julianDateOfDay(int year, int month, int day) {
    double base, offset;
    EXPECT_EQ(eraCal2jd(year, month, day, &base, &offset), 0);
    return base + offset;
}

// 32.184 s + TAI - UTC at 0h of a day, or false when ERFA does not vouch for it.
bool vouchedValue(double julianDate, double& seconds) {
    int year, month, day;
    double fraction, taiMinusUtc;
    if (eraJd2cal(julianDate, 0.0, &year, &month, &day, &fraction) != 0) return false;
    if (eraDat(year, month, day, fraction, &taiMinusUtc) != 0) return false;
    seconds = 32.184 + taiMinusUtc;
    return true;
}

// Delta T after the table as documented: the table's value on its last
// vouched day, less the parabola at the end of that day, added to the
// parabola and faded out linearly over the century after it.
struct DocumentedRule {
    double endJulianDate = 0.0;  // the first midnight not vouched for
    double lastTableValue = 0.0;

    DocumentedRule() {
        double day = julianDateOfDay(2017, 1, 1);  // after the last leap second
        double seconds = 0.0;
        while (vouchedValue(day, seconds)) {
            lastTableValue = seconds;
            day += 1.0;
        }
        endJulianDate = day;
    }

    double at(double julianDate) const {
        double seconds;
        if (julianDate < endJulianDate && vouchedValue(julianDate, seconds)) return seconds;
        const double endYear = yearOfJulianDate(endJulianDate);
        const double year = yearOfJulianDate(julianDate);
        const double offset = lastTableValue - parabola(endYear);
        return parabola(year) + offset * std::max(0.0, 1.0 - (year - endYear) / 100.0);
    }
};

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
    // The table's own value on either side of each end, from ERFA.
    double first = 0.0, last = 0.0, beyond = 0.0;
    ASSERT_TRUE(vouchedValue(deltaTTableStart(), first));
    ASSERT_TRUE(vouchedValue(deltaTTableEnd() - 1.0, last));
    EXPECT_FALSE(vouchedValue(deltaTTableEnd(), beyond));
    EXPECT_NEAR(deltaTSeconds(deltaTTableStart() + step), first, 1e-6);
    EXPECT_NEAR(deltaTSeconds(deltaTTableEnd() - step), last, 1e-9);
    for (double join : {deltaTTableStart(), deltaTTableEnd()}) {
        const double before = deltaTSeconds(join - step);
        const double after = deltaTSeconds(join + step);
        EXPECT_NEAR(before, after, 0.01) << join;
    }
    // The table ends no earlier than the last leap second (2017), on a midnight.
    EXPECT_GT(deltaTTableEnd(), 2457754.5);
    EXPECT_EQ(std::fmod(deltaTTableEnd(), 1.0), 0.5);
    // Twenty years before the table the value has eased a fifth of the way
    // from the table's offset back onto the parabola.
    const double offset = deltaTSeconds(deltaTTableStart()) - parabola(1960.0);
    const double year1940 = deltaTSeconds(deltaTTableStart() - 20.0 * kDaysPerYear);
    EXPECT_NEAR(year1940, parabola(1940.0) + 0.8 * offset, 0.05);
}

// Every day from 2020 to 2040, across the end of the table: the documented
// value, and no step from one day to the next but a leap second of the table.
TEST(DeltaTTest, EveryDayFrom2020To2040FollowsTheDocumentedRule) {
    const DocumentedRule rule;
    EXPECT_EQ(rule.endJulianDate, deltaTTableEnd());
    const double first = julianDateOfDay(2020, 1, 1);
    const double last = julianDateOfDay(2041, 1, 1);
    double previous = deltaTSeconds(first);
    for (double day = first; day <= last; day += 1.0) {
        const double seconds = deltaTSeconds(day);
        EXPECT_NEAR(seconds, rule.at(day), 1e-9) << day;
        double before, after;
        const bool leapSecond =
            vouchedValue(day - 1.0, before) && vouchedValue(day, after) && before != after;
        if (!leapSecond) {
            EXPECT_LT(std::abs(seconds - previous), 0.01) << day;
        }
        previous = seconds;
    }
}

// Half a century after the table the offset has faded by half: about 174 s.
TEST(DeltaTTest, In2080ItIsTheDocumentedRule) {
    const DocumentedRule rule;
    const double march2080 = julianDateOfDay(2080, 3, 1);
    EXPECT_NEAR(deltaTSeconds(march2080), rule.at(march2080), 1e-9);
    EXPECT_GT(deltaTSeconds(march2080), 170.0);
    EXPECT_LT(deltaTSeconds(march2080), 178.0);
}

}  // namespace
}  // namespace astrivo
