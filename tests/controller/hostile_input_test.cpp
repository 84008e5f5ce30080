// Hostile files met by the sky window on the headless window system: a
// folder, a named pipe or an unreadable file where a data file should be
// gives a notice, never a crash or a hang; a settings file of 10,000 lines
// or of values beyond any sensible range loads and plots.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "controller/settings_file.h"
#include "core/command_ids.h"
#include "run_unprivileged.h"
#include "window_rig.h"

namespace astrivo {
namespace {

namespace fs = std::filesystem;
using testing::runUnprivileged;
using testing::WindowRig;

const std::vector<std::string> kAllDataFiles = {"BS_catalog_cond.dat", "ConLines.dat",
                                                "ConNames.dat", "StarNames.dat"};

void writeText(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

std::vector<std::string> without(const std::string& name) {
    std::vector<std::string> files;
    for (const std::string& file : kAllDataFiles) {
        if (file != name) files.push_back(file);
    }
    return files;
}

// What stands where a data file should be.
enum class Stand { Folder, NamedPipe };

void putInPlace(const fs::path& path, Stand stand) {
    if (stand == Stand::Folder) {
        fs::create_directory(path);
    } else {
        ASSERT_EQ(::mkfifo(path.c_str(), 0666), 0);
    }
}

struct ReferenceCase {
    const char* name;
    const char* file;
    Stand stand;
};

class NotAReferenceFile : public ::testing::TestWithParam<ReferenceCase> {};

TEST_P(NotAReferenceFile, IsReportedAsNotFoundAndTheSkyIsPlotted) {
    const ReferenceCase& c = GetParam();
    WindowRig rig(without(c.file));
    putInPlace(rig.folder() / c.file, c.stand);
    // Nobody writes to a pipe: waiting for a writer would hang the start-up.
    ::alarm(60);
    rig.start();
    ::alarm(0);
    EXPECT_EQ(rig.window.notices(), std::vector<std::string>{std::string(c.file) + " Not Found!"});
    EXPECT_EQ(rig.screenPlots(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Files, NotAReferenceFile,
    ::testing::Values(ReferenceCase{"LinesFolder", "ConLines.dat", Stand::Folder},
                      ReferenceCase{"NamesFolder", "ConNames.dat", Stand::Folder},
                      ReferenceCase{"StarNamesFolder", "StarNames.dat", Stand::Folder},
                      ReferenceCase{"LinesPipe", "ConLines.dat", Stand::NamedPipe},
                      ReferenceCase{"NamesPipe", "ConNames.dat", Stand::NamedPipe},
                      ReferenceCase{"StarNamesPipe", "StarNames.dat", Stand::NamedPipe}),
    [](const auto& info) { return std::string(info.param.name); });

class NotACatalogue : public ::testing::TestWithParam<Stand> {};

TEST_P(NotACatalogue, AsksForAnotherAndAFolderChosenThereIsRefused) {
    WindowRig rig(without("BS_catalog_cond.dat"));
    putInPlace(rig.folder() / "BS_catalog_cond.dat", GetParam());
    fs::create_directory(rig.folder() / "chosen.dat");
    rig.window.scriptFileChoice({(rig.folder() / "chosen.dat").string()});
    ::alarm(60);
    SkyWindow& sky = rig.start();
    ::alarm(0);
    EXPECT_EQ(rig.window.notices(),
              (std::vector<std::string>{"File Not Found!\nBrowse to Location or Cancel",
                                        "No file name input."}));
    EXPECT_EQ(sky.catalog().stars.catalogueMode(), Catalogue::None);
}

INSTANTIATE_TEST_SUITE_P(Stands, NotACatalogue, ::testing::Values(Stand::Folder, Stand::NamedPipe));

TEST(UnreadableFiles, GiveNoticesAndLeaveTheCondensedFileAlone) {
    WindowRig rig;
    const fs::path& folder = rig.folder();
    writeText(folder / "view.sky", "ZaraDevoSettings\n1\n2\n");
    writeText(folder / "BS_catalog.dat", std::string(197, ' ') + "\n");
    writeText(folder / "out.dat", "old\n");
    for (const char* name :
         {"BS_catalog_cond.dat", "StarNames.dat", "view.sky", "BS_catalog.dat"}) {
        fs::permissions(folder / name, fs::perms::none);
    }
    fs::permissions(folder / "out.dat", fs::perms::all);
    // Run as root, the files would be readable all the same.
    const int result = runUnprivileged([&] {
        rig.start();
        rig.window.scriptFileChoice({(folder / "view.sky").string()});
        rig.window.issueCommand(cmd::OpenSettings);
        rig.window.scriptFileChoice({(folder / "BS_catalog.dat").string()});
        rig.window.scriptFileChoice({(folder / "out.dat").string()});
        rig.window.setOverwriteConfirmed(true);
        rig.window.issueCommand(cmd::BuildBrightStar);
        const std::vector<std::string> expected = {"File Not Found!\nBrowse to Location or Cancel",
                                                   "No file name input.",
                                                   "StarNames.dat Not Found!",
                                                   "No Such File!",
                                                   "About to Build BS_catalog_cond.dat",
                                                   "Finished, ret =-1"};
        if (rig.window.notices() == expected) return true;
        for (const std::string& notice : rig.window.notices()) {
            std::fprintf(stderr, "notice: %s\n", notice.c_str());
        }
        return false;
    });
    ASSERT_NE(result, 2) << "could not run as an unprivileged user";
    EXPECT_EQ(result, 0) << "the notices differ (listed above)";
    std::ifstream out(folder / "out.dat");
    std::string kept;
    std::getline(out, kept);
    EXPECT_EQ(kept, "old");
}

// The 25 values of a settings file, one a line, after the header.
std::string settingsValues(const std::vector<std::string>& values) {
    std::string text = "ZaraDevoSettings\n";
    for (const std::string& v : values) text += v + "\n";
    return text;
}

const std::vector<std::string> kSkyViewValues = {
    "-33.9", "151.2", "0",  "0",  "1", "0", "0", "1",    "0",   "0",    "0",    "0",   "5",
    "30",    "-22.5", "10", "60", "6", "2", "3", "2001", "4.0", "30.0", "90.0", "15.0"};

// Lines of any text after the values, up to the size a settings file may
// have (64 KiB; a larger file is refused).
TEST(HostileSettings, AFileOfThreeHundredLongLinesLoadsItsValues) {
    WindowRig rig;
    SkyWindow& sky = rig.start();
    std::string text = settingsValues(kSkyViewValues);
    for (int line = 27; line <= 300; ++line) text += std::string(200, 'x') + "\n";
    ASSERT_LE(text.size(), kSettingsMaxBytes);
    writeText(rig.folder() / "long.sky", text);
    const int plots = rig.screenPlots();
    rig.window.scriptFileChoice({(rig.folder() / "long.sky").string()});
    rig.window.issueCommand(cmd::OpenSettings);
    EXPECT_TRUE(rig.window.notices().empty());
    EXPECT_FLOAT_EQ(sky.state().latitude, -33.9f);
    EXPECT_EQ(sky.state().viewMode, ViewMode::Sky);
    EXPECT_EQ(sky.state().year, 2001);
    EXPECT_DOUBLE_EQ(sky.state().minute, 15.0);
    EXPECT_EQ(rig.screenPlots(), plots + 1);
}

// Each value beyond any sensible range refuses the file: a notice names it
// and the value, the view stays, and the window plots it as before.
TEST(HostileSettings, ValuesBeyondAnySensibleRangeRefuseTheFileAndTheViewStays) {
    WindowRig rig;
    SkyWindow& sky = rig.start();
    // Latitude, longitude, GeoView, an unknown colour scheme, every layer
    // on, centre and field near the single-precision limit, a magnitude
    // limit beyond any int, the extreme ints as the date, huge time and
    // horizon values.
    const std::vector<std::string> wild = {
        "3e38",        "-3e38",      "1",          "77",   "1",     "1",    "1",    "1",     "-5",
        "1",           "1",          "1",          "3e38", "-3e38", "3e38", "3e38", "1e-30", "1e30",
        "-2147483648", "2147483647", "2147483647", "3e38", "-3e38", "3e38", "-3e38"};
    const std::vector<std::string> good = {
        "42.33", "-83.05", "1", "0",  "1", "0", "0",  "1",    "0", "0",  "0",   "0", "13",
        "0",     "55",     "0", "90", "7", "1", "11", "1999", "0", "45", "180", "0"};
    const SkyState before = sky.state();
    for (std::size_t i = 0; i < wild.size(); ++i) {
        if (wild[i] == good[i] || (i >= 4 && i <= 11)) continue;  // the switches take any int
        SCOPED_TRACE(i);
        std::vector<std::string> values = good;
        values[i] = wild[i];
        writeText(rig.folder() / "wild.sky", settingsValues(values));
        const int plots = rig.screenPlots();
        const std::size_t notices = rig.window.notices().size();
        rig.window.scriptFileChoice({(rig.folder() / "wild.sky").string()});
        rig.window.issueCommand(cmd::OpenSettings);
        ASSERT_EQ(rig.window.notices().size(), notices + 1);
        EXPECT_NE(rig.window.notices().back().find(" " + wild[i] + " is not within "),
                  std::string::npos)
            << rig.window.notices().back();
        EXPECT_EQ(sky.state().year, before.year);
        EXPECT_FLOAT_EQ(sky.state().magLimit, before.magLimit);
        EXPECT_FLOAT_EQ(sky.state().latitude, before.latitude);
        EXPECT_EQ(rig.screenPlots(), plots + 1);
        EXPECT_EQ(rig.window.statusText().rfind("Stars Plotted:", 0), 0u);
    }
}

}  // namespace
}  // namespace astrivo
