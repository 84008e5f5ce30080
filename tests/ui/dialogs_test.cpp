/*
 * Tests for the info box, location, time-lapse and progress dialogs, driven through a headless
 * command window and dialog host instead of a screen. The host keeps every dialog constructed
 * against it in construction order, answers each modal showing with the next scripted answer (a
 * button plus texts typed into entries), and cancels a showing left without a script. The tests
 * then read captions, texts, bar values, show counts and invalid marks back from the host's
 * dialogs. An entry the dialog refuses shows it a second time, so a single script makes that
 * second showing end in a cancel.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/command_ids.h"
#include "headless/headless_command_window.h"
#include "headless/headless_dialog_host.h"
#include "ui/info_box.h"
#include "ui/location_dialog.h"
#include "ui/progress_dialog.h"
#include "ui/time_lapse_dialog.h"
#include "ui/window_tables.h"

namespace astrivo {
namespace {

// Each test gets a fresh window and host, so dialogs and scripted answers never carry from one
// test to the next.
class DialogTest : public ::testing::Test {
  protected:
    HeadlessCommandWindow window{skyWindowLayout(), "None"};
    HeadlessDialogHost host;

    // Tests hold no handle to the dialog a class creates, so they find it through the host by one
    // of its control ids; a missing dialog is reported as a test failure.
    HeadlessDialog& dialogWith(int controlId) {
        HeadlessDialog* dialog = host.dialogWithControl(controlId);
        EXPECT_NE(dialog, nullptr);
        return *dialog;
    }
};

// ---- The headless host ----

TEST_F(DialogTest, HostListsLivingDialogsAndCancelsUnscriptedModalOnes) {
    // Held in a unique_ptr so it can be destroyed mid-test, showing that destruction removes a
    // dialog from the host's list.
    auto info = std::make_unique<InfoBox>(host, window, "None");
    TimeLapseDialog timeLapse(host, "None");
    ASSERT_EQ(host.dialogs().size(), 2u);
    EXPECT_TRUE(host.dialogs()[0]->hasControl(InfoBox::kTextId));
    EXPECT_TRUE(host.dialogs()[1]->hasControl(TimeLapseDialog::kDaysId));
    info.reset();
    EXPECT_EQ(host.dialogs().size(), 1u);
    EXPECT_TRUE(host.dialogs()[0]->hasControl(TimeLapseDialog::kDaysId));

    // No answer was scripted, so the host cancels the modal showing, edit reports false, and the
    // host counts one unscripted showing.
    EXPECT_FALSE(timeLapse.edit());
    EXPECT_EQ(host.unscriptedModalCount(), 1);
}

TEST_F(DialogTest, PressingAButtonOfAHiddenDialogOrAMissingButtonDoesNothing) {
    ProgressDialog progress(host, window, "None");
    HeadlessDialog& dialog = dialogWith(ProgressDialog::kCancelId);
    // Pressed before start, while the dialog is hidden; the checks below show this press did not
    // count as a cancel.
    dialog.pressButton(ProgressDialog::kCancelId);  // hidden: nobody can press it
    progress.start("x");
    dialog.pressButton(cmd::OkButton);  // the dialog has no such button
    EXPECT_TRUE(progress.isShown());
    EXPECT_EQ(progress.isRunning(), 1);
}

// ---- InfoBox ----

TEST_F(DialogTest, InfoBoxShowsSssBeforeAnyText) {
    // Until show, the caption stays the one passed to the constructor; show sets "Astrivo Info",
    // and "SSS" is the text before any setInfoText.
    InfoBox box(host, window, "None");
    HeadlessDialog& dialog = dialogWith(InfoBox::kTextId);
    EXPECT_EQ(dialog.caption(), "None");
    EXPECT_FALSE(box.isShown());
    box.show();
    EXPECT_TRUE(box.isShown());
    EXPECT_EQ(dialog.caption(), "Astrivo Info");
    EXPECT_EQ(dialog.readText(InfoBox::kTextId), "SSS");
}

TEST_F(DialogTest, InfoBoxSecondShowDoesNothing) {
    InfoBox box(host, window, "None");
    box.show();
    box.show();
    // A show on a box already shown does not show the dialog again, so the count stays at one.
    EXPECT_EQ(dialogWith(InfoBox::kTextId).showCount(), 1);
}

TEST_F(DialogTest, InfoBoxTakesTextWhileHiddenAndKeepsItAfterOk) {
    InfoBox box(host, window, "None");
    HeadlessDialog& dialog = dialogWith(InfoBox::kTextId);
    const int processedBefore = window.eventProcessingCount();
    box.setInfoText("NumStar:9110 CLines:600");
    // Setting the text runs exactly one round of event processing on the window, and the text
    // lands in the dialog even while it is hidden.
    EXPECT_EQ(window.eventProcessingCount(), processedBefore + 1);
    EXPECT_EQ(dialog.readText(InfoBox::kTextId), "NumStar:9110 CLines:600");
    box.show();
    // OK hides the box but keeps its text, which the next show displays again.
    dialog.pressButton(cmd::OkButton);
    EXPECT_FALSE(box.isShown());
    box.show();
    EXPECT_EQ(dialog.showCount(), 2);
    EXPECT_EQ(dialog.readText(InfoBox::kTextId), "NumStar:9110 CLines:600");
}

TEST_F(DialogTest, InfoBoxKeepsAtMost511Characters) {
    InfoBox box(host, window, "None");
    // 600 characters go in and only the first 511 are kept.
    box.setInfoText(std::string(600, 'x'));
    EXPECT_EQ(box.infoText().size(), 511u);
}

TEST_F(DialogTest, InfoBoxControlsMatchTheirTable) {
    const auto controls = InfoBox::controls();
    ASSERT_EQ(controls.size(), 2u);
    EXPECT_EQ(controls[0].kind, ControlKind::TextBox);
    EXPECT_EQ(controls[0].id, 1001);
    EXPECT_EQ(controls[0].templateLines, 14);
    EXPECT_EQ(controls[0].size, 100);
    EXPECT_EQ(controls[1].kind, ControlKind::Button);
    EXPECT_EQ(controls[1].id, 32152);
    EXPECT_EQ(controls[1].label, " OK ");
    EXPECT_EQ(controls[1].belowId, 1001);
    EXPECT_EQ(controls[1].size, 100);
    EXPECT_EQ(controls[1].attributes, 8);
}

// ---- LocationDialog ----

TEST_F(DialogTest, LocationDialogShowsValuesWithSevenFourAndReadsThemOnOk) {
    LocationDialog dialog(host, "None");
    // 1004 and 1006 are the latitude and longitude entries, as kLatitudeId finding the dialog that
    // holds 1004 below shows.
    host.scriptModalAnswer({cmd::OkButton, {{1004, "51.4779"}, {1006, "-0.0015"}}});
    EXPECT_TRUE(dialog.edit(42.33f, -83.0492f));
    HeadlessDialog& shown = dialogWith(LocationDialog::kLatitudeId);
    EXPECT_EQ(shown.caption(), "None");
    EXPECT_FLOAT_EQ(dialog.latitude(), 51.4779f);
    EXPECT_FLOAT_EQ(dialog.longitude(), -0.0015f);
    EXPECT_FALSE(shown.isShown());
}

TEST_F(DialogTest, LocationDialogFillsItsEntriesOnShowing) {
    LocationDialog dialog(host, "None");
    host.scriptModalAnswer({cmd::OkButton, {}});
    EXPECT_TRUE(dialog.edit(42.33f, -83.0492f));
    HeadlessDialog& shown = dialogWith(LocationDialog::kLatitudeId);
    // With nothing typed, the entries hold what edit wrote on showing: 42.33 as "42.3300",
    // -83.0492 as "-83.0492".
    EXPECT_EQ(shown.readText(1004), "42.3300");
    EXPECT_EQ(shown.readText(1006), "-83.0492");
    EXPECT_FLOAT_EQ(dialog.latitude(), 42.33f);
    EXPECT_FLOAT_EQ(dialog.longitude(), -83.0492f);
}

TEST_F(DialogTest, LocationDialogRefusesLettersAndShowsAgainWithTheTextKept) {
    std::vector<std::string> reports;
    // The callback receives the form of the refused entry, the same text that replaces the heading
    // label 1003.
    LocationDialog dialog(host, "None", [&](std::string_view form) { reports.emplace_back(form); });
    host.scriptModalAnswer({cmd::OkButton, {{1004, "north"}, {1006, "10"}}});
    // Cancelled at the second showing: the place stays as it was.
    EXPECT_FALSE(dialog.edit(42.33f, -83.0492f));
    HeadlessDialog& shown = dialogWith(1004);
    EXPECT_EQ(shown.showCount(), 2);
    EXPECT_EQ(reports, std::vector<std::string>{"Lat: degrees, -90 to 90 (+N -S)"});
    EXPECT_EQ(shown.readText(1003), "Lat: degrees, -90 to 90 (+N -S)");
    EXPECT_EQ(shown.readText(1004), "north");  // kept for correction
    EXPECT_TRUE(shown.isFieldInvalid(1004));
    EXPECT_FALSE(shown.isFieldInvalid(1006));
    EXPECT_FLOAT_EQ(dialog.latitude(), 42.33f);
    EXPECT_FLOAT_EQ(dialog.longitude(), -83.0492f);
}

TEST_F(DialogTest, LocationDialogTakesTheCorrectedEntryAtTheNextOk) {
    std::vector<std::string> reports;
    LocationDialog dialog(host, "None", [&](std::string_view form) { reports.emplace_back(form); });
    host.scriptModalAnswer({cmd::OkButton, {{1004, "51.5"}, {1006, "400"}}});
    // The second answer types only the longitude; latitude 51.5 is still in its entry from the
    // first showing, so both are taken at this OK.
    host.scriptModalAnswer({cmd::OkButton, {{1006, "-0.1275"}}});
    EXPECT_TRUE(dialog.edit(42.33f, -83.0492f));
    // 400 lies outside -180 to 180, so the longitude is refused even though it reads as a number.
    EXPECT_EQ(reports, std::vector<std::string>{"Long: degrees, -180 to 180 (+E -W)"});
    EXPECT_FLOAT_EQ(dialog.latitude(), 51.5f);
    EXPECT_FLOAT_EQ(dialog.longitude(), -0.1275f);
    EXPECT_FALSE(dialogWith(1006).isFieldInvalid(1006));

    // The next edit shows the place afresh.
    host.scriptModalAnswer({cmd::CancelButton, {}});
    EXPECT_FALSE(dialog.edit(10.0f, 20.0f));
    // A new edit restores the "Location:" heading and writes the new place, 20 as "20.0000", over
    // any text typed earlier.
    EXPECT_EQ(dialogWith(1004).readText(1003), "Location:");
    EXPECT_EQ(dialogWith(1004).readText(1006), "20.0000");
}

TEST_F(DialogTest, LocationDialogCancelReadsNothing) {
    LocationDialog dialog(host, "None");
    // Cancel ignores what was typed, so the latitude keeps the value edit was called with.
    host.scriptModalAnswer({cmd::CancelButton, {{1004, "10"}}});
    EXPECT_FALSE(dialog.edit(42.33f, -83.0492f));
    EXPECT_FLOAT_EQ(dialog.latitude(), 42.33f);
}

TEST_F(DialogTest, LocationDialogPlacesItsControlsByTheirNeighbours) {
    const auto controls = LocationDialog::controls();
    ASSERT_EQ(controls.size(), 9u);
    struct Row {
        ControlKind kind;
        int id;
        std::string text;
        int rightOf, below, size, attributes;
    };
    using K = ControlKind;
    const Row expected[] = {
        {K::Label, 1003, "Location:", 0, 0, 0, 0},
        {K::Label, 1001, "Lat:", 0, 1003, 15, 0},
        {K::TextEntry, 1004, "00", 1001, 1003, 8, 8},
        {K::Label, 1005, "+N -S", 1004, 1003, 20, 0},
        {K::Label, 1002, "Long:", 0, 1001, 15, 0},
        {K::TextEntry, 1006, "00", 1002, 1001, 8, 8},
        {K::Label, 1007, "+E -W", 1006, 1001, 20, 0},
        {K::Button, 32150, " Cancel ", 0, 1002, 0, 0},
        {K::Button, 32152, " OK ", 32150, 1002, 0, 2},
    };
    // The loop compares by index, so the order of the controls in the table is checked as well as
    // their fields; SCOPED_TRACE names the failing row.
    for (std::size_t i = 0; i < controls.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(controls[i].kind, expected[i].kind);
        EXPECT_EQ(controls[i].id, expected[i].id);
        EXPECT_EQ(controls[i].label, expected[i].text);
        EXPECT_EQ(controls[i].rightOfId, expected[i].rightOf);
        EXPECT_EQ(controls[i].belowId, expected[i].below);
        EXPECT_EQ(controls[i].size, expected[i].size);
        EXPECT_EQ(controls[i].attributes, expected[i].attributes);
    }
}

// ---- TimeLapseDialog ----

TEST_F(DialogTest, TimeLapseDialogOpensFirstWithZeroZeroOneZero) {
    TimeLapseDialog dialog(host, "None");
    host.scriptModalAnswer({cmd::CancelButton, {}});
    EXPECT_FALSE(dialog.edit());
    HeadlessDialog& shown = dialogWith(TimeLapseDialog::kDaysId);
    EXPECT_EQ(shown.caption(), "None");
    // 1008, 1009, 1010 and 1012 are the days, hours, minutes and seconds entries, as the refusal
    // forms below show; each is written three characters wide.
    EXPECT_EQ(shown.readText(1008), "  0");
    EXPECT_EQ(shown.readText(1009), "  0");
    EXPECT_EQ(shown.readText(1010), "  1");
    EXPECT_EQ(shown.readText(1012), "  0");
}

TEST_F(DialogTest, TimeLapseDialogReopensWithTheRoundedStepAndStoresItOnGo) {
    TimeLapseDialog dialog(host, "None");
    host.scriptModalAnswer({cmd::OkButton, {{1009, "1.5"}, {1012, "2.9"}}});
    EXPECT_TRUE(dialog.edit());
    EXPECT_FLOAT_EQ(dialog.stepHours(), 1.5f);
    EXPECT_FLOAT_EQ(dialog.intervalSeconds(), 2.9f);

    host.scriptModalAnswer({cmd::OkButton, {}});
    EXPECT_TRUE(dialog.edit());
    // On reopening, 1.5 hours is shown as "  2", and OK with nothing typed reads that shown text
    // back, so the step becomes 2.0 hours and 2.9 seconds becomes 3.0.
    EXPECT_EQ(dialogWith(TimeLapseDialog::kHoursId).readText(1009), "  2");
    EXPECT_FLOAT_EQ(dialog.stepHours(), 2.0f);
    EXPECT_FLOAT_EQ(dialog.intervalSeconds(), 3.0f);
}

// An entry that reads as no number in its range refuses the whole step:
// nothing is taken, the first refused entry's form is told, each refused
// entry is marked and the texts stay for correction.
TEST_F(DialogTest, TimeLapseDialogRefusesEntriesThatAreNoNumberInTheirRange) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, std::string>> typed;
        const char* form;
        std::vector<int> marked;
    };
    // Hours of -3 lies inside the range and is not marked, while 1e9 reads as a number but is
    // beyond 100000, and 3601 seconds is one over the 3600 limit.
    const Case cases[] = {
        {"letters", {{1008, "two"}, {1009, "-3"}}, "Days: a number, -100000 to 100000", {1008}},
        {"empty", {{1010, ""}}, "Min: a number, -100000 to 100000", {1010}},
        {"trailing text", {{1009, "3h"}}, "Hours: a number, -100000 to 100000", {1009}},
        {"interval over an hour",
         {{1012, "3601"}},
         "Sec: seconds between steps, at most 3600",
         {1012}},
        {"two refused",
         {{1009, "1e9"}, {1012, "x"}},
         "Hours: a number, -100000 to 100000",
         {1009, 1012}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A host of its own for each case, so each case's dialog is the only one found by kDaysId
        // and its script cannot be used by another case.
        HeadlessDialogHost caseHost;
        std::vector<std::string> reports;
        TimeLapseDialog dialog(caseHost, "None",
                               [&](std::string_view form) { reports.emplace_back(form); });
        caseHost.scriptModalAnswer({cmd::OkButton, c.typed});
        // Cancelled at the second showing: the step stays as it was.
        EXPECT_FALSE(dialog.edit());
        HeadlessDialog* shown = caseHost.dialogWithControl(TimeLapseDialog::kDaysId);
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->showCount(), 2);
        EXPECT_EQ(reports, std::vector<std::string>{c.form});
        EXPECT_EQ(shown->readText(1003), c.form);
        // Every typed text must still be in its entry, and an entry must be marked invalid exactly
        // when the case lists it.
        for (const auto& [id, text] : c.typed) {
            EXPECT_EQ(shown->readText(id), text);  // kept for correction
            const bool marked = std::find(c.marked.begin(), c.marked.end(), id) != c.marked.end();
            EXPECT_EQ(shown->isFieldInvalid(id), marked) << id;
        }
        // The start values 0, 0, 1 and 0 survive each refused case.
        EXPECT_FLOAT_EQ(dialog.stepDays(), 0.0f);
        EXPECT_FLOAT_EQ(dialog.stepHours(), 0.0f);
        EXPECT_FLOAT_EQ(dialog.stepMinutes(), 1.0f);
        EXPECT_FLOAT_EQ(dialog.intervalSeconds(), 0.0f);
    }
}

TEST_F(DialogTest, TimeLapseDialogTakesTheCorrectedStepAtTheNextGo) {
    TimeLapseDialog dialog(host, "None");
    // Days "two" is refused but hours "-3" stays typed, so correcting only the days gives 2 days
    // and -3 hours at the second Go.
    host.scriptModalAnswer({cmd::OkButton, {{1008, "two"}, {1009, "-3"}}});
    host.scriptModalAnswer({cmd::OkButton, {{1008, "2"}}});
    EXPECT_TRUE(dialog.edit());
    EXPECT_FLOAT_EQ(dialog.stepDays(), 2.0f);
    EXPECT_FLOAT_EQ(dialog.stepHours(), -3.0f);
    EXPECT_FALSE(dialogWith(1008).isFieldInvalid(1008));

    // The next edit shows the step afresh, under its own heading.
    host.scriptModalAnswer({cmd::CancelButton, {}});
    EXPECT_FALSE(dialog.edit());
    // The new edit puts back the "Time Step:" heading in place of the refusal form, with 2 days
    // shown as "  2".
    EXPECT_EQ(dialogWith(1008).readText(1003), "Time Step:");
    EXPECT_EQ(dialogWith(1008).readText(1008), "  2");
}

TEST_F(DialogTest, TimeLapseDialogCancelKeepsTheValues) {
    TimeLapseDialog dialog(host, "None");
    host.scriptModalAnswer({cmd::CancelButton, {{1010, "10"}}});
    // Cancel ignores the typed 10 minutes, so the minute step stays at its start value of 1.
    EXPECT_FALSE(dialog.edit());
    EXPECT_FLOAT_EQ(dialog.stepMinutes(), 1.0f);
}

TEST_F(DialogTest, TimeLapseDialogButtonsAreCancelAndDefaultGo) {
    const auto controls = TimeLapseDialog::controls();
    // Indexes 10 and 11 are the last two controls; Go is the default button, placed to the right
    // of Cancel.
    ASSERT_EQ(controls.size(), 12u);
    EXPECT_EQ(controls[0].label, "Time Step:");
    EXPECT_EQ(controls[10].id, cmd::CancelButton);
    EXPECT_EQ(controls[10].label, " Cancel ");
    EXPECT_EQ(controls[10].belowId, 1005);
    EXPECT_EQ(controls[11].id, cmd::OkButton);
    EXPECT_EQ(controls[11].label, " Go ");
    EXPECT_EQ(controls[11].rightOfId, cmd::CancelButton);
    EXPECT_EQ(controls[11].attributes, AttrDefaultButton);
}

// ---- ProgressDialog ----

TEST_F(DialogTest, ProgressDialogStartShowsMessageAndLoadingCaption) {
    ProgressDialog progress(host, window, "None");
    HeadlessDialog& dialog = dialogWith(ProgressDialog::kCancelId);
    // Before start the message entry holds "X".
    EXPECT_EQ(dialog.readText(ProgressDialog::kMessageId), "X");
    const int processedBefore = window.eventProcessingCount();
    progress.start("BS_catalog_cond.dat");
    EXPECT_TRUE(progress.isShown());
    EXPECT_EQ(dialog.caption(), "Loading...");
    EXPECT_EQ(dialog.readText(ProgressDialog::kMessageId), "BS_catalog_cond.dat");
    EXPECT_EQ(dialog.value(ProgressDialog::kBarId), 0);
    EXPECT_EQ(progress.isRunning(), 1);
    // Start runs one round of event processing, so the message and the zeroed bar are drawn before
    // loading begins.
    EXPECT_EQ(window.eventProcessingCount(), processedBefore + 1);
    progress.setCaption("Building...");
    EXPECT_EQ(dialog.caption(), "Building...");
}

TEST_F(DialogTest, ProgressDialogStartWhileShownKeepsTheMessage) {
    ProgressDialog progress(host, window, "None");
    progress.start("first");
    progress.setProgress(40);
    // A start while shown keeps the message "first" and shows the dialog no second time, and the
    // bar is read back as 0.
    progress.start("second");
    HeadlessDialog& dialog = dialogWith(ProgressDialog::kCancelId);
    EXPECT_EQ(dialog.readText(ProgressDialog::kMessageId), "first");
    EXPECT_EQ(dialog.value(ProgressDialog::kBarId), 0);
    EXPECT_EQ(dialog.showCount(), 1);
}

TEST_F(DialogTest, ProgressDialogCancelIsSeenAtTheNextReportAndLeavesTheDialogOpen) {
    ProgressDialog progress(host, window, "None");
    HeadlessDialog& dialog = dialogWith(ProgressDialog::kCancelId);
    progress.start("hip_main_cond.dat");
    progress.setProgress(30);
    // The user presses Cancel; the press waits in the queue until the next report.
    window.post([&dialog] { dialog.pressButton(ProgressDialog::kCancelId); });
    EXPECT_EQ(progress.isRunning(), 1);
    progress.setProgress(45);
    EXPECT_EQ(progress.isRunning(), 0);
    EXPECT_TRUE(progress.isShown());
    EXPECT_EQ(dialog.value(ProgressDialog::kBarId), 45);
    progress.close();
    EXPECT_FALSE(progress.isShown());
}

TEST_F(DialogTest, ProgressDialogBarStaysWithinZeroToHundred) {
    ProgressDialog progress(host, window, "None");
    progress.start("x");
    // Values are clamped to the bar's range: 250 shows as 100 and -5 as 0.
    progress.setProgress(250);
    EXPECT_EQ(dialogWith(ProgressDialog::kBarId).value(ProgressDialog::kBarId), 100);
    progress.setProgress(-5);
    EXPECT_EQ(dialogWith(ProgressDialog::kBarId).value(ProgressDialog::kBarId), 0);
}

TEST_F(DialogTest, ProgressDialogIsAProgressReporterForTheLoaders) {
    ProgressDialog progress(host, window, "None");
    // Used through the ProgressReporter base, the same interface that SilentProgress fills in for
    // tests without a dialog.
    ProgressReporter& reporter = progress;
    progress.start("x");
    reporter.setProgress(10);
    EXPECT_EQ(reporter.isRunning(), 1);
}

}  // namespace
}  // namespace astrivo
