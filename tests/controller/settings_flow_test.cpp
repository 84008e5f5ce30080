/*
 * Drives the window's settings commands end to end through a WindowRig. The save and load helpers
 * script the file dialog's answer with scriptFileChoice and then issue the menu command. Each test
 * then checks the notices, the lines written, the sky window's state and the stored settings file
 * name. A saved file is 36 lines: a header, 25 values, 9 stored file names and the settings file's
 * own path, and valuesWith builds the first 26 of these for files written by hand. A refused load
 * leaves the view and the stored name as they were, and any load, refused or taken, replots once,
 * as a cancelled load does while a cancelled save does not.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "core/command_ids.h"
#include "run_unprivileged.h"
#include "sky/angle_text.h"
#include "support/failing_read.h"
#include "window_rig.h"

namespace astrivo {
namespace {

namespace fs = std::filesystem;
using testing::WindowRig;

// Reads in binary mode, so no newline translation happens and each line is exactly what was
// written, without its '\n'; a file that cannot be opened gives an empty vector, because the first
// getline fails.
std::vector<std::string> fileLines(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<std::string> out;
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

void writeText(const fs::path& path, const std::string& text) {
    // The ofstream is a temporary that is destroyed at the end of the statement, so the text is
    // flushed and the file closed before any later read.
    std::ofstream(path, std::ios::binary) << text;
}

// Saves the window's view to `path` through "&Save Settings".
void save(WindowRig& rig, const fs::path& path) {
    // The scripted choice must come before the command: it is the answer the next file dialog
    // gets, and with no scripted choice the dialog counts as cancelled.
    rig.window.scriptFileChoice({path.string()});
    rig.window.issueCommand(cmd::SaveSettings);
}

// Loads `path` through "&Open Settings".
void load(WindowRig& rig, const fs::path& path) {
    rig.window.scriptFileChoice({path.string()});
    rig.window.issueCommand(cmd::OpenSettings);
}

// Gives every value a settings file holds a value unlike its default, in
// SkyView, whose plot leaves the centre as it is.
void setSkyView(WindowRig& rig) {
    // SkyView is selected before the fields are set, so the values below are the ones a save of
    // SkyView writes; 29 February 2000 is a real leap day, so it passes range checks.
    rig.window.issueCommand(cmd::SkyView);
    SkyState& s = rig.sky->state();
    s.latitude = -33.9f;
    s.longitude = 151.2f;
    s.colourScheme = ColourScheme::RedOnBlack;
    s.showConLines = 0;
    s.showLegend = 1;
    s.showAltAzGrid = 0;
    s.showTarget = 1;
    s.showConNames = 1;
    s.showStarNames = 1;
    s.centreRaHours = 5.0f;
    s.centreRaMinutes = 34.5f;
    s.centreDec = -22.25f;
    s.rotation = 12.5f;
    s.viewAngle = 40.0f;
    s.magLimit = 5.0f;
    s.day = 29;
    s.month = 2;
    s.year = 2000;
    s.hour = 23.0;
    s.centreAlt = 12.345678;
    s.centreAz = 271.5;
    s.minute = 59.987654;
}

TEST(SettingsFlow, SavingWritesTheViewAndTheFileNamesAndKeepsTheChosenName) {
    WindowRig rig;
    SkyWindow& sky = rig.start();
    const fs::path file = rig.folder() / "view.sky";
    save(rig, file);

    EXPECT_TRUE(rig.window.notices().empty());
    ASSERT_EQ(rig.window.fileRequests().size(), 1u);
    const FileRequest& request = rig.window.fileRequests()[0];
    EXPECT_TRUE(request.save);
    EXPECT_EQ(request.selection.caption, "Save Settings");
    EXPECT_EQ(request.selection.filters, (std::vector<std::string>{"*.sky", "*"}));
    EXPECT_EQ(request.selection.defaultEnding, "sky");
    // The name proposed in the dialog is Sky1.sky in the rig's folder, not the path that is
    // finally chosen.
    EXPECT_EQ(request.selection.name, (rig.folder() / "Sky1.sky").string());

    const std::vector<std::string> lines = fileLines(file);
    // 36 lines: the header, 25 values, 9 file names and the settings path.
    ASSERT_EQ(lines.size(), 36u);
    EXPECT_EQ(lines[0], "ZaraDevoSettings");
    EXPECT_EQ(lines[1], "42.330002");
    EXPECT_EQ(lines[2], "-83.049202");
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(lines[26 + i], sky.catalog().files.fileName(static_cast<FileName>(i)))
            << "line " << 27 + i;
    }
    EXPECT_EQ(lines[35], file.string());
    // After a save, the stored settings name becomes the path that was written.
    EXPECT_EQ(sky.catalog().files.fileName(FileName::Settings), file.string());
    // The status bar names the file written.
    EXPECT_EQ(rig.window.statusText(), "Wrote " + file.string());
}

// A name chosen without an ending gets ".sky"; one with an ending (any) is
// kept, and a dot in a folder's name is no ending of the file's.
TEST(SettingsFlow, ANameWithoutAnEndingGetsTheSettingsEnding) {
    WindowRig rig;
    SkyWindow& sky = rig.start();
    // The folder "a.b" must exist so the second case can save into a folder whose name has a dot.
    fs::create_directories(rig.folder() / "a.b");
    struct Case {
        std::string chosen;
        std::string written;
    };
    const Case cases[] = {{"view", "view.sky"},
                          {"a.b/view", "a.b/view.sky"},
                          {"view.txt", "view.txt"},
                          {"other.sky", "other.sky"}};
    // All cases share one rig, so each save replaces the stored name that the one before it set.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chosen);
        save(rig, rig.folder() / c.chosen);
        EXPECT_TRUE(rig.window.notices().empty());
        EXPECT_EQ(fileLines(rig.folder() / c.written).at(0), "ZaraDevoSettings");
        EXPECT_EQ(sky.catalog().files.fileName(FileName::Settings),
                  (rig.folder() / c.written).string());
    }
    // Neither a bare "view" nor "view.txt.sky" may appear: the ending was added only where it was
    // missing, and never twice.
    EXPECT_FALSE(fs::exists(rig.folder() / "view"));
    EXPECT_FALSE(fs::exists(rig.folder() / "view.txt.sky"));
}

TEST(SettingsFlow, AFolderThatTakesNoNewFileIsNamedInTheNotice) {
    WindowRig rig;
    rig.start();
    // The folder is open to all for reading only; a file not yet made there
    // cannot be saved.
    const testing::FolderOpenToAll open("astrivo_settings_flow_open");
    const fs::path file = open.path() / "new.sky";
    // Going by the messages below, a result of 2 means the block could not run unprivileged, and 0
    // means the lambda found the expected notice.
    const int result = testing::runUnprivileged([&] {
        save(rig, file);
        return !rig.window.notices().empty() &&
               rig.window.notices().back() == "Cannot Write in the Folder\n" + open.path().string();
    });
    ASSERT_NE(result, 2) << "could not run as an unprivileged user";
    EXPECT_EQ(result, 0) << "the notice did not name the folder";
}

// A link another user planted in a shared folder is not followed: the
// notice says so and names the file chosen; the file the link names stays.
TEST(SettingsFlow, ALinkPlantedInASharedFolderIsRefusedWithANotice) {
    // A link owned by another user can only be made with lchown as root, so other users skip this
    // test.
    if (::geteuid() != 0) GTEST_SKIP() << "SKIPPED LOUDLY: links of another user need root";
    WindowRig rig;
    SkyWindow& sky = rig.start();
    const std::string stored = sky.catalog().files.fileName(FileName::Settings);
    const testing::FolderOpenToAll shared("astrivo_settings_flow_shared");
    // Gives the folder the sticky bit plus read, write and search for everyone.
    fs::permissions(shared.path(), fs::perms(01777));
    const fs::path target = rig.folder() / "precious.txt";
    writeText(target, "precious\n");
    const fs::path link = shared.path() / "view.sky";
    // The link sits in the shared folder and names a file in the rig's own folder.
    fs::create_symlink(target, link);
    // lchown changes the owner of the link itself, not of the file it names.
    ASSERT_EQ(::lchown(link.c_str(), 65534, 65534), 0);
    save(rig, link);
    EXPECT_EQ(rig.window.notices(),
              std::vector<std::string>{
                  "A Link Made by Another User in a Shared Folder Was Not Followed:\n" +
                  link.string() + "\nNothing Was Written"});
    // The target still holds only its own line, so nothing was written through the link.
    EXPECT_EQ(fileLines(target), std::vector<std::string>{"precious"});
    EXPECT_EQ(sky.catalog().files.fileName(FileName::Settings), stored);
}

TEST(SettingsFlow, SavingThenLoadingBringsTheViewBack) {
    WindowRig rig;
    SkyWindow& sky = rig.start();
    setSkyView(rig);
    // The copy is taken before the save, so every field can be compared after a full reset.
    const SkyState saved = sky.state();
    const fs::path file = rig.folder() / "round.sky";
    save(rig, file);

    rig.window.issueCommand(cmd::GeoView);
    // Switching to GeoView and resetting to a default SkyState makes the load the only source of
    // any field that matches afterwards.
    sky.state() = SkyState{};
    load(rig, file);

    const SkyState& s = sky.state();
    EXPECT_TRUE(rig.window.notices().empty());
    // The Red on Black view brings the window's night palette with it.
    EXPECT_TRUE(rig.window.hasNightPalette());
    EXPECT_FLOAT_EQ(s.latitude, saved.latitude);
    EXPECT_FLOAT_EQ(s.longitude, saved.longitude);
    EXPECT_EQ(s.viewMode, ViewMode::Sky);
    EXPECT_EQ(s.colourScheme, saved.colourScheme);
    EXPECT_EQ(s.showConLines, saved.showConLines);
    EXPECT_EQ(s.showLegend, saved.showLegend);
    EXPECT_EQ(s.showRaDecGrid, saved.showRaDecGrid);
    EXPECT_EQ(s.showAltAzGrid, saved.showAltAzGrid);
    EXPECT_EQ(s.reservedFlag, saved.reservedFlag);
    EXPECT_EQ(s.showTarget, saved.showTarget);
    EXPECT_EQ(s.showConNames, saved.showConNames);
    EXPECT_EQ(s.showStarNames, saved.showStarNames);
    EXPECT_FLOAT_EQ(s.centreRaHours, saved.centreRaHours);
    EXPECT_FLOAT_EQ(s.centreRaMinutes, saved.centreRaMinutes);
    EXPECT_FLOAT_EQ(s.centreDec, saved.centreDec);
    EXPECT_FLOAT_EQ(s.rotation, saved.rotation);
    EXPECT_FLOAT_EQ(s.viewAngle, saved.viewAngle);
    EXPECT_FLOAT_EQ(s.magLimit, saved.magLimit);
    EXPECT_EQ(s.day, saved.day);
    EXPECT_EQ(s.month, saved.month);
    EXPECT_EQ(s.year, saved.year);
    // The doubles of lines 23 to 26 come back through single precision.
    EXPECT_FLOAT_EQ(static_cast<float>(s.hour), static_cast<float>(saved.hour));
    EXPECT_FLOAT_EQ(static_cast<float>(s.centreAlt), static_cast<float>(saved.centreAlt));
    EXPECT_FLOAT_EQ(static_cast<float>(s.centreAz), static_cast<float>(saved.centreAz));
    EXPECT_FLOAT_EQ(static_cast<float>(s.minute), static_cast<float>(saved.minute));
    EXPECT_EQ(sky.catalog().files.fileName(FileName::Settings), file.string());
}

TEST(SettingsFlow, ASkyViewFileLoadedInGeoViewKeepsThePaneAndCheckMarksAndPlotsSkyView) {
    WindowRig rig;
    SkyWindow& sky = rig.start();
    setSkyView(rig);
    const fs::path file = rig.folder() / "sky.sky";
    save(rig, file);
    rig.window.issueCommand(cmd::GeoView);
    const std::string altitude = rig.window.readText(cmd::AltitudeEntry);
    const std::string gmt = rig.window.readText(cmd::GmtEntry);
    // The Julian date is kept, so a recomputation by the plot after the load would show.
    const double julianDate = sky.state().julianDate;
    const int plots = rig.screenPlots();

    load(rig, file);

    EXPECT_EQ(sky.state().viewMode, ViewMode::Sky);
    EXPECT_TRUE(rig.window.isPaneShown(Pane::GeoView));
    EXPECT_FALSE(rig.window.isPaneShown(Pane::SkyView));
    EXPECT_TRUE(rig.window.isChecked(cmd::GeoView));
    EXPECT_FALSE(rig.window.isChecked(cmd::SkyView));
    // The GeoView pane keeps its old texts; the SkyView pane shows the file's centre.
    EXPECT_EQ(rig.window.readText(cmd::AltitudeEntry), altitude);
    EXPECT_EQ(rig.window.readText(cmd::GmtEntry), gmt);
    // The centre of 5 h 34.5 m is 5 × 15 + 34.5 × 0.25 = 83.625 degrees.
    EXPECT_EQ(rig.window.readText(cmd::RaEntry), formatHours(5.0 * 15 + 34.5 * 0.25));
    // The plot that followed was a SkyView plot: the file's centre stands,
    // the Julian date is not recomputed, and the summary has no Alt/Az.
    EXPECT_EQ(rig.screenPlots(), plots + 1);
    EXPECT_FLOAT_EQ(sky.state().centreRaHours, 5.0f);
    EXPECT_FLOAT_EQ(sky.state().centreDec, -22.25f);
    EXPECT_EQ(sky.state().julianDate, julianDate);
    EXPECT_EQ(sky.infoBox().infoText().find("Alt="), std::string::npos);
}

TEST(SettingsFlow, ACancelledSaveSaysSoAndChangesNothing) {
    WindowRig rig;
    SkyWindow& sky = rig.start();
    const std::string stored = sky.catalog().files.fileName(FileName::Settings);
    const int plots = rig.screenPlots();
    // Nothing was scripted, so the save dialog returns no name.
    rig.window.issueCommand(cmd::SaveSettings);  // no scripted choice: cancelled
    EXPECT_EQ(rig.window.notices(), std::vector<std::string>{"No file name input."});
    EXPECT_EQ(sky.catalog().files.fileName(FileName::Settings), stored);
    EXPECT_EQ(rig.screenPlots(), plots);
    // The default name was never written to disk.
    EXPECT_FALSE(fs::exists(stored));
}

TEST(SettingsFlow, ACancelledLoadSaysSoRewritesTheToolbarAndReplots) {
    WindowRig rig;
    SkyWindow& sky = rig.start();
    const std::string altitude = rig.window.readText(cmd::AltitudeEntry);
    // The typed text lets the test see that the cancelled load rewrote the toolbar from the state.
    rig.window.type(cmd::AltitudeEntry, "typed");
    const int plots = rig.screenPlots();
    rig.window.issueCommand(cmd::OpenSettings);
    EXPECT_EQ(rig.window.notices(), std::vector<std::string>{"No file name input."});
    EXPECT_EQ(rig.window.readText(cmd::AltitudeEntry), altitude);
    // A cancelled load still replots once.
    EXPECT_EQ(rig.screenPlots(), plots + 1);
    EXPECT_EQ(sky.catalog().files.fileName(FileName::Settings),
              (rig.folder() / "Sky1.sky").string());
}

TEST(SettingsFlow, AFailedLoadRewritesTheToolbarEvenWithoutAPlot) {
    // After a slow plot the command's autoReplot draws nothing, so only
    // the load itself can have rewritten the entry.
    WindowRig rig({"ConLines.dat", "ConNames.dat", "StarNames.dat"});
    // Every plot reports taking one second, the slow case named in the comment above.
    rig.reportPlotsTaking(std::chrono::seconds(1));
    rig.start();
    rig.window.type(cmd::AltitudeEntry, "typed");
    rig.window.issueCommand(cmd::OpenSettings);
    // 45.00 is the start-up altitude.
    EXPECT_EQ(rig.window.readText(cmd::AltitudeEntry), " 45.00");
    EXPECT_EQ(rig.window.statusText(), "Press Plot to RePlot");
}

TEST(SettingsFlow, AReadErrorSaysSoAndKeepsTheViewAndTheFileName) {
    WindowRig rig;
    SkyWindow& sky = rig.start();
    const fs::path file = rig.folder() / "failing.sky";
    setSkyView(rig);
    save(rig, file);
    rig.window.issueCommand(cmd::GeoView);
    const SkyState before = sky.state();
    const std::string stored = sky.catalog().files.fileName(FileName::Settings);
    // The first read fails, or the one that would find the end of the file.
    for (int failFrom : {1, 2}) {
        const std::size_t notices = rig.window.notices().size();
        testing::ReadSeam seam(failFrom);
        load(rig, file);
        ASSERT_EQ(rig.window.notices().size(), notices + 1) << failFrom;
        EXPECT_EQ(rig.window.notices().back(),
                  "Read Error in\n" + file.string() + "\nNothing Was Replaced");
        // The failed load keeps GeoView even though the file holds a SkyView.
        EXPECT_EQ(sky.state().viewMode, ViewMode::Geo);
        EXPECT_FLOAT_EQ(sky.state().latitude, before.latitude);
        EXPECT_EQ(sky.state().year, before.year);
        EXPECT_DOUBLE_EQ(sky.state().minute, before.minute);
        EXPECT_EQ(sky.catalog().files.fileName(FileName::Settings), stored);
    }
}

TEST(SettingsFlow, AnUnwritableTargetSaysNoSuchFile) {
    WindowRig rig;
    SkyWindow& sky = rig.start();
    const std::string stored = sky.catalog().files.fileName(FileName::Settings);
    writeText(rig.folder() / "plain.txt", "a file, not a folder\n");
    // The target path runs through a regular file, so the save cannot create it.
    save(rig, rig.folder() / "plain.txt" / "view.sky");
    EXPECT_EQ(rig.window.notices(), std::vector<std::string>{"No Such File!"});
    EXPECT_EQ(sky.catalog().files.fileName(FileName::Settings), stored);
    // rfind from position 0 checks for a prefix: the status bar must not start with "Wrote".
    EXPECT_EQ(rig.window.statusText().rfind("Wrote", 0), std::string::npos);
}

struct HostileCase {
    const char* name;
    std::string content;
    // An empty notice means the load should take the file.
    std::string notice;  // before the file's name; none when the file is taken
};

class SettingsFlowHostile : public ::testing::TestWithParam<HostileCase> {};

// A short file gives what it holds; a file that is no settings file or holds
// a value out of range is refused with a notice that names it, the view and
// the stored name staying as they were. Either way the window replots.
TEST_P(SettingsFlowHostile, TakesAShortFileAndRefusesOthersNamingThem) {
    WindowRig rig;
    SkyWindow& sky = rig.start();
    const fs::path file = rig.folder() / "hostile.sky";
    writeText(file, GetParam().content);
    const int plots = rig.screenPlots();
    const SkyState before = sky.state();
    const std::string stored = sky.catalog().files.fileName(FileName::Settings);
    load(rig, file);
    // Only a taken file moves the stored name to the loaded path.
    if (GetParam().notice.empty()) {
        EXPECT_TRUE(rig.window.notices().empty());
        EXPECT_EQ(sky.catalog().files.fileName(FileName::Settings), file.string());
    } else {
        ASSERT_EQ(rig.window.notices().size(), 1u);
        // Checks the notice starts with the given text, then the file's path, then a newline.
        EXPECT_EQ(rig.window.notices().back().rfind(GetParam().notice + file.string() + "\n", 0),
                  0u)
            << rig.window.notices().back();
        EXPECT_NE(rig.window.notices().back().find("\nNothing Was Replaced"), std::string::npos);
        EXPECT_EQ(sky.catalog().files.fileName(FileName::Settings), stored);
        EXPECT_FLOAT_EQ(sky.state().latitude, before.latitude);
        EXPECT_FLOAT_EQ(sky.state().longitude, before.longitude);
    }
    // In both branches the year, view mode and azimuth keep their start-up values: the short file
    // ends before those values, and refused files change nothing.
    EXPECT_EQ(sky.state().year, before.year);
    EXPECT_EQ(sky.state().viewMode, ViewMode::Geo);
    EXPECT_DOUBLE_EQ(sky.state().centreAz, 180.0);
    EXPECT_EQ(rig.screenPlots(), plots + 1);
}

// The 25 values of a good settings file with some of them replaced: the
// value's index (0 for the latitude on line 2) and its text.
std::string valuesWith(const std::vector<std::pair<std::size_t, std::string>>& replaced) {
    std::vector<std::string> values = {"42.33", "-83.05", "1",    "0",  "1",  "0",   "0", "1",  "0",
                                       "0",     "0",      "0",    "13", "0",  "55",  "0", "90", "7",
                                       "1",     "11",     "1999", "0",  "45", "180", "0"};
    // A later pair with the same index overwrites an earlier one.
    for (const auto& [index, value] : replaced) values[index] = value;
    std::string text = "ZaraDevoSettings\n";
    for (const std::string& v : values) text += v + "\n";
    return text;
}

// The lambda uses each case's name as the suffix of its test name.
INSTANTIATE_TEST_SUITE_P(
    Files, SettingsFlowHostile,
    ::testing::Values(
        HostileCase{"EndsAfterLine10", "ZaraDevoSettings\n42.33\n-83.05\n1\n0\n1\n0\n0\n1\n0\n",
                    ""},
        HostileCase{"Empty", "", "Not a Settings File:\n"},
        HostileCase{"HeaderOnly", "ZaraDevoSettings\n", "Not a Settings File:\n"},
        HostileCase{"Binary",
                    std::string("\x7f"
                                "ELF\x02\x01\x01\0\0\xff\xfe",
                                11),
                    "Not a Settings File:\n"},
        HostileCase{"LatitudeBeyondThePole", valuesWith({{0, "1e20"}}), "Value Out of Range in\n"},
        HostileCase{"YearBeyond9999", valuesWith({{20, "1000000000"}}), "Value Out of Range in\n"},
        HostileCase{"TheTwentyNinthOfFebruary1900",
                    valuesWith({{18, "29"}, {19, "2"}, {20, "1900"}}), "Value Out of Range in\n"},
        HostileCase{"TooLarge", valuesWith({}) + std::string(70000, 'x') + "\n",
                    "File Too Large for a Settings File:\n"}),
    [](const ::testing::TestParamInfo<HostileCase>& info) { return info.param.name; });

TEST(SettingsFlow, AValueOutOfRangeIsNamedInTheNotice) {
    WindowRig rig;
    rig.start();
    const fs::path file = rig.folder() / "wild.sky";
    writeText(file, valuesWith({{0, "1e20"}}));
    load(rig, file);
    // Beyond the file's path, the notice names the field, the text read and the allowed range.
    EXPECT_EQ(rig.window.notices(),
              std::vector<std::string>{"Value Out of Range in\n" + file.string() +
                                       "\nlatitude 1e20 is not within -90 to 90\nNothing Was "
                                       "Replaced"});
}

TEST(SettingsFlow, AFileNameLongerThanTheStoredNamesSeventyNineCharactersIsKeptWhole) {
    WindowRig rig;
    SkyWindow& sky = rig.start();
    // About 124 characters before the folder is added, well past 79.
    const fs::path file = rig.folder() / (std::string(120, 'n') + ".sky");
    ASSERT_GT(file.string().size(), 79u);
    save(rig, file);
    EXPECT_TRUE(rig.window.notices().empty());
    EXPECT_EQ(sky.catalog().files.fileName(FileName::Settings), file.string());
    // The path is written whole as the file's last line, and after the load it is stored
    // unchanged.
    EXPECT_EQ(fileLines(file).back(), file.string());
    load(rig, file);
    EXPECT_TRUE(rig.window.notices().empty());
    EXPECT_EQ(sky.catalog().files.fileName(FileName::Settings), file.string());
}

TEST(FileMenu, ExitAsksTheApplicationToExit) {
    WindowRig rig;
    rig.start();
    // Exit only records a request to leave the application.
    rig.window.issueCommand(cmd::Exit);
    EXPECT_EQ(rig.window.exitRequests(), 1);
}

}  // namespace
}  // namespace astrivo
