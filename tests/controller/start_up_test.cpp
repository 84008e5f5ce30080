#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/command_ids.h"
#include "core/point_print.h"
#include "ui/image_size_dialog.h"
#include "ui/location_dialog.h"
#include "ui/time_lapse_dialog.h"
#include "window_rig.h"

namespace astrivo {
namespace {

using testing::WindowRig;

TEST(StartUp, WithTheShippedDataPlotsTheSouthernSkyNow) {
    WindowRig rig;
    SkyWindow& sky = rig.start();
    const SkyState& s = sky.state();

    EXPECT_TRUE(rig.window.notices().empty());
    EXPECT_EQ(rig.window.title(), "Bright Star");
    EXPECT_TRUE(rig.window.isPaneShown(Pane::GeoView));
    EXPECT_FALSE(rig.window.isPaneShown(Pane::SkyView));
    EXPECT_EQ(sky.catalog().stars.catalogueMode(), Catalogue::BrightStar);
    EXPECT_EQ(sky.catalog().stars.starCount(), 9110);
    EXPECT_GT(sky.catalog().references.constellationLineCount(), 0);

    char gmt[16], julian[32];
    std::snprintf(gmt, sizeof gmt, "%2d:%02d", static_cast<int>(s.hour),
                  static_cast<int>(s.minute));
    pointSnprintf(julian, sizeof julian, "%10.2f", s.julianDate);
    EXPECT_EQ(rig.window.readText(cmd::GmtEntry), gmt);
    EXPECT_EQ(rig.window.readText(cmd::JulianEntry), julian);
    EXPECT_GT(s.julianDate, 2460000.0);  // the first plot's date, not the 0 of before

    EXPECT_EQ(rig.screenPlots(), 1);
    EXPECT_GT(sky.plotted().starCount(), 100);
    EXPECT_EQ(rig.window.statusText().rfind("Stars Plotted:", 0), 0u);
    EXPECT_DOUBLE_EQ(s.centreAz, 180.0);
    EXPECT_DOUBLE_EQ(s.centreAlt, 45.0);
    EXPECT_FLOAT_EQ(s.viewAngle, 90.0f);
}

// The dialogs a menu item opens are titled after it, not with the main
// window's creation name "None".
TEST(StartUp, DialogsAreTitledAfterTheirMenuItems) {
    WindowRig rig;
    rig.start();
    struct Case {
        int control;  // a control of the dialog
        const char* title;
    };
    for (const Case& c : {Case{LocationDialog::kLatitudeId, "Set Location"},
                          Case{TimeLapseDialog::kDaysId, "Time Lapse"},
                          Case{ImageSizeDialog::kWidthId, "Export Image"}}) {
        const HeadlessDialog* dialog = rig.dialogs.dialogWithControl(c.control);
        ASSERT_NE(dialog, nullptr) << c.title;
        EXPECT_EQ(dialog->caption(), c.title);
    }
}

TEST(StartUp, WithoutTheBrightStarFileAsksForItAndPlotsWithoutStars) {
    WindowRig rig({"ConLines.dat", "ConNames.dat", "StarNames.dat"});
    SkyWindow& sky = rig.start();
    EXPECT_EQ(rig.window.notices(),
              (std::vector<std::string>{"File Not Found!\nBrowse to Location or Cancel",
                                        "No file name input."}));
    ASSERT_EQ(rig.window.fileRequests().size(), 1u);
    EXPECT_EQ(rig.window.fileRequests()[0].selection.caption, "Open file");
    EXPECT_EQ(sky.catalog().stars.catalogueMode(), Catalogue::None);
    EXPECT_EQ(rig.window.statusText().rfind("Stars Plotted:0", 0), 0u);
    EXPECT_EQ(rig.screenPlots(), 1);
    EXPECT_EQ(rig.window.title(), "None");
}

TEST(StartUp, WithoutStarNamesSaysSoAndPlots) {
    WindowRig rig({"BS_catalog_cond.dat", "ConLines.dat", "ConNames.dat"});
    SkyWindow& sky = rig.start();
    EXPECT_EQ(rig.window.notices(), std::vector<std::string>{"StarNames.dat Not Found!"});
    EXPECT_EQ(sky.catalog().references.starNameCount(), 0);
    EXPECT_EQ(rig.screenPlots(), 1);
}

TEST(StartUp, ABrightStarFileChosenInTheSelectionIsLoaded) {
    WindowRig rig(std::vector<std::string>{});
    std::filesystem::path elsewhere = rig.folder() / "elsewhere.dat";
    std::filesystem::copy_file(std::filesystem::path(ASTRIVO_DATADIR) / "BS_catalog_cond.dat",
                               elsewhere);
    rig.window.scriptFileChoice({elsewhere.string()});
    SkyWindow& sky = rig.start();
    EXPECT_EQ(sky.catalog().stars.starCount(), 9110);
    EXPECT_EQ(sky.catalog().files.fileName(FileName::BrightStarCondensed), elsewhere.string());
    EXPECT_EQ(rig.screenPlots(), 1);
}

bool endsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Writes the first `count` lines of the shipped condensed Bright Star file
// (line n is HR n) into the working folder, as a build of a small
// catalogue there does.
void writeSmallBrightStarFile(const std::filesystem::path& folder, int count) {
    std::ifstream shipped(std::filesystem::path(ASTRIVO_DATADIR) / "BS_catalog_cond.dat");
    std::ofstream small(folder / "BS_catalog_cond.dat");
    std::string line;
    for (int i = 0; i < count && std::getline(shipped, line); ++i) small << line << '\n';
}

// A ten-star catalogue built in the working folder is read in place of the
// shipped one: the status bar says so with the first plot, and keeps saying
// it when the same view is plotted again (the pane settling its size) until
// the user's first command.
TEST(StartUp, AWorkingFolderCatalogueInPlaceOfTheShippedOneIsSaid) {
    WindowRig rig(std::vector<std::string>{});
    writeSmallBrightStarFile(rig.folder(), 10);
    SkyWindow& sky = rig.start(nullptr, {ASTRIVO_DATADIR});

    EXPECT_TRUE(rig.window.notices().empty());
    EXPECT_EQ(sky.catalog().stars.starCount(), 10);
    EXPECT_EQ(rig.screenPlots(), 1);
    const std::string note = "   Stars from ./BS_catalog_cond.dat";
    EXPECT_EQ(rig.window.statusText().rfind("Stars Plotted:", 0), 0u);
    EXPECT_TRUE(endsWith(rig.window.statusText(), note)) << rig.window.statusText();

    sky.replot();
    EXPECT_TRUE(endsWith(rig.window.statusText(), note)) << rig.window.statusText();
    rig.window.issueCommand(cmd::CanvasHover, 0, ProgramCommand);
    sky.replot();
    EXPECT_TRUE(endsWith(rig.window.statusText(), note)) << rig.window.statusText();

    rig.window.issueCommand(cmd::Plot);
    EXPECT_EQ(rig.screenPlots(), 4);
    EXPECT_EQ(rig.window.statusText().rfind("Stars Plotted:", 0), 0u);
    EXPECT_EQ(rig.window.statusText().find(" from ./"), std::string::npos);
}

// Which of the files the start-up reads come from the working folder, each
// in place of a shipped one.
TEST(StartUp, SaysEveryStartUpFileTakenFromTheWorkingFolder) {
    struct Case {
        std::vector<std::string> inWorkingFolder;
        std::string note;
    };
    const Case cases[] = {
        {{"BS_catalog_cond.dat", "ConLines.dat", "ConNames.dat", "StarNames.dat"},
         "Stars from ./BS_catalog_cond.dat   Constellation lines from ./ConLines.dat   "
         "Constellation names from ./ConNames.dat   Star names from ./StarNames.dat"},
        {{"BS_catalog.dat", "ConNames.dat"},
         "Star colours and records from ./BS_catalog.dat   Constellation names from "
         "./ConNames.dat"},
        {{}, ""},
    };
    for (const Case& c : cases) {
        WindowRig rig(c.inWorkingFolder);
        SkyWindow& sky = rig.start(nullptr, {ASTRIVO_DATADIR});
        EXPECT_TRUE(rig.window.notices().empty());
        EXPECT_EQ(sky.catalog().stars.starCount(), 9110);
        const std::string& status = rig.window.statusText();
        EXPECT_EQ(status.rfind("Stars Plotted:", 0), 0u) << status;
        if (c.note.empty()) {
            EXPECT_EQ(status.find(" from ./"), std::string::npos) << status;
        } else {
            EXPECT_TRUE(endsWith(status, "   " + c.note)) << status;
        }
    }
}

// A catalogue file that holds no star is a notice naming it, whether it is
// read at start-up or loaded later.
TEST(StartUp, ACatalogueThatLoadsNoStarIsANoticeNamingTheFile) {
    namespace fs = std::filesystem;
    for (const char* content : {"", "not a star\n\nnor this\n"}) {
        WindowRig rig(std::vector<std::string>{});
        std::ofstream(rig.folder() / "BS_catalog_cond.dat") << content;
        std::ofstream(rig.folder() / "hip_main_cond.dat") << content;
        const std::string working = fs::current_path().string();
        SkyWindow& sky = rig.start(nullptr, {ASTRIVO_DATADIR});
        EXPECT_EQ(rig.window.notices(),
                  std::vector<std::string>{"No Stars in\n" + working + "/BS_catalog_cond.dat"});
        EXPECT_TRUE(endsWith(rig.window.statusText(), "   Stars from ./BS_catalog_cond.dat"));

        rig.window.issueCommand(cmd::LoadHipparcos);
        EXPECT_EQ(sky.catalog().stars.catalogueMode(), Catalogue::Hipparcos);
        ASSERT_EQ(rig.window.notices().size(), 2u);
        EXPECT_EQ(rig.window.notices()[1], "No Stars in\n" + working + "/hip_main_cond.dat");
    }
}

TEST(Shutdown, StopsTheTimeLapseTimer) {
    WindowRig rig;
    rig.dialogs.scriptModalAnswer({cmd::OkButton, {}});
    rig.start();
    rig.window.issueCommand(cmd::TimeLapse);
    ASSERT_FALSE(rig.window.timers().empty());
    EXPECT_TRUE(rig.window.timers()[0]->isRunning());
    rig.sky.reset();
    EXPECT_EQ(rig.window.tickTimers(), 0);
}

// Every plot is one step: the window readies the view (the Julian date of the
// calendar fields, the azimuth kept off zero), writes it to the toolbar once,
// then draws; the toolbar shows the values the plot used.
TEST(PlotStep, WritesTheToolbarOnceWithTheViewItPlots) {
    WindowRig rig;
    SkyWindow& sky = rig.start();
    sky.state().day = sky.state().day == 15 ? 16 : 15;
    sky.state().centreAz = 0.0;
    const double before = sky.state().julianDate;
    const int writes = rig.window.textWrites(cmd::JulianEntry);

    sky.replot();

    EXPECT_EQ(rig.window.textWrites(cmd::JulianEntry), writes + 1);
    EXPECT_NE(sky.state().julianDate, before);
    char julian[32];
    pointSnprintf(julian, sizeof julian, "%10.2f", sky.state().julianDate);
    EXPECT_EQ(rig.window.readText(cmd::JulianEntry), julian);
    EXPECT_DOUBLE_EQ(sky.state().centreAz, 0.01);
    EXPECT_EQ(rig.screenPlots(), 2);
}

}  // namespace
}  // namespace astrivo
