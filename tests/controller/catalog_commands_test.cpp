/*
 * Drives the catalogue commands of the sky window through WindowRig. Each test starts the window,
 * issues a command id, and then reads the notices, status text, title, file requests and screen
 * plot count that the rig records. File choices are scripted in advance; a request with no choice
 * scripted yields no name, which stands for a cancelled dialog. The tests cover loading, cancelled
 * and failing loads, hostile input files, and building condensed catalogues. They also check that
 * a load replots the screen and that, after a slow plot, changes wait for Plot.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "catalog/line_reader.h"
#include "core/command_ids.h"
#include "support/raw_catalog_writer.h"
#include "window_rig.h"

namespace astrivo {
namespace {

namespace fs = std::filesystem;
using testing::WindowRig;

// The first notice for a catalogue that cannot be opened. With no choice scripted, the file
// request that follows yields no name and the second notice says so.
const std::string kNotFound = "File Not Found!\nBrowse to Location or Cancel";

// The notices shown since the given count.
std::vector<std::string> noticesSince(const WindowRig& rig, std::size_t from) {
    const auto& all = rig.window.notices();
    return {all.begin() + static_cast<std::ptrdiff_t>(from), all.end()};
}

// Both the status bar and the info box show the star count and the constellation line count after
// the load, and the load replots the screen exactly once.
TEST(CatalogueCommands, LoadBrightStarPlotsAndReportsStarsAndLines) {
    WindowRig rig;
    SkyWindow& sky = rig.start();
    const int plots = rig.screenPlots();
    rig.window.issueCommand(cmd::LoadBrightStar);
    const std::string expected =
        "NumStar:9110 CLines:" + std::to_string(sky.catalog().references.constellationLineCount());
    EXPECT_EQ(rig.window.statusText(), expected);
    EXPECT_EQ(sky.infoBox().infoText(), expected);
    EXPECT_EQ(rig.screenPlots(), plots + 1);
}

// NumStar:-2 marks a load that got no file name. The title already names Tycho, yet the catalogue
// mode stays Bright Star.
TEST(CatalogueCommands, CancelledTychoLoadStillNamesTheWindowTycho) {
    WindowRig rig;
    SkyWindow& sky = rig.start();
    const std::size_t before = rig.window.notices().size();
    rig.window.issueCommand(cmd::LoadTycho);
    EXPECT_EQ(noticesSince(rig, before),
              (std::vector<std::string>{kNotFound, "No file name input."}));
    EXPECT_EQ(rig.window.title(), "Tycho");
    EXPECT_EQ(rig.window.statusText(), "Tyc Loaded, NumStar:-2 ");
    EXPECT_EQ(sky.infoBox().infoText(), "Tyc Loaded, NumStar:-2 ");
    EXPECT_EQ(sky.catalog().stars.catalogueMode(), Catalogue::BrightStar);  // the stars stay
}

// The FIFO under the condensed name exists but is not a regular file; the load must treat it as
// missing instead of opening it.
TEST(CatalogueCommands, ACondensedNameThatIsNoFileCountsAsMissing) {
    WindowRig rig;
    rig.start();
    // A pipe would block a plain open for reading until someone writes to it.
    ASSERT_EQ(::mkfifo((rig.folder() / "hip_main_cond.dat").c_str(), 0600), 0);
    const std::size_t before = rig.window.notices().size();
    rig.window.issueCommand(cmd::LoadHipparcos);
    EXPECT_EQ(noticesSince(rig, before),
              (std::vector<std::string>{kNotFound, "No file name input."}));
    EXPECT_EQ(rig.window.statusText(), "Hip Loaded, NumStar:-2 ");
    EXPECT_EQ(rig.window.title(), "Bright Star");
}

// Every read from the second on fails, as on a failing disk.
int readCalls = 0;
// Passes the first read on to the system and fails each later one with EIO. It counts calls in
// readCalls, which the test sets back to zero before installing the hook.
ssize_t failFromTheSecondRead(int fd, void* buffer, std::size_t bytes) {
    if (++readCalls >= 2) {
        errno = EIO;
        return -1;
    }
    return ::read(fd, buffer, bytes);
}

// The hook is cleared right after the command, before any ASSERT could end the test with it still
// installed. The failed load leaves the 9110 stars in place and the status reports NumStar:-4.
TEST(CatalogueCommands, AReadErrorDuringALoadIsReportedAndTheStarsStay) {
    WindowRig rig;
    SkyWindow& sky = rig.start();
    ASSERT_EQ(sky.catalog().stars.starCount(), 9110);
    const std::size_t before = rig.window.notices().size();
    readCalls = 0;
    setReadCallForTesting(failFromTheSecondRead);
    rig.window.issueCommand(cmd::LoadBrightStar);
    setReadCallForTesting(nullptr);
    const std::vector<std::string> notices = noticesSince(rig, before);
    ASSERT_FALSE(notices.empty());
    EXPECT_EQ(notices[0], "Read Error in\n" + (rig.folder() / "BS_catalog_cond.dat").string() +
                              "\nNothing Was Replaced");
    EXPECT_EQ(sky.catalog().stars.starCount(), 9110);
    EXPECT_EQ(sky.catalog().stars.catalogueMode(), Catalogue::BrightStar);
    EXPECT_EQ(rig.window.statusText().rfind("NumStar:-4 ", 0), 0u) << rig.window.statusText();
}

// The constellation file is replaced by a link to /proc/self/pagemap, which the test treats as
// having no end. The load must stop on size, report it and keep the old line count. Where that
// file cannot be read, the test is skipped.
TEST(CatalogueCommands, AConstellationFileThatNeverEndsIsRefusedAndTheLinesStay) {
    WindowRig rig;
    SkyWindow& sky = rig.start();
    const int32_t lines = sky.catalog().references.constellationLineCount();
    ASSERT_GT(lines, 0);
    const fs::path path = rig.folder() / "ConLines.dat";
    fs::remove(path);
    fs::create_symlink("/proc/self/pagemap", path);
    if (::access(path.c_str(), R_OK) != 0) GTEST_SKIP() << "SKIPPED LOUDLY: no /proc/self/pagemap";
    const std::size_t before = rig.window.notices().size();
    rig.window.issueCommand(cmd::LoadBrightStar);
    EXPECT_EQ(noticesSince(rig, before),
              std::vector<std::string>{"File Too Large or Not a Catalogue File:\n" + path.string() +
                                       "\nNothing Was Replaced"});
    EXPECT_EQ(sky.catalog().references.constellationLineCount(), lines);
}

// No choice is scripted, so the build's first file request is cancelled. The build ends with only
// its warning notice, and the raw file name in the table is unchanged.
TEST(CatalogueCommands, CancellingABuildsFirstSelectionEndsItQuietly) {
    WindowRig rig;
    SkyWindow& sky = rig.start();
    const std::string raw = sky.catalog().files.fileName(FileName::HipparcosRaw);
    const std::size_t before = rig.window.notices().size();
    rig.window.issueCommand(cmd::BuildHipparcos);
    EXPECT_EQ(noticesSince(rig, before),
              std::vector<std::string>{"About to Build hip_main_cond.dat\nWill Take Several Min"});
    ASSERT_FALSE(rig.window.fileRequests().empty());
    EXPECT_EQ(rig.window.fileRequests().back().selection.caption, "Open Input file");
    EXPECT_EQ(sky.catalog().files.fileName(FileName::HipparcosRaw), raw);
}

TEST(CatalogueCommands, ABuildsOutputStartsInTheWorkingFolderNotAtAnInstalledCatalogue) {
    // The working folder holds no data; an installed data folder holds all
    // three condensed catalogues, so the file-name table points at them.
    WindowRig rig(std::vector<std::string>{});
    const fs::path installed = rig.folder() / "share" / "astrivo";
    fs::create_directories(installed);
    for (const char* name : {"BS_catalog_cond.dat", "ConLines.dat"}) {
        fs::copy_file(fs::path(ASTRIVO_DATADIR) / name, installed / name);
    }
    for (const char* name : {"hip_main_cond.dat", "tyc_main_cond.dat"}) {
        std::FILE* file = std::fopen((installed / name).c_str(), "w");
        ASSERT_NE(file, nullptr);
        std::fputs("1 0.0 0.0 5.0\n", file);
        std::fclose(file);
    }
    // The installed folder is given as a data folder, and the store loads its Bright Star
    // catalogue from there.
    SkyWindow& sky = rig.start(nullptr, {installed.string()});
    ASSERT_EQ(sky.catalog().stars.starCount(), 9110);  // loaded from the installed folder

    struct Case {
        int command;
        FileName condensed;
        const char* name;
    };
    // For each of the three builds, the output request must be a save request that proposes the
    // condensed name in the working folder. The table must still point at the installed file, and
    // that file must keep its size.
    for (const Case& c :
         {Case{cmd::BuildBrightStar, FileName::BrightStarCondensed, "BS_catalog_cond.dat"},
          Case{cmd::BuildHipparcos, FileName::HipparcosCondensed, "hip_main_cond.dat"},
          Case{cmd::BuildTycho, FileName::TychoCondensed, "tyc_main_cond.dat"}}) {
        SCOPED_TRACE(c.name);
        const std::string shipped = (installed / c.name).string();
        ASSERT_EQ(sky.catalog().files.fileName(c.condensed), shipped);
        const auto size = fs::file_size(shipped);
        rig.window.scriptFileChoice({(installed / "ConLines.dat").string()});  // the input
        rig.window.issueCommand(c.command);  // the output selection is cancelled

        const FileRequest& output = rig.window.fileRequests().back();
        EXPECT_TRUE(output.save);
        EXPECT_EQ(output.selection.name, (rig.folder() / c.name).string());
        EXPECT_EQ(sky.catalog().files.fileName(c.condensed), shipped);
        EXPECT_EQ(fs::file_size(shipped), size);
    }
}

// A build's output named through a link another user planted in a shared
// folder is not written: the notice says so and the file it names stays.
TEST(CatalogueCommands, ABuildOntoALinkPlantedInASharedFolderIsRefused) {
    // Changing a link's owner to another uid needs root, so without root the test is skipped.
    if (::geteuid() != 0) GTEST_SKIP() << "SKIPPED LOUDLY: links of another user need root";
    WindowRig rig;
    rig.start();
    const fs::path raw = rig.folder() / "BS_catalog.dat";
    ASSERT_TRUE(rawgen::writeCatalogue(raw.string(), rawgen::Catalogue::BrightStar, 50, 7));
    const fs::path precious = rig.folder() / "precious.txt";
    std::FILE* f = std::fopen(precious.c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fputs("precious\n", f);
    std::fclose(f);
    const fs::path shared = rig.folder() / "shared";
    fs::create_directory(shared);
    // 01777 is the sticky, world-writable mode of a shared folder.
    fs::permissions(shared, fs::perms(01777));
    const fs::path link = shared / "BS_catalog_cond.dat";
    fs::create_symlink(precious, link);
    // The link now belongs to another user inside the shared folder, which is the case the build
    // must refuse to follow.
    ASSERT_EQ(::lchown(link.c_str(), 65534, 65534), 0);

    const std::size_t before = rig.window.notices().size();
    rig.window.scriptFileChoice({raw.string()});
    rig.window.scriptFileChoice({link.string()});
    rig.window.issueCommand(cmd::BuildBrightStar);
    EXPECT_EQ(noticesSince(rig, before),
              (std::vector<std::string>{
                  "About to Build BS_catalog_cond.dat",
                  "A Link Made by Another User in a Shared Folder Was Not Followed:\n" +
                      link.string() + "\nNothing Was Written",
                  "Finished, ret =-1"}));
    // precious.txt still holds its nine bytes and the link is still a link, so nothing was written
    // through it.
    EXPECT_EQ(fs::file_size(precious), 9u);
    EXPECT_TRUE(fs::is_symlink(link));
}

// The two scripted choices answer the build's input and output requests in turn. A Hipparcos build
// leaves the store empty until the new file is loaded.
TEST(CatalogueCommands, BuildThenLoadHipparcosPlotsTheNewStarsAtOnce) {
    WindowRig rig;
    SkyWindow& sky = rig.start();
    const fs::path raw = rig.folder() / "hip_main.dat";
    const fs::path condensed = rig.folder() / "hip_main_cond.dat";
    ASSERT_TRUE(rawgen::writeCatalogue(raw.string(), rawgen::Catalogue::Hipparcos, 2500, 7));

    const std::size_t before = rig.window.notices().size();
    rig.window.scriptFileChoice({raw.string()});
    rig.window.scriptFileChoice({condensed.string()});
    rig.window.issueCommand(cmd::BuildHipparcos);
    EXPECT_EQ(noticesSince(rig, before),
              (std::vector<std::string>{"About to Build hip_main_cond.dat\nWill Take Several Min",
                                        "Finished, ret =2500"}));
    EXPECT_EQ(rig.window.fileRequests().back().selection.caption, "Open Output file");
    EXPECT_TRUE(rig.window.fileRequests().back().save);
    EXPECT_EQ(sky.catalog().stars.starCount(), 0);  // a Hipparcos build empties the store

    const int loaded = rig.screenPlots();
    rig.window.issueCommand(cmd::LoadHipparcos);
    EXPECT_EQ(rig.window.statusText(), "Hip Loaded, NumStar:2500 ");
    EXPECT_EQ(sky.infoBox().infoText(), "Hip Loaded, NumStar:2500 ");
    EXPECT_EQ(rig.window.title(), "Hipparcos");
    EXPECT_EQ(sky.catalog().stars.catalogueMode(), Catalogue::Hipparcos);
    EXPECT_EQ(rig.screenPlots(), loaded + 1);
    EXPECT_GT(sky.plotted().starCount(), 0);

    // Only after a slow plot does a change wait for Plot.
    rig.reportPlotsTaking(std::chrono::seconds(1));
    rig.window.issueCommand(cmd::Plot);
    const int plots = rig.screenPlots();
    rig.window.issueCommand(cmd::ZoomIn);
    EXPECT_EQ(rig.window.statusText(), "Press Plot to RePlot");
    EXPECT_EQ(rig.screenPlots(), plots);
    rig.window.issueCommand(cmd::Plot);
    EXPECT_EQ(rig.screenPlots(), plots + 1);
}

}  // namespace
}  // namespace astrivo
