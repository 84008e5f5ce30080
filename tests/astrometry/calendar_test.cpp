/*
 * Checks the conversions between Gregorian calendar dates and Julian dates, and the TDB minus TT
 * difference, on a Novas object. Fixed cases pin edge dates exactly. Random dates and a sweep over
 * four centuries compare each direction with ERFA and with the other direction. calendarFromJulian
 * returns its results through references, giving the time of day in hours.
 */
#include <erfa.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "astrometry/novas.h"

namespace astrivo {
namespace {

// One date and the Julian date it must give exactly, since EXPECT_EQ allows no rounding.
struct CalendarCase {
    int year, month, day;
    double hour;
    double julianDate;
};

class JulianFromCalendar : public ::testing::TestWithParam<CalendarCase> {};

TEST_P(JulianFromCalendar, GivesThePublishedJulianDate) {
    const CalendarCase c = GetParam();
    Novas novas;
    EXPECT_EQ(novas.julianFromCalendar(c.year, c.month, c.day, c.hour), c.julianDate);
}

// The February 30 case shows that days past the month's end roll forward: 2000 is a leap year, so
// day 30 of February is March 1. The two 1582 cases lie 11 days apart, as in a proleptic Gregorian
// calendar with no switch to the Julian one. The same reckoning puts -4712 January 1 at noon at 38
// rather than 0.
INSTANTIATE_TEST_SUITE_P(
    EdgeCases, JulianFromCalendar,
    ::testing::Values(CalendarCase{2000, 1, 1, 12.0, 2451545.0},
                      CalendarCase{1999, 11, 1, 0.0, 2451483.5},
                      CalendarCase{2000, 2, 30, 0.0, 2451604.5},  // carried into March 1
                      CalendarCase{2000, 3, 1, 0.0, 2451604.5},
                      CalendarCase{1582, 10, 4, 0.0, 2299149.5},  // proleptic Gregorian
                      CalendarCase{1582, 10, 15, 0.0, 2299160.5},
                      CalendarCase{-4712, 1, 1, 12.0, 38.0}));

// 1900 is divisible by 100 but not by 400, so February 29 must roll over onto March 1.
TEST(JulianFromCalendar, NineteenHundredIsNoLeapYear) {
    Novas novas;
    EXPECT_EQ(novas.julianFromCalendar(1900, 2, 29, 0.0),
              novas.julianFromCalendar(1900, 3, 1, 0.0));
}

TEST(JulianFromCalendar, AgreesWithErfaOnRandomGregorianDates) {
    Novas novas;
    std::mt19937 rng(7);
    // Days stop at 28, so every month gives ERFA a valid date.
    std::uniform_int_distribution<int> year(-4000, 9999), month(1, 12), day(1, 28);
    for (int i = 0; i < 500; ++i) {
        const int y = year(rng), m = month(rng), d = day(rng);
        double djm0 = 0.0, djm = 0.0;
        // eraCal2jd returns 0 on success and splits the date into two parts, and their sum is
        // compared.
        ASSERT_EQ(eraCal2jd(y, m, d, &djm0, &djm), 0);
        EXPECT_EQ(novas.julianFromCalendar(y, m, d, 0.0), djm0 + djm) << y << "-" << m << "-" << d;
    }
}

TEST(CalendarFromJulian, SplitsJ2000PlusSixHours) {
    Novas novas;
    std::int16_t y = 0, m = 0, d = 0;
    double h = 0.0;
    // J2000 is noon, so a quarter day later is 18 h on the same date.
    novas.calendarFromJulian(2451545.25, y, m, d, h);
    EXPECT_EQ(y, 2000);
    EXPECT_EQ(m, 1);
    EXPECT_EQ(d, 1);
    EXPECT_DOUBLE_EQ(h, 18.0);
}

TEST(CalendarFromJulian, InvertsJulianFromCalendarForEveryDayOfFourCenturies) {
    Novas novas;
    const double start = novas.julianFromCalendar(1800, 1, 1, 0.0);
    // 146097 days are four hundred Gregorian years, which is one full leap-year cycle. The hour
    // varies with i and is offset by 0.25 h, so no date falls exactly on midnight, where rounding
    // could move the day.
    for (int i = 0; i < 146097; ++i) {
        const double hour = (i % 24) + 0.25;
        const double jd = start + i + hour / 24.0;
        std::int16_t y = 0, m = 0, d = 0;
        double h = 0.0;
        novas.calendarFromJulian(jd, y, m, d, h);
        // ASSERT stops at the first failure instead of reporting thousands of them.
        ASSERT_EQ(novas.julianFromCalendar(y, m, d, 0.0), start + i);
        ASSERT_NEAR(h, hour, 1e-6);
    }
}

TEST(CalendarFromJulian, AgreesWithErfa) {
    Novas novas;
    std::mt19937 rng(11);
    std::uniform_real_distribution<double> jd(0.0, 5000000.0);
    for (int i = 0; i < 500; ++i) {
        const double date = jd(rng);
        int ey = 0, em = 0, ed = 0;
        double fd = 0.0;
        // eraJd2cal gives the fraction of the day, so fd * 24 is the time of day in hours.
        ASSERT_EQ(eraJd2cal(date, 0.0, &ey, &em, &ed, &fd), 0);
        std::int16_t y = 0, m = 0, d = 0;
        double h = 0.0;
        novas.calendarFromJulian(date, y, m, d, h);
        EXPECT_EQ(y, static_cast<std::int16_t>(ey)) << date;
        EXPECT_EQ(m, em);
        EXPECT_EQ(d, ed);
        EXPECT_NEAR(h, fd * 24.0, 1e-6);
    }
}

// Only the hour is checked, because year, month and day may hold anything for these inputs.
TEST(CalendarFromJulian, StaysDefinedForHugeAndNonFiniteDates) {
    Novas novas;
    const double dates[] = {1e300,
                            -1e300,
                            3e9,
                            -3e9,
                            std::numeric_limits<double>::infinity(),
                            -std::numeric_limits<double>::infinity(),
                            std::numeric_limits<double>::quiet_NaN()};
    for (double jd : dates) {
        std::int16_t y = 0, m = 0, d = 0;
        double h = 0.0;
        novas.calendarFromJulian(jd, y, m, d, h);  // meaningless, but no undefined behaviour
        EXPECT_TRUE(std::isfinite(h)) << jd;
    }
}

TEST(TtFromTdb, IsTinyAndPeriodic) {
    Novas novas;
    double tt = 0.0, diff = 0.0;
    // diff is TDB minus TT in seconds, so TT is the date less diff / 86400 days. At J2000 the
    // difference is about -92 microseconds.
    novas.ttFromTdb(2451545.0, tt, diff);
    EXPECT_NEAR(diff, -0.000092, 0.0000005);
    EXPECT_DOUBLE_EQ(tt, 2451545.0 - diff / 86400.0);
    // Steps of 37.3 days from 1600 to 2200 sample the periodic terms at many phases, and the
    // difference must stay within 1.7 ms.
    for (double jd = 2305447.5; jd < 2524593.5; jd += 37.3) {
        novas.ttFromTdb(jd, tt, diff);
        EXPECT_LE(std::fabs(diff), 0.0017) << jd;
    }
}

}  // namespace
}  // namespace astrivo
