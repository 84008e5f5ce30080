/*
 * Tests for the settings file: writeSettingsFile lays out a header line, 25 view values and the
 * ten file names, one per line, and readSettingsFile takes the values back into a SkyState,
 * reporting why a file was refused through a SettingsRefusal. Each test gets its own folder from
 * the fixture and builds files either through the writer or by hand with writeText. The reading
 * tests cover layout, round trip, partial files, size limits, range and calendar checks and read
 * errors. The saving tests cover how an old file is replaced: whole, through links, with its mode
 * kept, and refused for read-only targets, pipes and folders that take no new file.
 */
#include "controller/settings_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>
#include <vector>

#include "run_unprivileged.h"
#include "support/failing_read.h"
#include "support/file_size_limit.h"

namespace astrivo {
namespace {

namespace fs = std::filesystem;
using testing::FolderOpenToAll;
using testing::readCalls;
using testing::ReadSeam;
using testing::runUnprivileged;
using testing::runWithFileSizeLimit;

// Ten paths, one for each file name the writer appends after the values; the files themselves are
// never made, only their names are written.
std::array<std::string, SettingsFileNameCount> sampleNames() {
    return {
        "/d/BS_catalog_cond.dat", "/d/BS_catalog.dat", "/d/hip_main_cond.dat", "/d/hip_main.dat",
        "/d/tyc_main_cond.dat",   "/d/tyc_main.dat",   "/d/ConLines.dat",      "/d/ConNames.dat",
        "/d/StarNames.dat",       "/d/Sky1.sky"};
}

// Reads the file's bytes unchanged; a file that cannot be opened gives an empty string.
std::string readText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Binary mode keeps the bytes exactly as given, so the tests control every newline; an existing
// file is truncated first.
void writeText(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// Splits on newlines and drops them; a final newline adds no empty element, so "a\n" and "a" both
// give {"a"}.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::stringstream ss(text);
    for (std::string line; std::getline(ss, line);) out.push_back(line);
    return out;
}

// A state whose every stored value differs from the defaults.
SkyState changedState() {
    // Starts from the defaults and changes each stored field, so a field that is not written or
    // not read shows up as a difference.
    SkyState s;
    s.latitude = -33.9f;
    s.longitude = 151.2f;
    s.viewMode = ViewMode::Sky;
    s.colourScheme = ColourScheme::RedOnBlack;
    s.showConLines = 0;
    s.showLegend = 1;
    s.showRaDecGrid = 1;
    s.showAltAzGrid = 0;
    s.reservedFlag = 7;
    s.showTarget = 1;
    s.showConNames = 1;
    s.showStarNames = 2;
    s.centreRaHours = 5.0f;
    s.centreRaMinutes = 34.5f;
    s.centreDec = -22.25f;
    s.rotation = 12.5f;
    s.viewAngle = 40.0f;
    s.magLimit = 9.0f;
    // 29 February 2000 is a real day, since 2000 is divisible by 400, so the calendar check on
    // reading passes.
    s.day = 29;
    s.month = 2;
    s.year = 2000;
    s.hour = 23.0;
    s.centreAlt = 12.345678;
    s.centreAz = 271.5;
    // Has more digits than a float keeps, so the round trip must compare against the value
    // narrowed to float.
    s.minute = 59.987654321;
    return s;
}

void expectViewValuesEqual(const SkyState& a, const SkyState& b) {
    // Whole-number fields must match exactly, the float fields within a few units in the last
    // place.
    EXPECT_EQ(a.latitude, b.latitude);
    EXPECT_EQ(a.longitude, b.longitude);
    EXPECT_EQ(a.viewMode, b.viewMode);
    EXPECT_EQ(a.colourScheme, b.colourScheme);
    EXPECT_EQ(a.showConLines, b.showConLines);
    EXPECT_EQ(a.showLegend, b.showLegend);
    EXPECT_EQ(a.showRaDecGrid, b.showRaDecGrid);
    EXPECT_EQ(a.showAltAzGrid, b.showAltAzGrid);
    EXPECT_EQ(a.reservedFlag, b.reservedFlag);
    EXPECT_EQ(a.showTarget, b.showTarget);
    EXPECT_EQ(a.showConNames, b.showConNames);
    EXPECT_EQ(a.showStarNames, b.showStarNames);
    EXPECT_FLOAT_EQ(a.centreRaHours, b.centreRaHours);
    EXPECT_FLOAT_EQ(a.centreRaMinutes, b.centreRaMinutes);
    EXPECT_FLOAT_EQ(a.centreDec, b.centreDec);
    EXPECT_FLOAT_EQ(a.rotation, b.rotation);
    EXPECT_FLOAT_EQ(a.viewAngle, b.viewAngle);
    EXPECT_FLOAT_EQ(a.magLimit, b.magLimit);
    EXPECT_EQ(a.day, b.day);
    EXPECT_EQ(a.month, b.month);
    EXPECT_EQ(a.year, b.year);
    // Lines 23 to 26 come back through single precision.
    EXPECT_EQ(a.hour, static_cast<double>(static_cast<float>(b.hour)));
    EXPECT_EQ(a.centreAlt, static_cast<double>(static_cast<float>(b.centreAlt)));
    EXPECT_EQ(a.centreAz, static_cast<double>(static_cast<float>(b.centreAz)));
    EXPECT_EQ(a.minute, static_cast<double>(static_cast<float>(b.minute)));
}

// Reads the file into a state of the defaults and expects it refused for
// that problem, the state untouched; returns the refusal.
SettingsRefusal expectRefused(const fs::path& file, SettingsProblem problem) {
    // A state of the defaults, so any value the refused file leaked into it would differ from
    // SkyState{}.
    SkyState s;
    SettingsRefusal refusal;
    EXPECT_FALSE(readSettingsFile(file.string(), s, &refusal));
    EXPECT_EQ(refusal.problem, problem);
    expectViewValuesEqual(s, SkyState{});
    return refusal;
}

// Gives each test a fresh folder under the system temp folder, removed again after the test.
class SettingsFile : public ::testing::Test {
  protected:
    void SetUp() override {
        // The seed and the test's name keep folders of different tests and runs apart.
        dir_ = fs::temp_directory_path() /
               ("astrivo_settings_" +
                std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an interrupted earlier run may have left under the same name.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    fs::path dir_;
};

// The defaults written give 1 header, 25 values and 10 names, 36 lines in all.
TEST_F(SettingsFile, DefaultStateIsWrittenAsThirtySixLines) {
    fs::path file = dir_ / "Sky1.sky";
    ASSERT_TRUE(writeSettingsFile(file.string(), SkyState{}, sampleNames()));
    std::vector<std::string> got = lines(readText(file));
    std::vector<std::string> expected = {"ZaraDevoSettings",
                                         "42.330002",
                                         "-83.049202",
                                         "1",
                                         "0",
                                         "1",
                                         "0",
                                         "0",
                                         "1",
                                         "0",
                                         "0",
                                         "0",
                                         "0",
                                         "13.000000",
                                         "0.000000",
                                         "55.000000",
                                         "0.000000",
                                         "90.000000",
                                         "7.000000",
                                         "1",
                                         "11",
                                         "1999",
                                         "0.000000",
                                         "45.000000",
                                         "180.000000",
                                         "0.000000"};
    // The names follow the values in the order sampleNames gives them.
    for (const std::string& name : sampleNames()) expected.push_back(name);
    EXPECT_EQ(got, expected);
    // lines() hides whether the last line ends in a newline, so the last byte is checked on its
    // own.
    EXPECT_EQ(readText(file).back(), '\n');
}

// Writes the changed state and reads it back into a state of the defaults, so each field must come
// from the file.
TEST_F(SettingsFile, SavedValuesLoadBackUpToSinglePrecision) {
    fs::path file = dir_ / "view.sky";
    SkyState saved = changedState();
    ASSERT_TRUE(writeSettingsFile(file.string(), saved, sampleNames()));
    SkyState loaded;
    ASSERT_TRUE(readSettingsFile(file.string(), loaded));
    expectViewValuesEqual(loaded, saved);
}

// A view mode and a colour scheme no menu offers are written as their
// numbers; reading such a file refuses it whole, naming the value.
TEST_F(SettingsFile, UnknownViewModesAndColourSchemesAreWrittenAsTheirNumbersAndRefused) {
    // The smallest int is written as -2147483647 - 1, because 2147483648 does not fit in an int as
    // a literal.
    for (const int code : {-2147483647 - 1, -1, 2, 4, 77, 2147483647}) {
        SCOPED_TRACE(code);
        fs::path file = dir_ / "codes.sky";
        for (const bool viewMode : {true, false}) {
            // Code 2 is a known colour scheme and would be taken, but as a view mode it is outside
            // 0 to 1 and stays in.
            if (!viewMode && code == 2) continue;  // Red on Black
            SkyState saved = changedState();
            if (viewMode) {
                saved.viewMode = static_cast<ViewMode>(code);
            } else {
                saved.colourScheme = static_cast<ColourScheme>(code);
            }
            ASSERT_TRUE(writeSettingsFile(file.string(), saved, sampleNames()));
            const std::vector<std::string> written = lines(readText(file));
            ASSERT_GE(written.size(), 5u);
            // Index 0 holds the header, so the view mode is at index 3 and the colour scheme at 4.
            EXPECT_EQ(written[viewMode ? 3 : 4], std::to_string(code));
            // The refusal's detail repeats the number as written and the range it broke.
            EXPECT_EQ(expectRefused(file, SettingsProblem::OutOfRange).detail,
                      std::string(viewMode ? "view mode " : "colour scheme ") +
                          std::to_string(code) +
                          (viewMode ? " is not within 0 to 1" : " is not within 0 to 3"));
        }
    }
}

// Puts the 25 values on the second line, two spaces apart, to show that the reader splits on any
// whitespace, not on line breaks.
TEST_F(SettingsFile, ValuesOnOneLineLoadLikeTheWrittenFile) {
    fs::path written = dir_ / "written.sky";
    fs::path oneLine = dir_ / "oneline.sky";
    ASSERT_TRUE(writeSettingsFile(written.string(), changedState(), sampleNames()));
    std::string joined = "ZaraDevoSettings\n";
    std::vector<std::string> all = lines(readText(written));
    // Indexes 1 to 25 take the values and leave out the header and the file names.
    for (std::size_t i = 1; i <= 25; ++i) joined += "  " + all[i];
    writeText(oneLine, joined + "\n");

    SkyState fromWritten, fromOneLine;
    ASSERT_TRUE(readSettingsFile(written.string(), fromWritten));
    ASSERT_TRUE(readSettingsFile(oneLine.string(), fromOneLine));
    expectViewValuesEqual(fromOneLine, fromWritten);
}

// Each case stops reading at some value; the values before it are taken, the rest keep what the
// state held, and the file is still accepted.
TEST_F(SettingsFile, ValuesAfterTheFirstUnreadableOneKeepTheirValues) {
    struct Case {
        const char* name;
        std::string body;
        int expectedViewMode;
        float expectedCentreDec;
    };
    // In the last two cases the text "zero" leaves the view mode at its default 1, while "0.5"
    // yields 0 for it; nan sits in the declination's place, so the centre declination keeps 55.
    const std::vector<Case> cases = {
        {"endsAfterLine10", "10.5\n20.5\n0\n1\n0\n0\n1\n0\n0\n", 0, 55.0f},
        {"textInPlaceOfANumber", "10.5\n20.5\nzero\n1\n", 1, 55.0f},
        {"notANumberIsNotTaken", "10.5\n20.5\n0\n1\n1\n1\n1\n1\n1\n1\n1\n1\n1\n1\nnan\n", 0, 55.0f},
        {"integerFieldHoldingAFraction", "10.5\n20.5\n0.5\n1\n", 0, 55.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::path file = dir_ / (std::string(c.name) + ".sky");
        writeText(file, "ZaraDevoSettings\n" + c.body);
        SkyState s;
        // 1234 in place of the default year shows that a value the file never reaches is not
        // reset.
        s.year = 1234;
        ASSERT_TRUE(readSettingsFile(file.string(), s));
        EXPECT_FLOAT_EQ(s.latitude, 10.5f);
        EXPECT_FLOAT_EQ(s.longitude, 20.5f);
        EXPECT_EQ(static_cast<int>(s.viewMode), c.expectedViewMode);
        EXPECT_FLOAT_EQ(s.centreDec, c.expectedCentreDec);
        EXPECT_EQ(s.year, 1234);
        // 180 is the default azimuth; none of these files reaches it.
        EXPECT_DOUBLE_EQ(s.centreAz, 180.0);
    }
}

// "ZaraDevoSettings123" fills nineteen characters; what follows on that line, 45.5, is taken as
// the latitude and the next line as the longitude.
TEST_F(SettingsFile, AFirstLineLongerThanNineteenCharactersFeedsTheValues) {
    fs::path file = dir_ / "long.sky";
    writeText(file, "ZaraDevoSettings123 45.5\n-70.25\n");
    SkyState s;
    ASSERT_TRUE(readSettingsFile(file.string(), s));
    EXPECT_FLOAT_EQ(s.latitude, 45.5f);
    EXPECT_FLOAT_EQ(s.longitude, -70.25f);
}

// A missing file and a folder cannot be read; a folder and a path through folders that do not
// exist cannot be written.
TEST_F(SettingsFile, FilesThatCannotBeOpenedAreReported) {
    SkyState s;
    EXPECT_FALSE(readSettingsFile((dir_ / "missing.sky").string(), s));
    EXPECT_FALSE(readSettingsFile(dir_.string(), s));
    EXPECT_FALSE(writeSettingsFile(dir_.string(), s, sampleNames()));
    EXPECT_FALSE(writeSettingsFile((dir_ / "no" / "such" / "dir.sky").string(), s, sampleNames()));
    expectViewValuesEqual(s, SkyState{});
}

// Each read error must refuse the file whole, with the state left at its defaults.
TEST_F(SettingsFile, AReadErrorIsReportedAndTakesNothing) {
    fs::path file = dir_ / "failing.sky";
    ASSERT_TRUE(writeSettingsFile(file.string(), changedState(), sampleNames()));
    // The first read fails, or the one that would find the end of the file.
    for (int failFrom : {1, 2}) {
        // ReadSeam makes the reads fail from the given call on; readCalls shows that the reader
        // stops at the failing call.
        ReadSeam seam(failFrom);
        SkyState s;
        SettingsRefusal refusal;
        EXPECT_FALSE(readSettingsFile(file.string(), s, &refusal)) << failFrom;
        EXPECT_EQ(readCalls, failFrom);
        EXPECT_EQ(refusal.problem, SettingsProblem::ReadError);
        expectViewValuesEqual(s, SkyState{});
    }
    // Stale values in the refusal show that a successful read resets it to None with an empty
    // detail.
    SettingsRefusal refusal{SettingsProblem::ReadError, "before"};
    SkyState s;
    EXPECT_TRUE(readSettingsFile(file.string(), s, &refusal));
    EXPECT_EQ(refusal.problem, SettingsProblem::None);
    EXPECT_EQ(refusal.detail, "");
    expectViewValuesEqual(s, changedState());
}

// A file whose size cannot be trusted must be refused from the bytes actually read.
TEST_F(SettingsFile, AFileThatNeverEndsIsRefusedAfterABoundedRead) {
    // The page map of the process says it holds no bytes and reads on for
    // hundreds of gigabytes.
    fs::path file = dir_ / "endless.sky";
    // The pagemap file reports no size yet yields data for a very long read, so a limit taken from
    // its size alone would not stop the reader.
    fs::create_symlink("/proc/self/pagemap", file);
    // Some systems hide the pagemap; the test is then skipped, with a message that stands out in
    // the log.
    if (::access(file.c_str(), R_OK) != 0) GTEST_SKIP() << "SKIPPED LOUDLY: no /proc/self/pagemap";
    ReadSeam seam(0);
    expectRefused(file, SettingsProblem::TooLarge);
    // The reader may take at most 8 bytes past the limit before it refuses the file.
    EXPECT_LE(testing::bytesGiven, kSettingsMaxBytes + 8);
}

// 100000 bytes of old content are much longer than the new file, so any leftover tail would show
// up as extra lines.
TEST_F(SettingsFile, SavingReplacesTheOldFileWholeAndLeavesNothingBeside) {
    fs::path file = dir_ / "view.sky";
    writeText(file, std::string(100000, 'x'));
    ASSERT_TRUE(writeSettingsFile(file.string(), changedState(), sampleNames()));
    EXPECT_EQ(lines(readText(file)).size(), 36u);
    std::size_t entries = 0;
    // One entry means no temporary or backup file is left beside the saved one.
    for (auto it = fs::directory_iterator(dir_); it != fs::directory_iterator(); ++it) ++entries;
    EXPECT_EQ(entries, 1u);
}

// For root every file is writable, so the save runs as the user nobody to meet the read-only mode.
TEST_F(SettingsFile, AReadOnlyFileIsNotReplaced) {
    // The folder is open to all, so only the file's own mode stands in the way.
    fs::permissions(dir_, fs::perms::all);
    fs::path file = dir_ / "locked.sky";
    writeText(file, "old contents\n");
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    // The lambda returns true when the save is refused, which runUnprivileged turns into 0.
    const int result = runUnprivileged(
        [&] { return !writeSettingsFile(file.string(), changedState(), sampleNames()); });
    ASSERT_NE(result, 2) << "could not run as an unprivileged user";
    EXPECT_EQ(result, 0) << "the save was not refused";
    // The old bytes must be unchanged, and the entry count must show nothing was made beside them.
    EXPECT_EQ(readText(file), "old contents\n");
    std::size_t entries = 0;
    for (auto it = fs::directory_iterator(dir_); it != fs::directory_iterator(); ++it) ++entries;
    EXPECT_EQ(entries, 1u);
}

TEST_F(SettingsFile, AWriteThatFailsIsReportedAndLeavesTheOldFileWhole) {
    fs::path file = dir_ / "view.sky";
    writeText(file, "old contents\n");
    // The new file would pass 100 bytes, where every write fails.
    const int result = runWithFileSizeLimit(
        100, [&] { return !writeSettingsFile(file.string(), changedState(), sampleNames()); });
    ASSERT_NE(result, 2) << "could not limit the file size";
    EXPECT_EQ(result, 0) << "the failed save was reported as success";
    // After the failed write the old file must be byte for byte what it was and no part of the new
    // one left in the folder.
    EXPECT_EQ(readText(file), "old contents\n");
    std::size_t entries = 0;
    for (auto it = fs::directory_iterator(dir_); it != fs::directory_iterator(); ++it) ++entries;
    EXPECT_EQ(entries, 1u);
}

// Saving through a link must write the file the link names and leave the link as a link.
TEST_F(SettingsFile, SavingThroughALinkReplacesTheFileItNamesAndKeepsTheLink) {
    fs::path file = dir_ / "real.sky";
    fs::path link = dir_ / "link.sky";
    writeText(file, "old contents\n");
    fs::create_symlink(file, link);
    ASSERT_TRUE(writeSettingsFile(link.string(), changedState(), sampleNames()));
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(lines(readText(file)).size(), 36u);
}

// Among the modes are 0666 and 0604, which the usual umask of 022 would not give a new file, so
// the save must carry the old mode over.
TEST_F(SettingsFile, SavingKeepsTheOldFilesPermissionBits) {
    for (const fs::perms mode :
         {fs::perms(0600), fs::perms(0640), fs::perms(0604), fs::perms(0750), fs::perms(0666)}) {
        fs::path file = dir_ / "view.sky";
        writeText(file, "old contents\n");
        fs::permissions(file, mode);
        ASSERT_TRUE(writeSettingsFile(file.string(), changedState(), sampleNames()));
        // Casting the mode to int makes the mode that failed readable in the message.
        EXPECT_EQ(fs::status(file).permissions(), mode) << static_cast<int>(mode);
        EXPECT_EQ(lines(readText(file)).size(), 36u);
    }
}

// A dangling link, first with an absolute target, then with one relative to the link's folder; the
// save must make the file the link names.
TEST_F(SettingsFile, SavingThroughALinkToAFileNotYetMadeMakesThatFile) {
    for (const bool relative : {false, true}) {
        fs::path file = dir_ / (relative ? "later-relative.sky" : "later.sky");
        fs::path link = dir_ / "link.sky";
        // The link from the previous pass must go before a new one of the same name can be made.
        fs::remove(link);
        fs::create_symlink(relative ? file.filename() : file, link);
        ASSERT_TRUE(writeSettingsFile(link.string(), changedState(), sampleNames()));
        EXPECT_TRUE(fs::is_symlink(link));
        EXPECT_EQ(lines(readText(file)).size(), 36u) << relative;
    }
}

TEST_F(SettingsFile, ANameOfAnyLegalLengthCanBeSaved) {
    // These lengths reach the usual 255-byte limit for one name, and saving must succeed at each
    // of them.
    for (const std::size_t length : {248u, 249u, 252u, 255u}) {
        fs::path file = dir_ / (std::string(length - 4, 'n') + ".sky");
        ASSERT_EQ(file.filename().string().size(), length);
        writeText(file, "old contents\n");
        EXPECT_TRUE(writeSettingsFile(file.string(), changedState(), sampleNames())) << length;
        EXPECT_EQ(lines(readText(file)).size(), 36u) << length;
        // Removing each file lets the count below show that the saves left nothing else behind.
        fs::remove(file);
    }
    std::size_t entries = 0;
    for (auto it = fs::directory_iterator(dir_); it != fs::directory_iterator(); ++it) ++entries;
    EXPECT_EQ(entries, 0u);
}

TEST_F(SettingsFile, AFolderThatTakesNoNewFileIsNamedWhileAWritableFileInItIsSaved) {
    // The folder is open to all for reading only; the file to all for writing.
    const FolderOpenToAll open("astrivo_settings_open");
    fs::path file = open.path() / "open.sky";
    writeText(file, "old contents\n");
    fs::permissions(file, fs::perms(0666));
    // As nobody, a new file is refused with the folder named, while the existing writable file in
    // the same folder must still be saved.
    const int result = runUnprivileged([&] {
        SettingsWriteFailure failure;
        return !writeSettingsFile((open.path() / "new.sky").string(), changedState(), sampleNames(),
                                  &failure) &&
               failure.code == ReplaceFailure::FolderNotWritable &&
               failure.folder == open.path().string() &&
               writeSettingsFile(file.string(), changedState(), sampleNames());
    });
    ASSERT_NE(result, 2) << "could not run as an unprivileged user";
    EXPECT_EQ(result, 0) << "the folder was not named, or the writable file not saved";
    EXPECT_EQ(lines(readText(file)).size(), 36u);
    // The refused save must not leave even an empty new.sky.
    EXPECT_FALSE(fs::exists(open.path() / "new.sky"));
}

// A named pipe in place of the file must be refused and must still be a pipe afterwards.
TEST_F(SettingsFile, NothingButARegularFileIsReplaced) {
    fs::path pipe = dir_ / "pipe.sky";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0666), 0);
    EXPECT_FALSE(writeSettingsFile(pipe.string(), changedState(), sampleNames()));
    EXPECT_TRUE(fs::is_fifo(pipe));
}

// A good file padded (past its file names) to a given size.
std::string paddedSettings(std::uint64_t size) {
    // The header and three values take 31 bytes; the padding makes up the rest.
    std::string text = "ZaraDevoSettings\n-33.9\n151.2\n0\n";
    // size - 31 - 1 spaces plus a newline give exactly size bytes, so 100 gives 31 + 68 + 1; size
    // must be above 31.
    text += std::string(size - text.size() - 1, ' ') + "\n";
    return text;
}

// A file of exactly kSettingsMaxBytes is read, while one more byte gets it refused before any byte
// is read.
TEST_F(SettingsFile, AFileOfTheLimitIsReadAndOneByteMoreIsRefusedUnread) {
    fs::path file = dir_ / "limit.sky";
    writeText(file, paddedSettings(kSettingsMaxBytes));
    ASSERT_EQ(fs::file_size(file), kSettingsMaxBytes);
    SkyState s;
    SettingsRefusal refusal;
    ASSERT_TRUE(readSettingsFile(file.string(), s, &refusal));
    EXPECT_FLOAT_EQ(s.longitude, 151.2f);
    // The "0" written for the view mode reads back as ViewMode::Sky.
    EXPECT_EQ(s.viewMode, ViewMode::Sky);

    writeText(file, paddedSettings(kSettingsMaxBytes + 1));
    ReadSeam seam(0);
    expectRefused(file, SettingsProblem::TooLarge);
    // bytesGiven of 0 shows the refusal came from the file's size alone.
    EXPECT_EQ(testing::bytesGiven, 0u);
}

// 100 << 30 bytes is 100 GiB; the file is sparse, so it takes almost no disk, and it must be
// refused without being read.
TEST_F(SettingsFile, AHundredGigabyteSparseFileIsRefusedUnread) {
    fs::path file = dir_ / "huge.sky";
    writeText(file, "ZaraDevoSettings\n1.5\n2.5\n");
    fs::resize_file(file, std::uintmax_t{100} << 30);
    ReadSeam seam(0);
    expectRefused(file, SettingsProblem::TooLarge);
    EXPECT_EQ(testing::bytesGiven, 0u);
}

// Files that hold no settings at all: refused, whatever part of them reads.
TEST_F(SettingsFile, FilesWithoutTheHeaderOrAnyValueAreNoSettingsFiles) {
    std::string random(4096, '\0');
    unsigned state = 12345;
    // A fixed linear congruential generator gives the same bytes on every run; each byte comes
    // from bits 16 and up of the state.
    for (char& c : random) c = static_cast<char>((state = state * 1103515245u + 12345u) >> 16);
    // A file must start with the exact header line and hold at least one readable value; the
    // header one letter short, the header alone, or text after it, are all refused.
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"empty", ""},
        {"randomBytes", random},
        {"zeros", std::string(5000, '\0')},
        {"valuesWithoutTheHeader", "42.5\n-80\n1\n"},
        {"anotherHeader", "ZaraDevoSetting\n42.5\n-80\n1\n"},
        {"headerOnly", "ZaraDevoSettings\n"},
        {"headerAndText", "ZaraDevoSettings\nlatitude 42\n"},
        {"headerAndRandomBytes", "ZaraDevoSettings\n" + random},
    };
    for (const auto& [name, text] : cases) {
        SCOPED_TRACE(name);
        fs::path file = dir_ / "none.sky";
        writeText(file, text);
        expectRefused(file, SettingsProblem::NotSettings);
    }
}

// Each value beyond its range, alone in an otherwise good file, refuses the
// file: the state stays as it was and the refusal names the value.
TEST_F(SettingsFile, AValueOutOfItsRangeRefusesTheWholeFile) {
    // Each case puts one value out of its range in a good file.
    struct Case {
        int line;  // 2 to 26, as the file's lines are counted
        const char* text;
        const char* detail;
    };
    // 1e39 is past the largest float and 99999999999 past the largest int, so values too big for
    // their type are refused as out of range too.
    const Case cases[] = {
        {2, "1e20", "latitude 1e20 is not within -90 to 90"},
        {2, "90.001", "latitude 90.001 is not within -90 to 90"},
        {2, "-90.5", "latitude -90.5 is not within -90 to 90"},
        {2, "1e39", "latitude 1e39 is not within -90 to 90"},
        {3, "-180.5", "longitude -180.5 is not within -180 to 360"},
        {3, "360.01", "longitude 360.01 is not within -180 to 360"},
        {4, "2", "view mode 2 is not within 0 to 1"},
        {5, "4", "colour scheme 4 is not within 0 to 3"},
        {5, "-1", "colour scheme -1 is not within 0 to 3"},
        {14, "25", "right ascension hours 25 is not within 0 to 24"},
        {15, "61", "right ascension minutes 61 is not within -0.01 to 60"},
        {16, "-91", "declination -91 is not within -90 to 90"},
        {17, "400", "rotation 400 is not within -360 to 360"},
        {18, "0.05", "view angle 0.05 is not within 0.1 to 200"},
        {18, "1e-30", "view angle 1e-30 is not within 0.1 to 200"},
        {18, "201", "view angle 201 is not within 0.1 to 200"},
        {19, "1e30", "magnitude limit 1e30 is not within -2 to 20"},
        {19, "-3", "magnitude limit -3 is not within -2 to 20"},
        {20, "0", "day 0 is not within 1 to 31"},
        {20, "32", "day 32 is not within 1 to 31"},
        {21, "13", "month 13 is not within 1 to 12"},
        {22, "10000", "year 10000 is not within -4712 to 9999"},
        {22, "-4713", "year -4713 is not within -4712 to 9999"},
        {22, "99999999999", "year 99999999999 is not within -4712 to 9999"},
        {23, "24.5", "hour 24.5 is not within 0 to 24"},
        {24, "-90.01", "altitude -90.01 is not within -90 to 90"},
        {25, "-1", "azimuth -1 is not within 0 to 360"},
        {26, "60.5", "minute 60.5 is not within 0 to 60"},
    };
    fs::path good = dir_ / "good.sky";
    ASSERT_TRUE(writeSettingsFile(good.string(), changedState(), sampleNames()));
    const std::vector<std::string> goodLines = lines(readText(good));
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.line) + ": " + c.text);
        std::vector<std::string> changed = goodLines;
        changed[static_cast<std::size_t>(c.line - 1)] = c.text;
        std::string text;
        for (const std::string& line : changed) text += line + "\n";
        fs::path file = dir_ / "wild.sky";
        writeText(file, text);
        EXPECT_EQ(expectRefused(file, SettingsProblem::OutOfRange).detail, c.detail);
    }
}

// The ends of every range are taken.
TEST_F(SettingsFile, TheEndsOfEachRangeAreTaken) {
    // Each list holds the 25 values in file order, each at one end of its range; lowest also ends
    // in the date 1 January -4712 and highest in 31 December 9999, both real days.
    const std::vector<std::string> lowest = {
        "-90",   "-180", "0",    "0",   "0",  "0", "0", "0",     "0", "0",   "0", "0", "0",
        "-0.01", "-90",  "-360", "0.1", "-2", "1", "1", "-4712", "0", "-90", "0", "0"};
    const std::vector<std::string> highest = {
        "90", "360", "1",   "3",   "1",  "1",  "1",  "1",    "1",  "1",  "1",   "1", "24",
        "60", "90",  "360", "200", "20", "31", "12", "9999", "24", "90", "360", "60"};
    for (const auto* values : {&lowest, &highest}) {
        std::string text = "ZaraDevoSettings\n";
        for (const std::string& v : *values) text += v + "\n";
        fs::path file = dir_ / "ends.sky";
        writeText(file, text);
        SkyState s;
        SettingsRefusal refusal;
        EXPECT_TRUE(readSettingsFile(file.string(), s, &refusal)) << refusal.detail;
        // The year, the view angle and the longitude show the values at the ends were taken and
        // not just passed over.
        EXPECT_EQ(s.year, values == &lowest ? -4712 : 9999);
        EXPECT_FLOAT_EQ(s.viewAngle, values == &lowest ? 0.1f : 200.0f);
        EXPECT_FLOAT_EQ(s.longitude, values == &lowest ? -180.0f : 360.0f);
    }
}

// The date read must be a day of the calendar; a file that ends before the
// date keeps the current one.
TEST_F(SettingsFile, ADateTheCalendarLacksRefusesTheFile) {
    struct Case {
        const char* day;
        const char* month;
        const char* year;
        bool taken;
    };
    // 1900 and 2100 are divisible by 100 but not by 400 and have no 29 February; 2000, 1600 and -4
    // are leap years.
    const Case cases[] = {
        {"29", "2", "1900", false},  {"29", "2", "2100", false}, {"29", "2", "1999", false},
        {"31", "4", "2001", false},  {"31", "6", "2001", false}, {"31", "9", "2001", false},
        {"31", "11", "2001", false}, {"30", "2", "2000", false}, {"29", "2", "2000", true},
        {"29", "2", "1600", true},   {"29", "2", "-4", true},    {"31", "12", "9999", true},
        {"1", "1", "-4712", true},   {"31", "7", "2001", true},
    };
    fs::path good = dir_ / "good.sky";
    ASSERT_TRUE(writeSettingsFile(good.string(), changedState(), sampleNames()));
    const std::vector<std::string> goodLines = lines(readText(good));
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.year) + "-" + c.month + "-" + c.day);
        std::vector<std::string> changed = goodLines;
        // Index 19 holds the day, 20 the month and 21 the year.
        changed[19] = c.day;
        changed[20] = c.month;
        changed[21] = c.year;
        std::string text;
        for (const std::string& line : changed) text += line + "\n";
        fs::path file = dir_ / "date.sky";
        writeText(file, text);
        SkyState s;
        SettingsRefusal refusal;
        EXPECT_EQ(readSettingsFile(file.string(), s, &refusal), c.taken) << refusal.detail;
        EXPECT_EQ(refusal.problem, c.taken ? SettingsProblem::None : SettingsProblem::OutOfRange);
        // A refused date leaves the default year in place.
        EXPECT_EQ(s.year, c.taken ? std::stoi(c.year) : SkyState{}.year);
    }
    // The 31st read from a file that ends there meets the current month.
    fs::path file = dir_ / "short.sky";
    std::string text = "ZaraDevoSettings\n";
    // Indexes 1 to 18 take the values before the day, so the file ends with 31 as the day and no
    // month or year.
    for (std::size_t i = 1; i <= 18; ++i) text += goodLines[i] + "\n";
    writeText(file, text + "31\n");
    SkyState november;  // month 11, 30 days
    SettingsRefusal refusal;
    // The day is checked against the month and year already in the state, here 1999-11, and
    // November has 30 days.
    EXPECT_FALSE(readSettingsFile(file.string(), november, &refusal));
    EXPECT_EQ(refusal.detail, "date 1999-11-31 is no day of the calendar");
    SkyState december;
    december.month = 12;
    // With December in the state the same file is taken and the 31st kept.
    EXPECT_TRUE(readSettingsFile(file.string(), december, &refusal));
    EXPECT_EQ(december.day, 31);
}

}  // namespace
}  // namespace astrivo
