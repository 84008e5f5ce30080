// Files that fail part-way or never end, given to every loader, builder and
// reference-file reader: a read error is an error, never the end of the
// file, and what the user had (the stars, the tables, the condensed file)
// stays whole; a file far larger than its format can need, or one that
// never ends, is refused after a bounded read.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "catalog/catalog_builders.h"
#include "catalog/catalog_set.h"
#include "catalog/raw_records.h"
#include "catalog_test_support.h"
#include "support/failing_read.h"

namespace astrivo {
namespace {

using catalog_test::ScratchFolder;
using catalog_test::ScriptedProgress;
using testing::bytesGiven;
using testing::readCalls;
using testing::ReadSeam;

enum class Kind { Load, Build, Reference };

struct Reader {
    const char* name;
    Kind kind;
    FileName file;
    FileName condensed;  // the file a build writes
    int lines;           // lines of the test file: several chunks, or fewer than the table holds
    int32_t failed;      // the result when the file cannot be read whole
    std::uint64_t maxBytes;
    int32_t (*run)(CatalogSet&);
};

template <Catalogue C>
int32_t loadWithProgress(CatalogSet& store) {
    ScriptedProgress progress;
    return store.stars.load(C, store.files, progress);
}

template <int32_t (*Build)(const CatalogFileNames&, StarStore&, ProgressReporter&)>
int32_t buildWithProgress(CatalogSet& store) {
    ScriptedProgress progress;
    return Build(store.files, store.stars, progress);
}

// Why the reader's last read stopped: the star store tells for loads and
// builds, the reference tables for theirs.
ReadFailure readFailureOf(const CatalogSet& store, Kind kind) {
    return kind == Kind::Reference ? store.references.readFailure() : store.stars.readFailure();
}

const Reader kReaders[] = {
    {"LoadBrightStar", Kind::Load, FileName::BrightStarCondensed, FileName::BrightStarCondensed,
     5000, kReadFailed, kBrightStarCondensedMaxBytes, loadWithProgress<Catalogue::BrightStar>},
    {"LoadHipparcos", Kind::Load, FileName::HipparcosCondensed, FileName::HipparcosCondensed, 5000,
     kReadFailed, kHipparcosCondensedMaxBytes, loadWithProgress<Catalogue::Hipparcos>},
    {"LoadTycho", Kind::Load, FileName::TychoCondensed, FileName::TychoCondensed, 5000, kReadFailed,
     kTychoCondensedMaxBytes, loadWithProgress<Catalogue::Tycho>},
    {"BuildBrightStar", Kind::Build, FileName::BrightStarRaw, FileName::BrightStarCondensed, 5000,
     -1, kBrightStarRawMaxBytes, buildWithProgress<buildBrightStar>},
    {"BuildHipparcos", Kind::Build, FileName::HipparcosRaw, FileName::HipparcosCondensed, 5000, -1,
     kHipparcosRawMaxBytes, buildWithProgress<buildHipparcos>},
    {"BuildTycho", Kind::Build, FileName::TychoRaw, FileName::TychoCondensed, 5000, -1,
     kTychoRawMaxBytes, buildWithProgress<buildTycho>},
    {"ConstellationLines", Kind::Reference, FileName::ConstellationLines,
     FileName::ConstellationLines, 50, kReadFailed, kReferenceFileMaxBytes,
     [](CatalogSet& s) { return s.references.loadConstellationLines(s.files); }},
    {"ConstellationNames", Kind::Reference, FileName::ConstellationNames,
     FileName::ConstellationNames, 50, kReadFailed, kReferenceFileMaxBytes,
     [](CatalogSet& s) { return s.references.loadConstellationNames(s.files); }},
    {"StarNames", Kind::Reference, FileName::StarNames, FileName::StarNames, 50, kReadFailed,
     kReferenceFileMaxBytes, [](CatalogSet& s) { return s.references.loadStarNames(s.files); }},
};

// Lines every reader takes: four numbers, the first an id.
std::string numberLines(int count) {
    std::string text;
    for (int i = 1; i <= count; ++i) text += std::to_string(i) + " 10.5 20.25 5.5 40.0\n";
    return text;
}

constexpr const char* kOldCondensed = "   1  6.70  1.29150 45.2292     \n";

// What the user sees of the store: counts, catalogue and a star.
std::vector<int64_t> whatTheUserHas(const CatalogSet& s) {
    return {static_cast<int64_t>(s.stars.catalogueMode()),
            s.stars.starCount(),
            s.stars.slotCount(),
            s.stars.starId(3),
            s.stars.starId(7),
            s.references.constellationLineCount(),
            s.references.constellationNameCount(),
            s.references.starNameCount(),
            s.references.constellationLine(7).ra1 == 10.5f};
}

class FailingFile : public ::testing::TestWithParam<Reader> {
  protected:
    // Reads a good file of 7 entries first: what the user had.
    void SetUp() override {
        const Reader& r = GetParam();
        store.files.setFileName(r.file, folder.write("before.dat", numberLines(14)));
        if (r.kind == Kind::Build) {
            store.files.setFileName(r.condensed, folder.write("condensed.dat", kOldCondensed));
        } else {
            ASSERT_GT(r.run(store), 0);
        }
        before = whatTheUserHas(store);
        entriesBefore = folder.entries();
    }
    // Runs the reader on `path` and checks that nothing was replaced.
    void expectRefused(const std::string& path, ReadFailure failure) {
        const Reader& r = GetParam();
        store.files.setFileName(r.file, path);
        EXPECT_EQ(r.run(store), r.failed);
        EXPECT_EQ(readFailureOf(store, r.kind), failure);
        if (r.kind != Kind::Build) {
            EXPECT_EQ(whatTheUserHas(store), before);
        }
        EXPECT_EQ(folder.entries(), entriesBefore);
        if (r.kind == Kind::Build) {
            std::string text;
            if (std::FILE* f = std::fopen(folder.file("condensed.dat").c_str(), "rb")) {
                char chunk[256];
                for (std::size_t got; (got = std::fread(chunk, 1, sizeof chunk, f)) > 0;) {
                    text.append(chunk, got);
                }
                std::fclose(f);
            }
            EXPECT_EQ(text, kOldCondensed);
        }
    }

    ScratchFolder folder;
    CatalogSet store;
    std::vector<int64_t> before;
    std::vector<std::string> entriesBefore;
};

TEST_P(FailingFile, AReadErrorPartWayIsAFailureThatKeepsWhatTheUserHad) {
    const std::string path = folder.write("failing.dat", numberLines(GetParam().lines));
    entriesBefore = folder.entries();
    // The first read succeeds; the second, for more lines or for the end of
    // the file, fails.
    ReadSeam seam(2);
    expectRefused(path, ReadFailure::ReadError);
    EXPECT_EQ(readCalls, 2);
}

TEST_P(FailingFile, AReadThatSucceedsReadsTheWholeFile) {
    // The seam itself changes nothing: the same file read without failures.
    const std::string path = folder.write("good.dat", numberLines(GetParam().lines));
    ReadSeam seam(0);
    store.files.setFileName(GetParam().file, path);
    EXPECT_GT(GetParam().run(store), 0);
    EXPECT_EQ(readFailureOf(store, GetParam().kind), ReadFailure::None);
    EXPECT_EQ(bytesGiven, std::filesystem::file_size(path));
}

// A sparse file of that size: it costs nothing to make, whatever it claims
// to hold.
void makeSparse(const std::string& path, std::uint64_t bytes) {
    const int fd = ::open(path.c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::ftruncate(fd, static_cast<off_t>(bytes)), 0);
    ::close(fd);
}

TEST_P(FailingFile, AFileFarLargerThanItsFormatIsRefusedUnread) {
    const std::string path = folder.file("huge.dat");
    makeSparse(path, GetParam().maxBytes + 1);
    entriesBefore = folder.entries();
    ReadSeam seam(0);
    expectRefused(path, ReadFailure::TooLarge);
    EXPECT_EQ(bytesGiven, 0u);
}

// The limit itself is no reason to refuse: a file of exactly that size is
// read (its zeros then make no record, or one line too long).
TEST_P(FailingFile, AFileOfExactlyItsLimitIsNotRefusedUnread) {
    const std::string path = folder.file("limit.dat");
    makeSparse(path, GetParam().maxBytes);
    ReadSeam seam(0);
    store.files.setFileName(GetParam().file, path);
    GetParam().run(store);
    EXPECT_GT(bytesGiven, 0u);
}

TEST_P(FailingFile, AFileThatNeverEndsIsRefusedAfterABoundedRead) {
    // The page map of the process says it holds no bytes and reads on for
    // hundreds of gigabytes, nearly all of them zero: no line ever ends.
    const std::string path = folder.file("endless.dat");
    std::filesystem::create_symlink("/proc/self/pagemap", path);
    if (::access(path.c_str(), R_OK) != 0) GTEST_SKIP() << "SKIPPED LOUDLY: no /proc/self/pagemap";
    entriesBefore = folder.entries();
    ReadSeam seam(0);
    expectRefused(path, ReadFailure::TooLarge);
    EXPECT_LE(bytesGiven, LineReader::kMaxLineBytes + 128 * 1024);
}

INSTANTIATE_TEST_SUITE_P(Readers, FailingFile, ::testing::ValuesIn(kReaders),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace astrivo
