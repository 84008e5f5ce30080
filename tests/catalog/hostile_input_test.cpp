// Hostile files given to every catalogue reader: a file of no bytes, a file
// of NUL bytes, one line of 10 MB, a folder or a named pipe where a file
// should be, more stars than the store holds, names longer than their
// fields, and a catalogue that shrinks while it is read.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>

#include "catalog/catalog_builders.h"
#include "catalog/catalog_set.h"
#include "catalog_test_support.h"
#include "core/point_print.h"
#include "support/raw_catalog_writer.h"

namespace astrivo {
namespace {

using catalog_test::ScratchFolder;
using catalog_test::ScriptedProgress;

// One reader of a file named in the file-name table, run on a fresh store.
struct Reader {
    // The name generator in the instantiation uses this as the case suffix, e.g.
    // Readers/EveryReader.ANamedPipe…/LoadTycho.
    const char* name;
    FileName file;
    // LoadTycho expects -14 where every other reader expects -1.
    int32_t cannotOpen;  // the result for a path that cannot be opened
    // Takes the whole store, so a case can reach the stars, references, records or file-name
    // table.
    std::function<int32_t(CatalogSet&)> run;
};

// Each helper makes its own ScriptedProgress, so the helper takes only the store. That lets it
// fill both the Reader table and the plain function pointers of Capacity.
int32_t loadBrightStar(CatalogSet& s) {
    ScriptedProgress progress;
    return s.stars.load(Catalogue::BrightStar, s.files, progress);
}
int32_t loadHipparcos(CatalogSet& s) {
    ScriptedProgress progress;
    return s.stars.load(Catalogue::Hipparcos, s.files, progress);
}
int32_t loadTycho(CatalogSet& s) {
    ScriptedProgress progress;
    return s.stars.load(Catalogue::Tycho, s.files, progress);
}
int32_t buildBrightStarIn(CatalogSet& s) {
    ScriptedProgress progress;
    return buildBrightStar(s.files, s.stars, progress);
}
int32_t buildHipparcosIn(CatalogSet& s) {
    ScriptedProgress progress;
    return buildHipparcos(s.files, s.stars, progress);
}
int32_t buildTychoIn(CatalogSet& s) {
    ScriptedProgress progress;
    return buildTycho(s.files, s.stars, progress);
}

// Three loaders read condensed files. Three builders read raw files and write a condensed one.
// Three reference loaders read their own files, and three record readers read record 1 of a raw
// file.
const Reader kReaders[] = {
    {"LoadBrightStar", FileName::BrightStarCondensed, -1, loadBrightStar},
    {"LoadHipparcos", FileName::HipparcosCondensed, -1, loadHipparcos},
    {"LoadTycho", FileName::TychoCondensed, -14, loadTycho},
    {"BuildBrightStar", FileName::BrightStarRaw, -1, buildBrightStarIn},
    {"BuildHipparcos", FileName::HipparcosRaw, -1, buildHipparcosIn},
    {"BuildTycho", FileName::TychoRaw, -1, buildTychoIn},
    {"ConstellationLines", FileName::ConstellationLines, -1,
     [](CatalogSet& s) { return s.references.loadConstellationLines(s.files); }},
    {"ConstellationNames", FileName::ConstellationNames, -1,
     [](CatalogSet& s) { return s.references.loadConstellationNames(s.files); }},
    {"StarNames", FileName::StarNames, -1,
     [](CatalogSet& s) { return s.references.loadStarNames(s.files); }},
    {"BrightStarRecord", FileName::BrightStarRaw, -1,
     [](CatalogSet& s) { return s.records.readBrightStarRecord(s.files, 1); }},
    {"HipparcosRecord", FileName::HipparcosRaw, -1,
     [](CatalogSet& s) { return s.records.readHipparcosRecord(s.files, 1); }},
    {"TychoRecord", FileName::TychoRaw, -1,
     [](CatalogSet& s) { return s.records.readTychoRecord(s.files, 1); }},
};

// The condensed file a builder writes from the raw file; other files are
// their own.
FileName condensedOf(FileName file) {
    // A builder's raw file maps to the condensed file it writes, e.g. TychoRaw to TychoCondensed.
    // Any other file, e.g. StarNames, maps to itself, and readFrom uses that to tell builders from
    // everything else.
    if (file == FileName::BrightStarRaw) return FileName::BrightStarCondensed;
    if (file == FileName::HipparcosRaw) return FileName::HipparcosCondensed;
    if (file == FileName::TychoRaw) return FileName::TychoCondensed;
    return file;
}

// The file is read in binary, in 64 KiB chunks, until fread returns 0. A file that cannot be
// opened yields an empty string.
std::string readAll(const std::string& path) {
    std::string text;
    if (std::FILE* in = std::fopen(path.c_str(), "rb")) {
        char chunk[65536];
        for (std::size_t got; (got = std::fread(chunk, 1, sizeof chunk, in)) > 0;) {
            text.append(chunk, got);
        }
        std::fclose(in);
    }
    return text;
}

// One bright-star condensed line that serves as the old contents. The folder and pipe tests expect
// it unchanged after a build that could not open its input.
constexpr const char* kOldCondensed = "   1  6.70  1.29150 45.2292     \n";

class EveryReader : public ::testing::TestWithParam<Reader> {
  protected:
    // Names `path` as the reader's file; a builder writes to an existing
    // condensed file whose old contents the test can check.
    int32_t readFrom(const std::string& path) {
        // The old file is written for every reader, but only a builder has its condensed name
        // pointed at it. For other readers it is never named, so condensedText always reads it
        // back unchanged.
        const std::string old = folder.write("condensed.dat", kOldCondensed);
        const FileName condensed = condensedOf(GetParam().file);
        // This must come before the next line: for non-builders condensed equals the reader's
        // file, and setting it would be overwritten anyway.
        if (condensed != GetParam().file) store.files.setFileName(condensed, old);
        store.files.setFileName(GetParam().file, path);
        return GetParam().run(store);
    }
    std::string condensedText() const { return readAll(folder.file("condensed.dat")); }

    ScratchFolder folder;
    CatalogSet store;
};

// A file of no bytes gives a count of 0, not an error code.
TEST_P(EveryReader, AFileOfNoBytesHoldsNoEntry) {
    EXPECT_EQ(readFrom(folder.write("empty.dat", "")), 0);
}

// 4096 NUL bytes with no line break make one line, so every reader, record readers included,
// expects 1.
TEST_P(EveryReader, AFileOfNulBytesIsOneLineAndNothingIsReadPastIt) {
    EXPECT_EQ(readFrom(folder.write("nul.dat", std::string(4096, '\0'))), 1);
}

// 10 MiB of '7' and one newline: the overflow of the line must not turn into further entries, so
// exactly 1 is expected.
TEST_P(EveryReader, ALineOfTenMegabytesIsOneEntry) {
    std::string line(10 * 1024 * 1024, '7');
    line += '\n';
    EXPECT_EQ(readFrom(folder.write("long.dat", line)), 1);
}

// A directory sits at the path the reader is told to open.
TEST_P(EveryReader, AFolderCannotBeOpenedAndABuildLeavesTheCondensedFileAlone) {
    const std::string path = folder.file("folder.dat");
    std::filesystem::create_directory(path);
    EXPECT_EQ(readFrom(path), GetParam().cannotOpen);
    // A builder that fails on its input must not truncate or rewrite its output.
    EXPECT_EQ(condensedText(), kOldCondensed);
}

TEST_P(EveryReader, ANamedPipeCannotBeOpenedAndIsNotWaitedFor) {
    const std::string path = folder.file("pipe.dat");
    // ASSERT stops the test if the FIFO could not be made, since the checks below assume a pipe is
    // there.
    ASSERT_EQ(::mkfifo(path.c_str(), 0666), 0);
    // Nobody ever writes to the pipe: a reader that waits for a writer would
    // hang the program. The alarm ends such a run instead of the test.
    ::alarm(20);
    // The default action of SIGALRM terminates the process, so a reader blocked in open or read
    // fails the whole run rather than hanging.
    const int32_t result = readFrom(path);
    ::alarm(0);
    EXPECT_EQ(result, GetParam().cannotOpen);
    EXPECT_EQ(condensedText(), kOldCondensed);
}

INSTANTIATE_TEST_SUITE_P(Readers, EveryReader, ::testing::ValuesIn(kReaders),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- The star store's capacity ------------------------------------------

struct Capacity {
    // Used only as the test-name suffix.
    const char* name;
    FileName file;
    int32_t (*load)(CatalogSet&);
    // The stars expected to be kept: the catalogue's slots less kCapacityMargin.
    int32_t capacity;
    const char* lineFormat;  // id, then three numbers
};

class StoreCapacity : public ::testing::TestWithParam<Capacity> {};

// Lines with ids 1 to capacity + 250 are written, so 250 lines are beyond what the store may keep.
TEST_P(StoreCapacity, AFileWithMoreStarsThanSlotsStopsAtTheCapacity) {
    const Capacity& c = GetParam();
    ScratchFolder folder;
    std::string text;
    for (int i = 1; i <= c.capacity + 250; ++i) {
        char line[64];
        pointSnprintf(line, sizeof line, c.lineFormat, i, 1.0, 2.0, 3.0);
        text += line;
    }
    CatalogSet store;
    store.files.setFileName(c.file, folder.write("many.dat", text));
    // The load returns the kept count, not the number of lines in the file.
    EXPECT_EQ(c.load(store), c.capacity);
    EXPECT_EQ(store.stars.starCount(), c.capacity);
    // Ids are written in order from 1 and the store is indexed from 1, so slot `capacity` holds id
    // `capacity`. The slot after it must still read 0.
    EXPECT_EQ(store.stars.starId(c.capacity), c.capacity);
    EXPECT_EQ(store.stars.starId(c.capacity + 1), 0);
}

// Only the BrightStar and Hipparcos condensed loaders are covered. Their formats differ only in
// field widths.
INSTANTIATE_TEST_SUITE_P(
    Catalogues, StoreCapacity,
    ::testing::Values(Capacity{"BrightStar", FileName::BrightStarCondensed, loadBrightStar,
                               kBrightStarSlots - kCapacityMargin, "%4d %5.2f %8.5f %7.4f     \n"},
                      Capacity{"Hipparcos", FileName::HipparcosCondensed, loadHipparcos,
                               kHipparcosSlots - kCapacityMargin, "%6d %9.6f %9.6f %9.6f     \n"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Names and file names longer than their fields ----------------------

TEST(LongNames, ANameLineOfTenMegabytesKeepsSixteenCharactersAndThePairsAfterIt) {
    ScratchFolder folder;
    // A name of "Andromeda" plus 10 MiB of 'a', then its position pair, then "Orion" and its pair.
    // Two names are expected.
    std::string text = "Andromeda" + std::string(10 * 1024 * 1024, 'a') + "\n10 20\nOrion\n30 40\n";
    CatalogSet store;
    store.files.setFileName(FileName::StarNames, folder.write("names.dat", text));
    ASSERT_EQ(store.references.loadStarNames(store.files), 2);
    // One extra character for the terminator, and '#' fill, so an unterminated result would show
    // as trailing '#'.
    char buffer[kNameChars + 1];
    std::memset(buffer, '#', sizeof buffer);
    // "Andromeda" is 9 characters, and 7 more 'a' make the 16 kept. The overlong line must not
    // cost the following pair its place.
    EXPECT_STREQ(store.references.starName(buffer, 1), "Andromedaaaaaaaa");
    // Name 1's pair "10 20" gives ra 10. Name 2's pair "30 40" gives dec 40 below.
    EXPECT_EQ(store.references.starNamePosition(1).ra, 10.0f);
    EXPECT_STREQ(store.references.starName(buffer, 2), "Orion");
    EXPECT_EQ(store.references.starNamePosition(2).dec, 40.0f);
}

TEST(LongNames, AFilePathLongerThanTheEightyCharacterFieldIsReadWhole) {
    ScratchFolder folder;
    // 200 'c' plus ".dat" makes a 204-character file name, before the folder part is added.
    const std::string name = std::string(200, 'c') + ".dat";
    const std::string path = folder.write(name, "   7  1.50 10.00000 20.0000     \n");
    ASSERT_GT(path.size(), 80u);  // the name field of 79 characters and the terminator
    CatalogSet store;
    store.files.setFileName(FileName::BrightStarCondensed, path);
    // fileName gives back the whole path, not a cut copy.
    EXPECT_EQ(store.files.fileName(FileName::BrightStarCondensed), path);
    EXPECT_EQ(loadBrightStar(store), 1);
    // The single line's id, 7, lands in slot 1.
    EXPECT_EQ(store.stars.starId(1), 7);
}

TEST(LongNames, ARawRecordLongerThanTheRecordTextIsCutWithinIt) {
    ScratchFolder folder;
    CatalogSet store;
    // 5000 'h' with no newline form one raw line, far longer than the record text.
    store.files.setFileName(FileName::HipparcosRaw,
                            folder.write("hip.dat", std::string(5000, 'h')));
    ASSERT_EQ(store.records.readHipparcosRecord(store.files, 1), 1);
    const std::size_t raw = std::strlen(store.records.rawRecord());
    EXPECT_LT(raw, static_cast<std::size_t>(RecordViewer::kRecordTextSize));
    // The cut raw text still ends in '\n', though the file has none.
    EXPECT_EQ(store.records.rawRecord()[raw - 1], '\n');
    EXPECT_LT(std::strlen(store.records.formattedRecord()),
              static_cast<std::size_t>(RecordViewer::kRecordTextSize));
}

// ---- A catalogue that shrinks while it is read --------------------------

// A progress reporter that cuts the file down to `keep` bytes at its first
// report, as another program truncating the catalogue would.
class TruncatingProgress : public ProgressReporter {
  public:
    TruncatingProgress(std::string path, off_t keep) : path_(std::move(path)), keep_(keep) {}
    void setProgress(int) override {
        // `reports++ == 0` holds only on the first call, so the file is truncated once.
        // `truncated` records whether ::truncate returned 0. Later calls only count.
        if (reports++ == 0) truncated = ::truncate(path_.c_str(), keep_) == 0;
    }
    // Returning 1 means the reader is never cancelled, so only the file's new end can stop it.
    int isRunning() override { return 1; }

    int reports = 0;
    bool truncated = false;

  private:
    std::string path_;
    off_t keep_;
};

struct Shrinking {
    const char* name;
    // When true, the input is a generated raw catalogue and the check is on the condensed file
    // written. When false, the input is condensed lines and the check is on the store.
    bool build;
    FileName file;
    int32_t (*run)(CatalogSet&, ProgressReporter&);
    int32_t firstReport;  // lines or records at the first progress report
};

class ShrinkingFile : public ::testing::TestWithParam<Shrinking> {};

TEST_P(ShrinkingFile, StopsWhereTheFileNowEndsWithTheLinesReadSoFar) {
    const Shrinking& c = GetParam();
    ScratchFolder folder;
    const std::string path = folder.file("shrinking.dat");
    // For example, 2 × 1000 + 500 = 2500 lines, or 20500 for BuildHipparcos. That is enough lines
    // that the first report comes well before the end.
    const int lines = 2 * c.firstReport + 500;
    std::string text;
    if (c.build) {
        // Only BrightStarRaw and HipparcosRaw appear among the builders in the table, so these two
        // catalogues cover every case.
        const auto catalogue = c.file == FileName::BrightStarRaw ? rawgen::Catalogue::BrightStar
                                                                 : rawgen::Catalogue::Hipparcos;
        ASSERT_TRUE(rawgen::writeCatalogue(path, catalogue, lines, 3));
        // The generated text is read back only to measure its first line.
        text = readAll(path);
    } else {
        for (int i = 1; i <= lines; ++i) {
            char line[64];
            // Each line here is 4 + 1 + 5 + 1 + 8 + 1 + 7 + 5 + 1 = 33 bytes, and the same length
            // for every id up to 9999.
            pointSnprintf(line, sizeof line, "%4d %5.2f %8.5f %7.4f     \n", i, 5.0, 1.0, 2.0);
            text += line;
        }
        folder.write("shrinking.dat", text);
    }
    CatalogSet store;
    // Builders need an output path. Loaders write nothing.
    if (c.build) store.files.setFileName(condensedOf(c.file), folder.file("condensed.dat"));
    store.files.setFileName(c.file, path);
    // Cut in the middle of the line after the first report.
    const std::size_t lineBytes = text.find('\n') + 1;
    // For a 33-byte line and firstReport 1000, keep is 33 × 1000 + 7 = 33007 bytes. That is 1000
    // whole lines and 7 bytes of the next.
    TruncatingProgress progress(path, static_cast<off_t>(lineBytes * c.firstReport + 7));
    const int32_t read = c.run(store, progress);
    // If no report came, nothing was truncated and the other checks would mean nothing. The
    // message shows the lines read and the reports made.
    ASSERT_TRUE(progress.truncated) << read << " lines read, " << progress.reports << " reports";
    EXPECT_GE(read, c.firstReport);
    // At least the lines before the cut count, and fewer than the full file.
    EXPECT_LT(read, lines);
    if (c.build) {
        const std::string written = readAll(folder.file("condensed.dat"));
        // The condensed file holds exactly one line per entry the builder reports.
        EXPECT_EQ(std::count(written.begin(), written.end(), '\n'), read);
    } else {
        EXPECT_EQ(store.stars.starCount(), read);
        for (int32_t i = 1; i <= read; ++i) {
            // A star taken from the 7-byte fragment, or from stale buffer bytes, must not hold a
            // non-finite ra.
            ASSERT_TRUE(std::isfinite(store.stars.starRecord(i).ra)) << "star " << i;
        }
    }
}

// BuildHipparcos expects its first report after 10000 records, and the others after 1000. The
// Tycho catalogue is not covered.
INSTANTIATE_TEST_SUITE_P(
    Readers, ShrinkingFile,
    ::testing::Values(Shrinking{"LoadBrightStar", false, FileName::BrightStarCondensed,
                                [](CatalogSet& s, ProgressReporter& p) {
                                    return s.stars.load(Catalogue::BrightStar, s.files, p);
                                },
                                1000},
                      Shrinking{"LoadHipparcos", false, FileName::HipparcosCondensed,
                                [](CatalogSet& s, ProgressReporter& p) {
                                    return s.stars.load(Catalogue::Hipparcos, s.files, p);
                                },
                                1000},
                      Shrinking{"BuildBrightStar", true, FileName::BrightStarRaw,
                                [](CatalogSet& s, ProgressReporter& p) {
                                    return buildBrightStar(s.files, s.stars, p);
                                },
                                1000},
                      Shrinking{"BuildHipparcos", true, FileName::HipparcosRaw,
                                [](CatalogSet& s, ProgressReporter& p) {
                                    return buildHipparcos(s.files, s.stars, p);
                                },
                                10000}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace astrivo
