/*
 * Checks the time-control functions against calendar arithmetic. It covers setting the time from a
 * UTC breakdown or the system clock, stepping a sky state's Julian date by fixed or fractional
 * amounts, rounding a Julian date to the second, and deriving a time-lapse period and step. Each
 * stepping test builds its start with at(), so the calendar fields and the Julian date agree
 * before stepTime runs. The sequence tests compare every step with exact std::chrono minute
 * arithmetic. They run once stepping the Julian date alone, and once rebuilding the state after
 * each step from the whole hour and minute it shows, as a plot does.
 */
#include "controller/time_control.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <vector>

#include "support/sky_state_at.h"

namespace astrivo {
namespace {

// Takes the calendar fields from the shared helper and recomputes the Julian date from those same
// fields through Novas, passing the minute as a fraction of the hour, so 12:30 is passed as 12.5.
SkyState at(int year, int month, int day, double hour, double minute, const Novas& novas) {
    SkyState s = testing::skyStateAt(year, month, day, hour, minute);
    s.julianDate =
        novas.julianFromCalendar(static_cast<std::int16_t>(year), static_cast<std::int16_t>(month),
                                 static_cast<std::int16_t>(day), hour + minute / 60.0);
    return s;
}

// tm_mon is zero-based, so 11 gives December, and tm_year counts from 1900; tm_sec is dropped, and
// julianDate keeps the value it had before the call.
TEST(TimeControl, NowDropsTheSecondsAndLeavesTheJulianDate) {
    SkyState s;
    s.julianDate = 2451545.0;
    std::tm utc{};
    utc.tm_year = 2026 - 1900;
    utc.tm_mon = 11;
    utc.tm_mday = 15;
    utc.tm_hour = 14;
    utc.tm_min = 5;
    utc.tm_sec = 59;
    setTimeFromUtc(s, utc);
    EXPECT_EQ(s.year, 2026);
    EXPECT_EQ(s.month, 12);
    EXPECT_EQ(s.day, 15);
    EXPECT_DOUBLE_EQ(s.hour, 14.0);
    EXPECT_DOUBLE_EQ(s.minute, 5.0);
    EXPECT_DOUBLE_EQ(s.julianDate, 2451545.0);
}

// This reads the real clock, so only bounds can be checked: the month must be in range and the
// minute must be whole, because the seconds are dropped.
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
    // Each case crosses one boundary: into the 2000 leap day from either side, over the year end
    // forward, and an hour back over midnight; plusHour is the plain case.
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
        // The time is compared as hour plus minute over 60 with a tolerance, because the
        // conversion from Julian date back to calendar can leave a tiny fraction in the minute.
        EXPECT_NEAR(s.hour + s.minute / 60.0, c.ehour, 1e-6);
    }
}

// After Now without a plot, the fields can disagree with the Julian date, so stepTime must rebuild
// every field from the Julian date: the year returns from 2026 to 2000 and the minute becomes 1.
TEST(TimeControl, StepsWorkFromTheJulianDateNotTheCalendarFields) {
    Novas novas;
    SkyState s = at(2000, 1, 1, 12.0, 0.0, novas);
    s.year = 2026;  // as after "Now" without a plot
    stepTime(s, novas, kStepMinute);
    EXPECT_EQ(s.year, 2000);
    EXPECT_NEAR(s.minute, 1.0, 1e-6);
}

// ---- Sequences of steps against exact minute arithmetic ----

struct Step {
    double days;  // what the command adds to the Julian date
    int minutes;  // the same, exactly
};

// Each constant pairs a step amount with its exact count of minutes, for example kPlusDay with
// 1440.
constexpr Step kPlusMinute{kStepMinute, 1};
constexpr Step kMinusMinute{-kStepMinute, -1};
constexpr Step kPlusTen{kStepTenMinutes, 10};
constexpr Step kMinusTen{-kStepTenMinutes, -10};
constexpr Step kPlusHour{kStepHour, 60};
constexpr Step kMinusHour{-kStepHour, -60};
constexpr Step kPlusDay{kStepDay, 1440};
constexpr Step kMinusDay{-kStepDay, -1440};

struct SequenceCase {
    const char* name;
    int year, month, day, hour, minute;  // start
    std::vector<Step> pattern;
    // This is the number of passes over the whole pattern, so the total number of steps is the
    // pattern size times repeats.
    int repeats;
};

// The start, advanced by the pattern `repeats` times, step by step; after
// every step the calendar fields must name the exact minute. With `plots`,
// every step is followed by a plot as the GeoView toolbar gives it: the
// whole hour and minute shown are read back and the Julian date computed
// from the fields.
void runSequence(const SequenceCase& c, bool plots) {
    using namespace std::chrono;
    Novas novas;
    SkyState s = at(c.year, c.month, c.day, c.hour, c.minute, novas);
    // The reference is kept in whole minutes, so adding steps to it never rounds.
    sys_time<minutes> exact =
        sys_days{year{c.year} / c.month / c.day} + hours{c.hour} + minutes{c.minute};
    int count = 0;
    for (int r = 0; r < c.repeats; ++r) {
        for (const Step& step : c.pattern) {
            stepTime(s, novas, step.days);
            exact += minutes{step.minutes};
            ++count;
            // Flooring to days gives midnight of the current date, and the remainder is the time
            // of day that hh_mm_ss splits into hours and minutes.
            const sys_days date = floor<days>(exact);
            const year_month_day ymd{date};
            const hh_mm_ss<minutes> time{exact - date};
            ASSERT_EQ(s.year, static_cast<int>(ymd.year())) << "step " << count;
            ASSERT_EQ(s.month, static_cast<int>(static_cast<unsigned>(ymd.month())))
                << "step " << count;
            ASSERT_EQ(s.day, static_cast<int>(static_cast<unsigned>(ymd.day())))
                << "step " << count;
            // Exact equality here needs stepTime to land on the whole minute after each
            // whole-minute step.
            ASSERT_EQ(s.hour, time.hours().count()) << "step " << count;
            ASSERT_EQ(s.minute, time.minutes().count()) << "step " << count;
            if (plots) {
                // This rebuilds the state from the truncated hour and minute, so a minute left a
                // hair short by the step would lose a whole minute here and fail the next
                // comparison.
                s = at(s.year, s.month, s.day, std::trunc(s.hour), std::trunc(s.minute), novas);
            }
        }
    }
}

class TimeSequence : public ::testing::TestWithParam<SequenceCase> {};

TEST_P(TimeSequence, EveryStepNamesTheExactMinute) {
    runSequence(GetParam(), false);
}

TEST_P(TimeSequence, EveryStepNamesTheExactMinuteWithAPlotAfterEach) {
    runSequence(GetParam(), true);
}

// Start points sit near month ends, year ends and leap days so that long runs cross them; for
// example, TenMinutesOverMonthEnds makes 432 ten-minute steps, three days in all, from noon on 27
// February 2001 to noon on 2 March.
INSTANTIATE_TEST_SUITE_P(
    Steps, TimeSequence,
    ::testing::Values(
        SequenceCase{"HourThenMinuteFromThree", 2026, 12, 15, 3, 0, {kPlusHour, kPlusMinute}, 30},
        SequenceCase{"MinutesForADay", 2000, 1, 1, 0, 0, {kPlusMinute}, 1440},
        SequenceCase{"MinutesBackOverTheYearEnd", 2000, 1, 1, 0, 30, {kMinusMinute}, 90},
        SequenceCase{"TenMinutesOverMonthEnds", 2001, 2, 27, 12, 0, {kPlusTen}, 3 * 144},
        SequenceCase{"TenMinutesBackOverTheLeapDay", 2000, 3, 1, 23, 50, {kMinusTen}, 2 * 144},
        SequenceCase{"HoursOverTheYearEnd", 1999, 12, 30, 22, 0, {kPlusHour}, 100},
        SequenceCase{"HoursBack", 2024, 3, 1, 1, 59, {kMinusHour}, 200},
        SequenceCase{"DaysOverTheLeapDay", 2000, 2, 20, 3, 0, {kPlusDay}, 400},
        SequenceCase{"DaysBack", 2026, 1, 5, 23, 59, {kMinusDay}, 400},
        SequenceCase{"MixedForwardAndBack",
                     1987,
                     12,
                     31,
                     23,
                     1,
                     {kPlusHour, kMinusMinute, kPlusTen, kMinusDay, kPlusDay, kMinusTen,
                      kPlusMinute, kMinusHour, kPlusMinute},
                     500}),
    [](const ::testing::TestParamInfo<SequenceCase>& info) { return info.param.name; });

TEST(TimeControl, CalendarRoundsToTheNearestSecond) {
    Novas novas;
    const double midnight = novas.julianFromCalendar(2000, 12, 31, 0.0);
    const double second = 1.0 / 86400.0;
    struct Case {
        double julianDate;
        int year, month, day, hour, minute, sec;
    };
    const Case cases[] = {
        {midnight + 3 * kStepHour - 1e-9, 2000, 12, 31, 3, 0, 0},
        {midnight + 3 * kStepHour + 0.49 * second, 2000, 12, 31, 3, 0, 0},
        {midnight + 3 * kStepHour + 0.51 * second, 2000, 12, 31, 3, 0, 1},
        {midnight + 1.0 - 0.4 * second, 2001, 1, 1, 0, 0, 0},
        {midnight + 1.0 - 0.6 * second, 2000, 12, 31, 23, 59, 59},
        {midnight - 0.3 * second, 2000, 12, 31, 0, 0, 0},
    };
    for (const Case& c : cases) {
        const CalendarSecond t = calendarToTheSecond(novas, c.julianDate);
        EXPECT_EQ(t.year, c.year);
        EXPECT_EQ(t.month, c.month);
        EXPECT_EQ(t.day, c.day);
        EXPECT_EQ(t.hour, c.hour);
        EXPECT_EQ(t.minute, c.minute);
        EXPECT_EQ(t.second, c.sec);
    }
}

TEST(TimeControl, AStepKeepsTheSecondsOfAFractionalMinute) {
    Novas novas;
    SkyState s = at(2000, 1, 1, 12.0, 0.0, novas);
    // The fractional step is not rounded away, so from 12:00 the minute becomes 1.5 and the
    // seconds survive inside the minute field.
    stepTime(s, novas, 1.5 / 1440.0);  // a time lapse of 1.5 minutes
    EXPECT_EQ(s.hour, 12.0);
    EXPECT_DOUBLE_EQ(s.minute, 1.5);
}

TEST(TimeControl, TimeLapsePeriodTruncatesTheSecondsAndAdds200) {
    // The seconds are truncated before scaling, so 2.9 gives 2000 + 200 ms; negative and NaN input
    // give the 200 ms floor, and a huge value must not overflow to a negative period.
    EXPECT_EQ(timeLapsePeriodMs(0.0f), 200);
    EXPECT_EQ(timeLapsePeriodMs(2.9f), 2200);
    EXPECT_EQ(timeLapsePeriodMs(10.0f), 10200);
    EXPECT_EQ(timeLapsePeriodMs(-3.5f), 200);
    EXPECT_EQ(timeLapsePeriodMs(std::nanf("")), 200);
    EXPECT_GT(timeLapsePeriodMs(1e30f), 0);
}

TEST(TimeControl, TimeLapseStepAddsDaysHoursAndMinutes) {
    // The step is days + hours/24 + minutes/1440, so 1 day and 12 hours gives 1.5; a negative
    // value is kept, so time can run backwards.
    EXPECT_DOUBLE_EQ(timeLapseStepDays(0.0f, 0.0f, 1.0f), 1.0 / 1440.0);
    EXPECT_DOUBLE_EQ(timeLapseStepDays(1.0f, 12.0f, 0.0f), 1.5);
    EXPECT_DOUBLE_EQ(timeLapseStepDays(-1.0f, 0.0f, 0.0f), -1.0);
}

}  // namespace
}  // namespace astrivo
