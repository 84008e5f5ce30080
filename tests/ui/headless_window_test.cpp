/*
 * Exercises HeadlessCommandWindow, an in-memory command window that records what would be shown:
 * check marks from skyWindowLayout, texts, pane visibility, notices, timers, exit requests and
 * file choices. Commands and callbacks posted to it wait in a queue until processPendingEvents
 * runs them, and timers fire only through tickTimers. Each test therefore drives events and time
 * by hand and reads the commands back through a RecordingSink attached in SetUp. File choices are
 * scripted ahead with scriptFileChoice. The last two tests check placeControls, which turns the
 * controls' placement fields into grid cells.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/command_ids.h"
#include "headless/headless_command_window.h"
#include "platform/control_grid.h"
#include "ui/location_dialog.h"
#include "ui/window_tables.h"

namespace astrivo {
namespace {

// Records every command it receives.
struct RecordingSink : CommandSink {
    // ids and types grow together, so index i of each belongs to the same command; the value
    // argument is dropped.
    std::vector<int> ids;
    std::vector<int> types;
    void handleCommand(int id, int /*value*/, int type) override {
        ids.push_back(id);
        types.push_back(type);
    }
};

// A fresh window and sink for each test. The sink is attached in SetUp, before any test posts a
// command.
class HeadlessWindowTest : public ::testing::Test {
  protected:
    // "None" becomes the starting title.
    HeadlessCommandWindow window{skyWindowLayout(), "None"};
    RecordingSink sink;
    void SetUp() override { window.setCommandSink(&sink); }
};

// The check marks come from the layout tables, so this list changes whenever an item's checked
// column does.
TEST_F(HeadlessWindowTest, StartsWithTheNameAsTitleAndTheTablesCheckMarks) {
    EXPECT_EQ(window.title(), "None");
    for (int id : {cmd::GeoView, cmd::AltAzGrid, cmd::ConLines, cmd::PlanetLabels, cmd::Target10Deg,
                   cmd::ColourNormal, cmd::StarBlobs, 159, cmd::Planets, cmd::EquinoxJ2000,
                   cmd::Topocentric}) {
        EXPECT_TRUE(window.isChecked(id)) << id;
    }
    for (int id : {cmd::SkyView, cmd::RaDecGrid, cmd::HideStatusBar, cmd::Extra}) {
        EXPECT_FALSE(window.isChecked(id)) << id;
    }
    window.setCheckMark(cmd::SkyView, true);
    window.setCheckMark(cmd::GeoView, false);
    EXPECT_TRUE(window.isChecked(cmd::SkyView));
    EXPECT_FALSE(window.isChecked(cmd::GeoView));
    window.setTitle("Bright Star");
    EXPECT_EQ(window.title(), "Bright Star");
}

// The status field starts as two blanks. A hidden pane still stores text set on it. An unknown id
// such as 4242 stores nothing and reads back as empty.
TEST_F(HeadlessWindowTest, SetTextReachesEveryPaneAndTheStatusField) {
    EXPECT_EQ(window.statusText(), "  ");
    window.setText(cmd::StatusField, "Press Plot to RePlot");
    EXPECT_EQ(window.statusText(), "Press Plot to RePlot");
    window.showPane(Pane::SkyView, false);
    window.setText(cmd::RotationEntry, "  15");  // a hidden pane takes it too
    EXPECT_EQ(window.readText(cmd::RotationEntry), "  15");
    window.setText(4242, "nowhere");
    EXPECT_EQ(window.readText(4242), "");
}

TEST_F(HeadlessWindowTest, PanesAreShownAndHidden) {
    EXPECT_TRUE(window.isPaneShown(Pane::SkyView));
    EXPECT_TRUE(window.isPaneShown(Pane::GeoView));
    EXPECT_TRUE(window.isPaneShown(Pane::StatusBar));
    window.showPane(Pane::SkyView, false);
    window.showPane(Pane::StatusBar, false);
    EXPECT_FALSE(window.isPaneShown(Pane::SkyView));
    EXPECT_TRUE(window.isPaneShown(Pane::GeoView));
    EXPECT_FALSE(window.isPaneShown(Pane::StatusBar));
}

// postCommand only queues. The second processPendingEvents finds the queue empty, so the sink
// still holds one id.
TEST_F(HeadlessWindowTest, PostedCommandsRunAtTheNextEventProcessing) {
    window.postCommand(cmd::StopTimeLapse);
    EXPECT_TRUE(sink.ids.empty());
    window.processPendingEvents();
    EXPECT_EQ(sink.ids, std::vector<int>{cmd::StopTimeLapse});
    window.processPendingEvents();
    EXPECT_EQ(sink.ids.size(), 1u);
}

// The callback posts itself again. Each processPendingEvents runs only what was queued before it
// began, so two calls give 2 runs instead of looping forever.
TEST_F(HeadlessWindowTest, AnEventThatPostsAnotherDoesNotRunItInTheSameCall) {
    int runs = 0;
    // Captured by reference so that the lambda can post its own std::function; again lives until
    // the end of the test.
    std::function<void()> again = [&] {
        ++runs;
        window.post(again);
    };
    window.post(again);
    window.processPendingEvents();
    window.processPendingEvents();
    EXPECT_EQ(runs, 2);
}

// Each notice is stored whole, embedded newline included, in the order it came.
TEST_F(HeadlessWindowTest, NoticesAreRecordedInOrder) {
    window.notice("File Not Found!\nBrowse to Location or Cancel");
    window.notice("No file name input.");
    EXPECT_EQ(window.notices(),
              (std::vector<std::string>{"File Not Found!\nBrowse to Location or Cancel",
                                        "No file name input."}));
}

// tickTimers returns how many running timers it ticked: 0 before start and after stop, 1 while
// running. Each tick delivers TimeLapseTick with type TimerCommand. A negative period leaves the
// timer stopped. Destroying the timer removes it from window.timers().
TEST_F(HeadlessWindowTest, TimerTicksDeliverTheTickCommandWhileRunning) {
    std::unique_ptr<Timer> timer = window.createTimer();
    EXPECT_FALSE(timer->isRunning());
    EXPECT_EQ(window.tickTimers(), 0);
    timer->start(2200);
    EXPECT_TRUE(timer->isRunning());
    EXPECT_EQ(window.timers().front()->periodMs(), 2200);
    EXPECT_EQ(window.tickTimers(), 1);
    EXPECT_EQ(window.tickTimers(), 1);  // repeats until stopped
    EXPECT_EQ(sink.ids, (std::vector<int>{cmd::TimeLapseTick, cmd::TimeLapseTick}));
    EXPECT_EQ(sink.types.front(), TimerCommand);
    timer->stop();
    timer->stop();  // stopping a stopped timer does nothing
    EXPECT_EQ(window.tickTimers(), 0);
    timer->start(-800);
    EXPECT_FALSE(timer->isRunning());
    timer.reset();
    EXPECT_TRUE(window.timers().empty());
}

TEST_F(HeadlessWindowTest, ExitIsRecorded) {
    window.exitApplication();
    EXPECT_EQ(window.exitRequests(), 1);
}

// Uses real files, because opening checks whether the chosen path exists and is a file.
class FileSelectionTest : public HeadlessWindowTest {
  protected:
    // One folder per process: the tests run side by side.
    std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                   ("astrivo_shell_files_" + std::to_string(::getpid()));
    // Matches the name the selection starts with.
    std::filesystem::path existing = folder / "BS_catalog_cond.dat";
    // The test reads these fields back as caption, filters, filterIndex and name.
    FileSelection selection{"Open file", {"*.dat", "*"}, 0, "BS_catalog_cond.dat", {}};

    void SetUp() override {
        HeadlessWindowTest::SetUp();
        std::filesystem::create_directories(folder);
        // Only the file's existence matters to these tests, not its contents.
        std::ofstream(existing) << "1 0 0 5\n";
    }
    // Removes the whole folder, so nothing written by one test is seen by the next.
    void TearDown() override { std::filesystem::remove_all(folder); }
};

// With nothing scripted the dialog counts as cancelled. The request is still recorded with its
// caption, filters and save flag, and the name is left as it was.
TEST_F(FileSelectionTest, UnscriptedSelectionIsCancelled) {
    EXPECT_FALSE(window.chooseFileToOpen(selection));
    EXPECT_EQ(selection.name, "BS_catalog_cond.dat");
    ASSERT_EQ(window.fileRequests().size(), 1u);
    EXPECT_FALSE(window.fileRequests()[0].save);
    EXPECT_EQ(window.fileRequests()[0].selection.caption, "Open file");
    EXPECT_EQ(window.fileRequests()[0].selection.filters, (std::vector<std::string>{"*.dat", "*"}));
}

// The second field of the scripted choice becomes filterIndex. The next request shows 1, because
// the same selection is passed in again.
TEST_F(FileSelectionTest, OpenTakesAnExistingFileAndRemembersTheFilter) {
    window.scriptFileChoice({existing.string(), 1});
    EXPECT_TRUE(window.chooseFileToOpen(selection));
    EXPECT_EQ(selection.name, existing.string());
    EXPECT_EQ(selection.filterIndex, 1);
    // The call site passes its selection again: the filter comes up as last chosen.
    window.scriptFileChoice({std::nullopt, -1});
    EXPECT_FALSE(window.chooseFileToOpen(selection));
    EXPECT_EQ(window.fileRequests()[1].selection.filterIndex, 1);
}

// A missing path and a folder are both refused; the name stays at its starting value.
TEST_F(FileSelectionTest, OpenRefusesAMissingFileOrAFolder) {
    window.scriptFileChoice({(folder / "missing.dat").string(), -1});
    window.scriptFileChoice({folder.string(), -1});
    EXPECT_FALSE(window.chooseFileToOpen(selection));
    EXPECT_FALSE(window.chooseFileToOpen(selection));
    EXPECT_EQ(selection.name, "BS_catalog_cond.dat");
}

// A new path is taken without asking. An existing path depends on setOverwriteConfirmed: when
// refused, the name keeps the earlier new.dat; when confirmed, the name becomes the existing file.
TEST_F(FileSelectionTest, SaveAsksBeforeOverwriting) {
    window.scriptFileChoice({(folder / "new.dat").string(), -1});
    EXPECT_TRUE(window.chooseFileToSave(selection));
    EXPECT_TRUE(window.fileRequests().back().save);
    window.setOverwriteConfirmed(false);
    window.scriptFileChoice({existing.string(), -1});
    EXPECT_FALSE(window.chooseFileToSave(selection));
    EXPECT_EQ(selection.name, (folder / "new.dat").string());
    window.setOverwriteConfirmed(true);
    window.scriptFileChoice({existing.string(), -1});
    EXPECT_TRUE(window.chooseFileToSave(selection));
    EXPECT_EQ(selection.name, existing.string());
}

// The nine cells, taken in order, fill row 0 with one control, rows 1 and 2 with three each, and
// row 3 with two.
TEST(ControlGrid, PlacesTheLocationDialogByRightOfAndBelow) {
    const auto cells = placeControls(LocationDialog::controls());
    const GridCell expected[] = {{0, 0}, {1, 0}, {1, 1}, {1, 2}, {2, 0},
                                 {2, 1}, {2, 2}, {3, 0}, {3, 1}};
    ASSERT_EQ(cells.size(), std::size(expected));
    for (std::size_t i = 0; i < cells.size(); ++i) {
        EXPECT_EQ(cells[i].row, expected[i].row) << i;
        EXPECT_EQ(cells[i].column, expected[i].column) << i;
    }
}

// Control a carries id 2, which belongs to the control after it, and still lands at row 0, column
// 0. Control b carries 99, an id no control has, and lands at row 1, column 0.
TEST(ControlGrid, UnknownOrLaterIdsCountAsTheFirstRowAndColumn) {
    const CommandObject controls[] = {
        {ControlKind::Label, 1, 0, "a", 0, 0, 1, 0, 2, 2, 0, {}},  // refers to a later control
        {ControlKind::Label, 2, 0, "b", 0, 0, 1, 0, 99, 1, 0, {}},
    };
    // One cell per control, in the controls' order.
    const auto cells = placeControls(controls);
    EXPECT_EQ(cells[0].row, 0);
    EXPECT_EQ(cells[0].column, 0);
    EXPECT_EQ(cells[1].row, 1);
    EXPECT_EQ(cells[1].column, 0);
}

}  // namespace
}  // namespace astrivo
