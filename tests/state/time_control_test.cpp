/*
 * Checks the time controls on a SkyState: setting its calendar fields from a broken-down UTC time
 * or from the system clock, stepping by fixed amounts, and the time-lapse timer's period and step
 * size. The stepping tests start from states built by `at`, whose Julian date matches their
 * calendar fields. They expect each step to work from the Julian date and then rewrite the
 * calendar fields from the result. Setting the time from UTC is expected to drop the seconds and
 * leave the Julian date as it was.
 */
#include "state/time_control.h"

#include <gtest/gtest.h>

#include <cmath>

namespace astrivo {
namespace {

// Builds a state whose calendar fields and Julian date agree, passing the time of day as
// fractional hours (hour + minute / 60).
SkyState at(int year, int month, int day, double hour, double minute, const Novas& novas) {
    SkyState s;
    s.year = year;
    s.month = month;
    s.day = day;
    s.hour = hour;
    s.minute = minute;
    s.julianDate =
        novas.julianFromCalendar(static_cast<std::int16_t>(year), static_cast<std::int16_t>(month),
                                 static_cast<std::int16_t>(day), hour + minute / 60.0);
    return s;
}

TEST(TimeControl, NowDropsTheSecondsAndLeavesTheJulianDate) {
    SkyState s;
    // An arbitrary value, checked at the end to show that setTimeFromUtc does not touch the Julian
    // date.
    s.julianDate = 2451545.0;
    std::tm utc{};
    utc.tm_year = 2026 - 1900;
    // std::tm counts months from 0 and years from 1900, so these fields mean December 2026.
    utc.tm_mon = 11;
    utc.tm_mday = 15;
    utc.tm_hour = 14;
    utc.tm_min = 5;
    // At 59 seconds the minute is expected to stay 5 and not round up to 6.
    utc.tm_sec = 59;
    setTimeFromUtc(s, utc);
    EXPECT_EQ(s.year, 2026);
    EXPECT_EQ(s.month, 12);
    EXPECT_EQ(s.day, 15);
    EXPECT_DOUBLE_EQ(s.hour, 14.0);
    EXPECT_DOUBLE_EQ(s.minute, 5.0);
    EXPECT_DOUBLE_EQ(s.julianDate, 2451545.0);
}

TEST(TimeControl, SystemClockGivesAPlausibleDate) {
    SkyState s;
    setTimeNow(s);
    EXPECT_GE(s.year, 2024);
    EXPECT_GE(s.month, 1);
    EXPECT_LE(s.month, 12);
    EXPECT_EQ(s.minute, std::trunc(s.minute));
}

TEST(TimeControl, StepsCarryOverMonthAndYearEnds) {
    Novas novas;
    struct Case {
        const char* name;
        int y, m, d;
        double hour;
        double step;
        int ey, em, ed;
        double ehour;
    };
    // Each case holds the start date and hour, the signed step, and the date and hour expected
    // after it; the leap-day and year-end cases force carries across month and year boundaries.
    const Case cases[] = {
        {"plusDayIntoLeapDay", 2000, 2, 28, 0.0, kStepDay, 2000, 2, 29, 0.0},
        {"minusDayIntoLeapDay", 2000, 3, 1, 0.0, -kStepDay, 2000, 2, 29, 0.0},
        {"plusDayOverYearEnd", 1999, 12, 31, 12.0, kStepDay, 2000, 1, 1, 12.0},
        {"minusHourOverMidnight", 2000, 1, 1, 0.0, -kStepHour, 1999, 12, 31, 23.0},
        {"plusHour", 2000, 6, 1, 5.0, kStepHour, 2000, 6, 1, 6.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SkyState s = at(c.y, c.m, c.d, c.hour, 0.0, novas);
        stepTime(s, novas, c.step);
        EXPECT_EQ(s.year, c.ey);
        EXPECT_EQ(s.month, c.em);
        EXPECT_EQ(s.day, c.ed);
        // The hour is whole; the minute keeps the conversion's fraction.
        EXPECT_DOUBLE_EQ(s.hour, std::trunc(s.hour));
        EXPECT_NEAR(s.hour + s.minute / 60.0, c.ehour, 1e-6);
    }
}

TEST(TimeControl, StepsWorkFromTheJulianDateNotTheCalendarFields) {
    Novas novas;
    SkyState s = at(2000, 1, 1, 12.0, 0.0, novas);
    // Only the calendar field changes, so the two disagree; the step must start from the Julian
    // date, which brings the year back to 2000.
    s.year = 2026;  // as after "Now" without a plot
    stepTime(s, novas, kStepMinute);
    EXPECT_EQ(s.year, 2000);
    EXPECT_NEAR(s.minute, 1.0, 1e-6);
}

TEST(TimeControl, TimeLapsePeriodTruncatesTheSecondsAndAdds200) {
    // Expected rule: whole seconds × 1000 + 200, so 2.9 gives 2 × 1000 + 200 = 2200; negative and
    // NaN inputs fall back to the 200 floor, and a huge input must not overflow to a negative
    // period.
    EXPECT_EQ(timeLapsePeriodMs(0.0f), 200);
    EXPECT_EQ(timeLapsePeriodMs(2.9f), 2200);
    EXPECT_EQ(timeLapsePeriodMs(10.0f), 10200);
    EXPECT_EQ(timeLapsePeriodMs(-3.5f), 200);
    EXPECT_EQ(timeLapsePeriodMs(std::nanf("")), 200);
    EXPECT_GT(timeLapsePeriodMs(1e30f), 0);
}

TEST(TimeControl, TimeLapseStepAddsDaysHoursAndMinutes) {
    // Expected sum: days + hours / 24 + minutes / 1440, so 1 day plus 12 hours gives 1.5 days.
    EXPECT_DOUBLE_EQ(timeLapseStepDays(0.0f, 0.0f, 1.0f), 1.0 / 1440.0);
    EXPECT_DOUBLE_EQ(timeLapseStepDays(1.0f, 12.0f, 0.0f), 1.5);
    EXPECT_DOUBLE_EQ(timeLapseStepDays(-1.0f, 0.0f, 0.0f), -1.0);
}

}  // namespace
}  // namespace astrivo
