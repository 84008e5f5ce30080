/*
 * Drives the sky window through its command interface on the headless window system to check the
 * step commands, Now, and the time-lapse timer. Each test starts a WindowRig, often plots a known
 * instant with plotAt, and issues commands. It then reads the toolbar entries, the count of plots
 * copied to the screen, and the state of the window's first timer. A time lapse starts by queueing
 * the dialog's answer before issuing TimeLapse, and ticks are delivered with tickTimers. Where a
 * posted command falls relative to a tick's event passes decides whether that tick's step runs.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <ctime>
#include <string>

#include "controller/time_control.h"
#include "core/command_ids.h"
#include "sky_fixtures.h"
#include "ui/time_lapse_dialog.h"
#include "window_rig.h"

namespace astrivo {
namespace {

using testing::plotAt;
using testing::printed;
using testing::WindowRig;

class TimeTest : public ::testing::Test {
  protected:
    // Starting the window before each test makes state() and timer() usable; timer() uses at(0),
    // so it needs the window to have made at least one timer.
    void SetUp() override { rig.start(); }

    SkyState& state() { return rig.sky->state(); }
    HeadlessTimer& timer() { return *rig.window.timers().at(0); }

    // Starts a time lapse from the dialog with the values typed (days,
    // hours, minutes, seconds).
    void goTimeLapse(const char* days, const char* hours, const char* minutes,
                     const char* seconds) {
        using D = TimeLapseDialog;
        // The answer is queued before the command that opens the modal dialog; the four fields are
        // given as typed text.
        rig.dialogs.scriptModalAnswer({cmd::OkButton,
                                       {{D::kDaysId, days},
                                        {D::kHoursId, hours},
                                        {D::kMinutesId, minutes},
                                        {D::kSecondsId, seconds}}});
        rig.window.issueCommand(cmd::TimeLapse);
    }

    // The tests expect this entry in MM/DD/YYYY form.
    std::string dateEntry() { return rig.window.readText(cmd::DateEntry); }

    WindowRig rig;
};

// ---- Steps ----

struct StepCase {
    const char* name;
    int id;
    double days;
    int year, month, day;  // expected date
    double hours;          // expected hour + minute / 60
};

class TimeStepTest : public ::testing::TestWithParam<StepCase> {};

// Each command must move the Julian date by exactly its step, rebuild the calendar fields with a
// whole hour, add exactly one screen plot, and rewrite both the Julian entry and the date entry.
TEST_P(TimeStepTest, StepsTheJulianDateRewritesTheToolbarAndPlots) {
    const StepCase& c = GetParam();
    WindowRig rig;
    rig.start();
    plotAt(rig, 2000, 1, 1, 12.0, 0.0);
    SkyState& s = rig.sky->state();
    const double before = s.julianDate;
    const int plots = rig.screenPlots();
    rig.window.issueCommand(c.id);
    EXPECT_NEAR(s.julianDate, before + c.days, 1e-8);
    EXPECT_EQ(s.year, c.year);
    EXPECT_EQ(s.month, c.month);
    EXPECT_EQ(s.day, c.day);
    EXPECT_EQ(s.hour, std::trunc(s.hour));
    EXPECT_NEAR(s.hour + s.minute / 60.0, c.hours, 1e-6);
    EXPECT_EQ(rig.screenPlots(), plots + 1);
    // The Julian entry is the date printed with %10.2f; for example, noon on 1 January 2000 plus
    // an hour prints as 2451545.04.
    EXPECT_EQ(rig.window.readText(cmd::JulianEntry), printed("%10.2f", s.julianDate));
    char date[16];
    std::snprintf(date, sizeof date, "%02d/%02d/%04d", c.month, c.day, c.year);
    EXPECT_EQ(rig.window.readText(cmd::DateEntry), date);
}

// MinusDayOverTheYearEnd goes back from noon on 1 January 2000 into 1999.
INSTANTIATE_TEST_SUITE_P(
    Steps, TimeStepTest,
    ::testing::Values(
        StepCase{"PlusMinute", cmd::PlusMinute, 1.0 / 1440, 2000, 1, 1, 12 + 1 / 60.0},
        StepCase{"MinusMinute", cmd::MinusMinute, -1.0 / 1440, 2000, 1, 1, 12 - 1 / 60.0},
        StepCase{"PlusTenMinutes", cmd::PlusTenMinutes, 10.0 / 1440, 2000, 1, 1, 12 + 10 / 60.0},
        StepCase{"MinusTenMinutes", cmd::MinusTenMinutes, -10.0 / 1440, 2000, 1, 1, 12 - 10 / 60.0},
        StepCase{"PlusHour", cmd::PlusHour, 1.0 / 24, 2000, 1, 1, 13.0},
        StepCase{"MinusHour", cmd::MinusHour, -1.0 / 24, 2000, 1, 1, 11.0},
        StepCase{"PlusDay", cmd::PlusDay, 1.0, 2000, 1, 2, 12.0},
        StepCase{"MinusDayOverTheYearEnd", cmd::MinusDay, -1.0, 1999, 12, 31, 12.0}),
    [](const ::testing::TestParamInfo<StepCase>& info) { return info.param.name; });

TEST_F(TimeTest, PlusDayFromFebruary28In2000GivesTheLeapDay) {
    plotAt(rig, 2000, 2, 28, 12.0, 0.0);
    rig.window.issueCommand(cmd::PlusDay);
    // The date entry must follow the leap day both forward and back, so 2000 must count as a leap
    // year.
    EXPECT_EQ(dateEntry(), "02/29/2000");
    rig.window.issueCommand(cmd::PlusDay);
    EXPECT_EQ(dateEntry(), "03/01/2000");
    rig.window.issueCommand(cmd::MinusDay);
    EXPECT_EQ(dateEntry(), "02/29/2000");
}

TEST_F(TimeTest, PlusDayAtNoonOnNewYearsEveGivesNoonOnNewYearsDay) {
    plotAt(rig, 1999, 12, 31, 12.0, 0.0);
    rig.window.issueCommand(cmd::PlusDay);
    EXPECT_EQ(dateEntry(), "01/01/2000");
    // Noon must survive the day step exactly, and the entry must show 12:00 rather than drifting
    // to 11:59.
    EXPECT_EQ(state().hour, 12.0);
    EXPECT_NEAR(state().minute, 0.0, 1e-6);
    EXPECT_EQ(rig.window.readText(cmd::GmtEntry), "12:00");
}

// Plot commands between the steps rebuild the state from the shown time. The GMT entry has a space
// before a one-digit hour, and the day step leaves the time alone. Net of the eight commands, 3:00
// becomes 3:10 on the next day.
TEST_F(TimeTest, HourAndMinuteStepsAndPlotsShowEveryMinuteStepped) {
    struct Case {
        int year, month, day;
    };
    for (const Case& c : {Case{2026, 12, 15}, Case{1999, 11, 1}, Case{2000, 1, 1}}) {
        SCOPED_TRACE(c.year);
        // Each pass plots its own date at 3:00, so nothing carries over from the previous pass.
        plotAt(rig, c.year, c.month, c.day, 3.0, 0.0);
        const struct {
            int id;
            const char* shown;
        } steps[] = {{cmd::PlusHour, " 4:00"},    {cmd::PlusMinute, " 4:01"},
                     {cmd::Plot, " 4:01"},        {cmd::PlusTenMinutes, " 4:11"},
                     {cmd::MinusHour, " 3:11"},   {cmd::Plot, " 3:11"},
                     {cmd::MinusMinute, " 3:10"}, {cmd::PlusDay, " 3:10"}};
        for (const auto& step : steps) {
            rig.window.issueCommand(step.id);
            EXPECT_EQ(rig.window.readText(cmd::GmtEntry), step.shown) << step.id;
        }
        EXPECT_EQ(state().hour, 3.0);
        EXPECT_EQ(state().minute, 10.0);
    }
}

// ---- Now ----

TEST_F(TimeTest, NowInGeoViewTakesTheClockWithoutSecondsAndPlotsForIt) {
    plotAt(rig, 2000, 1, 1, 12.0, 0.0);
    // Only the year is compared with this reading, because the minute may move on while the
    // command runs.
    const std::time_t before = std::time(nullptr);
    rig.window.issueCommand(cmd::Now);
    std::tm utc{};
    gmtime_r(&before, &utc);
    EXPECT_EQ(state().year, utc.tm_year + 1900);
    EXPECT_EQ(state().minute, std::trunc(state().minute));  // seconds dropped
    EXPECT_EQ(state().hour, std::trunc(state().hour));
    // The plot made the Julian date follow the calendar.
    EXPECT_GT(state().julianDate, 2460000.0);
    EXPECT_EQ(rig.window.readText(cmd::JulianEntry), printed("%10.2f", state().julianDate));
}

// In sky view, Now sets the fields from the clock, keeps the Julian date and still plots once. The
// next step starts from that kept Julian date, so the year returns to 2000 and the time becomes
// 13:00.
TEST_F(TimeTest, NowInSkyViewKeepsTheJulianDateAndTheNextStepStartsFromIt) {
    plotAt(rig, 2000, 1, 1, 12.0, 0.0);
    rig.window.issueCommand(cmd::SkyView);
    const double before = state().julianDate;
    const int plots = rig.screenPlots();
    rig.window.issueCommand(cmd::Now);
    EXPECT_EQ(state().julianDate, before);
    EXPECT_GT(state().year, 2000);
    EXPECT_EQ(rig.screenPlots(), plots + 1);
    rig.window.issueCommand(cmd::PlusHour);
    EXPECT_DOUBLE_EQ(state().julianDate, before + 1.0 / 24.0);
    EXPECT_EQ(state().year, 2000);
    EXPECT_NEAR(state().hour + state().minute / 60.0, 13.0, 1e-6);
}

TEST_F(TimeTest, NowWithoutAPlotLeavesTheJulianEntryAtThePreviousDate) {
    plotAt(rig, 2000, 1, 1, 12.0, 0.0);
    // From here on, each plot takes a second by the rig's clock, which makes the loaded
    // catalogue's plots slow.
    rig.reportPlotsTaking(std::chrono::seconds(1));
    testing::loadSmallHipparcos(rig);  // a slow plot: the next change waits for Plot
    const std::string julian = rig.window.readText(cmd::JulianEntry);
    rig.window.issueCommand(cmd::Now);
    // Now updates the year but does not plot, so the status line asks for Plot and the Julian
    // entry keeps its old text.
    EXPECT_EQ(rig.window.statusText(), "Press Plot to RePlot");
    EXPECT_EQ(rig.window.readText(cmd::JulianEntry), julian);
    EXPECT_GT(state().year, 2000);
}

// ---- Time lapse ----

TEST_F(TimeTest, GoArmsTheTimerWithTruncatedSecondsTimes1000Plus200AndTheStepInDays) {
    // 2.9 seconds truncates to 2, giving 2200 ms; the step is 1 + 2/24 + 30/1440, about 1.104
    // days.
    goTimeLapse("1", "2", "30", "2.9");
    EXPECT_EQ(state().timeLapseRunning, 1);
    EXPECT_EQ(state().timeLapsePeriodMs, 2200);
    EXPECT_DOUBLE_EQ(state().timeLapseStepDays, 1.0 + 2.0 / 24.0 + 30.0 / 1440.0);
    EXPECT_TRUE(timer().isRunning());
    EXPECT_EQ(timer().periodMs(), 2200);
}

TEST_F(TimeTest, TheDialogsDefaultsStepOneMinuteEvery200Milliseconds) {
    // An OK answer with no typed fields keeps the dialog's defaults: zero seconds, so 200 ms, and
    // a one-minute step.
    rig.dialogs.scriptModalAnswer({cmd::OkButton, {}});
    rig.window.issueCommand(cmd::TimeLapse);
    EXPECT_EQ(timer().periodMs(), 200);
    EXPECT_DOUBLE_EQ(state().timeLapseStepDays, 1.0 / 1440.0);
}

TEST_F(TimeTest, ANegativeIntervalArmsNoNegativeTimer) {
    // The negative seconds fall back to the 200 ms floor, while the negative minutes are kept as a
    // backward step.
    goTimeLapse("0", "0", "-5", "-3");
    EXPECT_EQ(state().timeLapsePeriodMs, 200);
    EXPECT_EQ(timer().periodMs(), 200);
    EXPECT_DOUBLE_EQ(state().timeLapseStepDays, -5.0 / 1440.0);  // time may run backwards
}

// One tick must step by the armed amount, plot, rewrite the GMT entry and restart the timer with
// the same period, while processing pending events at least four times on the way.
TEST_F(TimeTest, EachTickStepsPlotsAndArmsTheTimerAgain) {
    plotAt(rig, 2000, 1, 1, 12.0, 0.0);
    goTimeLapse("0", "1", "0", "0");
    const double before = state().julianDate;
    const int plots = rig.screenPlots();
    const int starts = timer().startCount();
    const int processing = rig.window.eventProcessingCount();

    EXPECT_EQ(rig.window.tickTimers(), 1);
    EXPECT_NEAR(state().julianDate, before + 1.0 / 24.0, 1e-8);
    // The step may leave the time a hair below 13:00, which the entry shows as 12:59.
    EXPECT_NEAR(state().hour + state().minute / 60.0, 13.0, 1e-6);
    char gmt[16];
    // The expected text is built from the truncated fields in the %2d:%02d form, so it matches
    // whether the step landed on 13:00 or just under it.
    std::snprintf(gmt, sizeof gmt, "%2d:%02d", static_cast<int>(state().hour),
                  static_cast<int>(state().minute));
    EXPECT_EQ(rig.window.readText(cmd::GmtEntry), gmt);
    EXPECT_EQ(rig.screenPlots(), plots + 1);
    EXPECT_TRUE(timer().isRunning());
    EXPECT_EQ(timer().startCount(), starts + 1);
    EXPECT_EQ(timer().periodMs(), 200);
    EXPECT_GE(rig.window.eventProcessingCount(), processing + 4);

    rig.window.tickTimers();
    EXPECT_NEAR(state().julianDate, before + 2.0 / 24.0, 1e-8);
    EXPECT_EQ(rig.screenPlots(), plots + 2);
}

// A zero step still runs: each tick plots again without moving the Julian date.
TEST_F(TimeTest, AllStepsZeroKeepReplottingTheSameInstant) {
    plotAt(rig, 2000, 1, 1, 12.0, 0.0);
    goTimeLapse("0", "0", "0", "0");
    const double before = state().julianDate;
    const int plots = rig.screenPlots();
    rig.window.tickTimers();
    rig.window.tickTimers();
    EXPECT_NEAR(state().julianDate, before, 1e-9);
    EXPECT_EQ(rig.screenPlots(), plots + 2);
}

TEST_F(TimeTest, StopChosenBeforeATickRunsPreventsItsStep) {
    goTimeLapse("0", "1", "0", "0");
    const double before = state().julianDate;
    const int plots = rig.screenPlots();
    rig.window.postCommand(cmd::StopTimeLapse);  // waiting when the tick starts
    // The stop is handled at the tick's first event pass, before the step, so there is no step, no
    // plot and no restart.
    rig.window.tickTimers();
    EXPECT_EQ(state().timeLapseRunning, 0);
    EXPECT_EQ(state().julianDate, before);
    EXPECT_EQ(rig.screenPlots(), plots);
    EXPECT_FALSE(timer().isRunning());
}

TEST_F(TimeTest, StopChosenDuringAStepLetsItsPlotFinishAndDoesNotRearm) {
    plotAt(rig, 2000, 1, 1, 12.0, 0.0);
    goTimeLapse("0", "1", "0", "0");
    const double before = state().julianDate;
    const int plots = rig.screenPlots();
    const int starts = timer().startCount();
    // Chosen while the tick's first event processing runs: delivered at its
    // next one, after the step.
    rig.window.post([this] { rig.window.postCommand(cmd::StopTimeLapse); });
    // The nested post delays the stop by one event pass, so the step and its plot finish but the
    // timer is not restarted, and a further tick finds no timer to fire.
    rig.window.tickTimers();
    EXPECT_EQ(state().timeLapseRunning, 0);
    EXPECT_NEAR(state().julianDate, before + 1.0 / 24.0, 1e-8);
    EXPECT_EQ(rig.screenPlots(), plots + 1);
    EXPECT_FALSE(timer().isRunning());
    EXPECT_EQ(timer().startCount(), starts);
    EXPECT_EQ(rig.window.tickTimers(), 0);
}

// Cancel while a lapse runs stops it and its timer.
TEST_F(TimeTest, CancelInTheDialogStopsARunningTimeLapse) {
    goTimeLapse("0", "1", "0", "0");
    rig.dialogs.scriptModalAnswer({cmd::CancelButton, {}});
    rig.window.issueCommand(cmd::TimeLapse);
    EXPECT_EQ(state().timeLapseRunning, 0);
    EXPECT_FALSE(timer().isRunning());
}

// The second Go replaces both values: 5 seconds gives 5200 ms, and the step becomes 2 days.
TEST_F(TimeTest, GoWhileRunningRestartsWithTheNewPeriodAndStep) {
    goTimeLapse("0", "1", "0", "0");
    goTimeLapse("2", "0", "0", "5");
    EXPECT_EQ(state().timeLapseRunning, 1);
    EXPECT_EQ(timer().periodMs(), 5200);
    EXPECT_DOUBLE_EQ(state().timeLapseStepDays, 2.0);
    EXPECT_TRUE(timer().isRunning());
}

// A tick command arriving as a TimerCommand while no lapse runs must neither step nor plot, and it
// leaves the timer stopped.
TEST_F(TimeTest, ATickCommandWhileIdleOnlyStopsTheTimer) {
    const double before = state().julianDate;
    const int plots = rig.screenPlots();
    rig.window.issueCommand(cmd::TimeLapseTick, 0, TimerCommand);
    EXPECT_EQ(state().julianDate, before);
    EXPECT_EQ(rig.screenPlots(), plots);
    EXPECT_FALSE(timer().isRunning());
}

}  // namespace
}  // namespace astrivo
