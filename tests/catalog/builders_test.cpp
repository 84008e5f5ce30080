/*
 * Tests the Bright Star, Hipparcos and Tycho builders. Each reads a raw catalogue file, writes a
 * condensed text file, and returns the number of lines written or -1. BuildFixture points a
 * CatalogSet's raw and condensed file names into a scratch folder, fills the raw file from fixed
 * records or a seeded generator, and runs a builder with a progress reporter that can stop it. The
 * tests cover line formats, progress percentages, cancellation, failures that leave the old
 * condensed file whole, byte equality with an fgets and sscanf reference builder, and loading the
 * output into the star store.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "catalog/catalog_builders.h"
#include "catalog/catalog_set.h"
#include "catalog_test_support.h"
#include "core/point_print.h"
#include "raw_catalog_fixtures.h"
#include "support/file_size_limit.h"
#include "support/raw_catalog_writer.h"
#include "support/same_lines.h"
#include "support/scanf_reference_builder.h"

namespace astrivo {
namespace {

using catalog_test::hr1LikeRecord;
using catalog_test::joined;
using catalog_test::overwritten;
using catalog_test::recordOf;
using catalog_test::ScratchFolder;
using catalog_test::ScriptedProgress;
using rawgen::Catalogue;
using testing::sameLines;

std::string readFile(const std::string& path) {
    // Binary mode keeps carriage returns, so CRLF input and output compare byte for byte.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

std::vector<std::string> linesOf(const std::string& path) {
    std::vector<std::string> lines;
    std::istringstream in(readFile(path));
    // getline drops each line end and this adds "\n" back, so a final line without one still
    // counts as a line.
    for (std::string line; std::getline(in, line);) lines.push_back(line + "\n");
    return lines;
}

// Which file-name entries and builder belong to a catalogue.
struct Builder {
    // Each row ties a catalogue to its two file-name entries, its build function, the catalogue
    // value the store loads with, and the matching catalogue of the reference builder.
    FileName raw;
    FileName condensed;
    // The builder takes the file names, the star store and a progress reporter, and returns the
    // lines written or -1.
    int32_t (*build)(const CatalogFileNames&, StarStore&, ProgressReporter&);
    astrivo::Catalogue load;
    reference::RawCatalogue reference;
};

Builder builderOf(Catalogue catalogue) {
    switch (catalogue) {
        case Catalogue::BrightStar:
            return {FileName::BrightStarRaw, FileName::BrightStarCondensed, buildBrightStar,
                    astrivo::Catalogue::BrightStar, reference::RawCatalogue::BrightStar};
        case Catalogue::Hipparcos:
            return {FileName::HipparcosRaw, FileName::HipparcosCondensed, buildHipparcos,
                    astrivo::Catalogue::Hipparcos, reference::RawCatalogue::Hipparcos};
        case Catalogue::Tycho:
            // Tycho breaks out of the switch to the final return, so every path yields a row.
            break;
    }
    return {FileName::TychoRaw, FileName::TychoCondensed, buildTycho, astrivo::Catalogue::Tycho,
            reference::RawCatalogue::Tycho};
}

// A store whose raw and condensed names point into a scratch folder.
class BuildFixture : public ::testing::Test {
  protected:
    void useRaw(Catalogue catalogue, const std::string& bytes) {
        const Builder b = builderOf(catalogue);
        // The raw bytes are written as raw.dat, while cond.dat is only named and not created.
        store.files.setFileName(b.raw, folder.write("raw.dat", bytes));
        store.files.setFileName(b.condensed, folder.file("cond.dat"));
    }
    void useGenerated(Catalogue catalogue, int64_t count, std::string_view lineEnd = "\n") {
        const Builder b = builderOf(catalogue);
        const std::string raw = folder.file("raw.dat");
        // Seed 1234 makes the records repeatable, so a StarGenerator with the same seed and count
        // can replay them later.
        ASSERT_TRUE(rawgen::writeCatalogue(raw, catalogue, count, 1234, lineEnd));
        store.files.setFileName(b.raw, raw);
        store.files.setFileName(b.condensed, folder.file("cond.dat"));
    }
    int32_t build(Catalogue catalogue, ProgressReporter& progress) {
        // The builder gets the store's own star store, so a build can change what is loaded, as
        // the last tests check.
        return builderOf(catalogue).build(store.files, store.stars, progress);
    }
    int32_t build(Catalogue catalogue) {
        ScriptedProgress progress;
        return build(catalogue, progress);
    }
    std::string condensed() { return readFile(folder.file("cond.dat")); }
    // What the fgets + sscanf reference builder writes for the same raw file.
    std::string referenceOutput(Catalogue catalogue) {
        const std::string out = folder.file("reference.dat");
        reference::buildWithScanf(builderOf(catalogue).reference, folder.file("raw.dat").c_str(),
                                  out.c_str());
        return readFile(out);
    }

    ScratchFolder folder;
    CatalogSet store;
};

// The comparison large outputs go through: equal texts pass, and the first
// differing line is told with its number and both lines, however long.
TEST(SameLines, TellsTheFirstLineThatDiffers) {
    EXPECT_TRUE(sameLines("a\nb\n", "a\nb\n"));
    EXPECT_TRUE(sameLines("", ""));
    // Two texts compare equal when both lack a final line end.
    EXPECT_TRUE(sameLines("a\nb", "a\nb"));
    struct Case {
        std::string actual, expected, message;
    };
    // A missing line reads "(the text has ended)" and a missing line end reads "(no line end)". A
    // line over 200 characters is cut to 200 and followed by its full length.
    const Case cases[] = {
        {"a\nb\nc\n", "a\nB\nc\n",
         "the texts differ at line 2:\n  actual:   \"b\"\n  expected: \"B\""},
        {"a\n", "a\nb\n",
         "the texts differ at line 2:\n  actual:   (the text has ended)\n  expected: \"b\""},
        {"a\nb", "a\nb\n",
         "the texts differ at line 2:\n  actual:   \"b\" (no line end)\n  expected: \"b\""},
        {std::string(300, 'x') + "\n", std::string(300, 'y') + "\n",
         "the texts differ at line 1:\n  actual:   \"" + std::string(200, 'x') +
             "\" (300 characters)\n  expected: \"" + std::string(200, 'y') + "\" (300 characters)"},
    };
    for (const Case& c : cases) {
        const ::testing::AssertionResult result = sameLines(c.actual, c.expected);
        EXPECT_FALSE(result);
        EXPECT_EQ(std::string(result.message()), c.message);
    }
}

TEST_F(BuildFixture, BrightStarLinesFollowTheCondensedFormat) {
    // Each record is hr1LikeRecord with columns overwritten: the number at 1, declination at 84,
    // magnitude at 103 and right ascension at 76. The last record gets 47 blanks from column 61,
    // wiping position and magnitude.
    useRaw(
        Catalogue::BrightStar,
        joined({hr1LikeRecord(),
                overwritten(overwritten(hr1LikeRecord(), 1, "   2"), 84, "-003000"),
                overwritten(overwritten(hr1LikeRecord(), 1, "1708"), 103, "-1.46"),
                overwritten(overwritten(hr1LikeRecord(), 1, "2061"), 76, "053015.0"),
                overwritten(overwritten(hr1LikeRecord(), 1, "  92"), 61, std::string(47, ' '))}));
    EXPECT_EQ(build(Catalogue::BrightStar), 5);
    // Right ascension 05 30 15.0 is 5.504167 h, which times 15 gives 82.5625 degrees. Declination
    // -00 30 00 gives -0.5 degrees. The blanked record still appears, with magnitude 99.99 and a
    // zero position.
    EXPECT_EQ(condensed(),
              "   1  6.70  1.29125 45.2292     \n"
              "   2  6.70  1.29125 -0.5000     \n"
              "1708 -1.46  1.29125 45.2292     \n"
              "2061  6.70 82.56250 45.2292     \n"
              "  92 99.99  0.00000  0.0000     \n");
}

TEST_F(BuildFixture, AFieldThatDoesNotParseNeverTakesTheRecordBefore) {
    useRaw(Catalogue::Hipparcos,
           joined({recordOf(Catalogue::Hipparcos, 1, 82.5625, -0.5, 9.10),
                   overwritten(recordOf(Catalogue::Hipparcos, 2, 10.0, 10.0, 8.0), 42, "     ")}));
    // Blanking column 42 of the second record gives 99.99 rather than the first record's 9.10, so
    // no value carries over from the record before.
    EXPECT_EQ(build(Catalogue::Hipparcos), 2);
    EXPECT_EQ(condensed(),
              "     1 82.562500 -0.500000  9.100000     \n"
              "     2 10.000000 10.000000 99.990000     \n");
}

TEST_F(BuildFixture, TychoLinesCarryThePackedIdentifier) {
    rawgen::StarSpec spec;
    spec.number = 1;
    spec.tyc2 = 8;
    spec.tyc3 = 1;
    spec.ra = 0.00013474;
    spec.dec = 1.13304622;
    spec.vmag = 9.70;
    rawgen::StarSpec noAstrometry = spec;
    noAstrometry.tyc2 = 9;
    noAstrometry.ra = 82.5625;
    noAstrometry.dec = -0.5;
    // Without the degree fields, this record's position of 82.5625 and -0.5 must still reach the
    // condensed line.
    noAstrometry.degreeFields = false;
    useRaw(Catalogue::Tycho,
           joined({rawgen::tychoRecord(spec), rawgen::tychoRecord(noAstrometry)}));
    EXPECT_EQ(build(Catalogue::Tycho), 2);
    // The degrees are single-precision values printed with 8 decimals.
    char first[80];
    // Casting through float reproduces the single-precision rounding the builder prints. The
    // identifier packs as number * 100000 + tyc2 * 10 + tyc3 = 100000 + 80 + 1 = 100081.
    pointSnprintf(first, sizeof first, "%10d %12.8f %12.8f %5.2f \n", 100081,
                  static_cast<double>(0.00013474f), static_cast<double>(1.13304622f), 9.70);
    // The second record differs only in tyc2 = 9, so its identifier is 100091.
    EXPECT_EQ(condensed(), std::string(first) + "    100091  82.56250000  -0.50000000  9.70 \n");
}

// Holds the records generated, the lines the build must have written when it stops at its first
// report, and that report's percentage.
struct CancelCase {
    const char* name;
    Catalogue catalogue;
    int64_t records;
    int32_t expectedLines;
    int expectedPercent;
};

class CancelAtFirstReport : public BuildFixture,
                            public ::testing::WithParamInterface<CancelCase> {};

TEST_P(CancelAtFirstReport, StopsWithTheLinesWrittenSoFar) {
    const CancelCase& c = GetParam();
    useGenerated(c.catalogue, c.records);
    // An existing condensed file whose content must survive until the build ends.
    folder.write("cond.dat", "old\n");
    // While the build runs, the old condensed file stands whole.
    std::string duringBuild;
    ScriptedProgress progress(1);
    // onReport runs during the build, so it captures the condensed file as it stands mid-build.
    progress.onReport = [&] { duringBuild = condensed(); };
    EXPECT_EQ(build(c.catalogue, progress), c.expectedLines);
    EXPECT_EQ(progress.reports, std::vector<int>{c.expectedPercent});
    // The old file must be whole while the build runs.
    EXPECT_EQ(duringBuild, "old\n");
    EXPECT_EQ(linesOf(folder.file("cond.dat")).size(), static_cast<std::size_t>(c.expectedLines));
    // No extra file may be left in the folder after the stop.
    EXPECT_EQ(folder.entries(), (std::vector<std::string>{"cond.dat", "raw.dat"}));
}

// The first report comes after 1000 Bright Star records or 10000 of the others. 1000 of 9110 is
// reported as 11, 10000 Hipparcos records as 8, and 10000 Tycho records as 0.
INSTANTIATE_TEST_SUITE_P(
    Builders, CancelAtFirstReport,
    ::testing::Values(CancelCase{"brightStar", Catalogue::BrightStar, 1500, 1000, 11},
                      CancelCase{"hipparcos", Catalogue::Hipparcos, 12000, 10000, 8},
                      CancelCase{"tycho", Catalogue::Tycho, 12000, 10000, 0}),
    [](const ::testing::TestParamInfo<CancelCase>& info) { return info.param.name; });

TEST_F(BuildFixture, BrightStarProgressReachesOneHundredPercentAtRecord9000) {
    useGenerated(Catalogue::BrightStar, rawgen::kBrightStarRecords);
    ScriptedProgress progress;
    EXPECT_EQ(build(Catalogue::BrightStar, progress), 9110);
    // Reports of 11 through 88 come at records 1000 to 8000, then 100 at record 9000, the last
    // multiple of 1000 below 9110.
    EXPECT_EQ(progress.reports, (std::vector<int>{11, 22, 33, 44, 55, 66, 77, 88, 100}));
}

TEST_F(BuildFixture, HipparcosProgressEveryTenThousandRecords) {
    useGenerated(Catalogue::Hipparcos, 25000);
    ScriptedProgress progress;
    EXPECT_EQ(build(Catalogue::Hipparcos, progress), 25000);
    // 10000 and 20000 records of Hipparcos's 118218 give 8 and 16, with fractions dropped.
    EXPECT_EQ(progress.reports, (std::vector<int>{8, 16}));
}

class EveryBuilder : public BuildFixture, public ::testing::WithParamInterface<Catalogue> {};

TEST_P(EveryBuilder, MissingRawFileGivesMinusOneAndLeavesTheCondensedFileAlone) {
    const Builder b = builderOf(GetParam());
    store.files.setFileName(b.raw, folder.file("absent.dat"));
    store.files.setFileName(b.condensed, folder.write("cond.dat", "kept\n"));
    EXPECT_EQ(build(GetParam()), -1);
    // A missing raw file must fail before the condensed file is touched.
    EXPECT_EQ(condensed(), "kept\n");
}

TEST_P(EveryBuilder, UnwritableCondensedFileGivesMinusOne) {
    useGenerated(GetParam(), 3);
    // A folder that does not exist makes opening the condensed file fail.
    store.files.setFileName(builderOf(GetParam()).condensed,
                            folder.file("no/such/folder/cond.dat"));
    EXPECT_EQ(build(GetParam()), -1);
}

TEST_P(EveryBuilder, AWriteThatFailsGivesMinusOneAndLeavesTheOldFileWhole) {
    useGenerated(GetParam(), 3000);
    folder.write("cond.dat", "old\n");
    // The condensed lines pass 16 KiB, where every write of the build fails.
    const int result =
        testing::runWithFileSizeLimit(16 * 1024, [&] { return build(GetParam()) == -1; });
    ASSERT_NE(result, 2) << "could not limit the file size";
    EXPECT_EQ(result, 0) << "the failed build was not reported";
    EXPECT_EQ(condensed(), "old\n");
    EXPECT_EQ(folder.entries(), (std::vector<std::string>{"cond.dat", "raw.dat"}));
}

TEST_P(EveryBuilder, NothingButARegularFileIsWrittenAsTheCondensedFile) {
    useGenerated(GetParam(), 3);
    const std::string pipe = folder.file("pipe.dat");
    // A FIFO where the condensed file should be must be refused. Naming folder.file("") gives the
    // folder itself, a directory, which must also be refused.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0666), 0);
    store.files.setFileName(builderOf(GetParam()).condensed, pipe);
    EXPECT_EQ(build(GetParam()), -1);
    EXPECT_TRUE(std::filesystem::is_fifo(pipe));
    store.files.setFileName(builderOf(GetParam()).condensed, folder.file(""));
    EXPECT_EQ(build(GetParam()), -1);
    // Neither refusal may leave a cond.dat or any other file behind.
    EXPECT_EQ(folder.entries(), (std::vector<std::string>{"pipe.dat", "raw.dat"}));
}

TEST_P(EveryBuilder, RefusesToWriteTheCondensedFileOverTheRawFile) {
    useGenerated(GetParam(), 3);
    const std::string before = readFile(folder.file("raw.dat"));
    // The condensed name is the raw file's path, and the raw bytes must stay unchanged.
    store.files.setFileName(builderOf(GetParam()).condensed, folder.file("raw.dat"));
    EXPECT_EQ(build(GetParam()), -1);
    EXPECT_TRUE(sameLines(readFile(folder.file("raw.dat")), before));
}

TEST_P(EveryBuilder, OutputIsByteIdenticalToTheScanfReferenceBuilder) {
    // 9110 is the full Bright Star count, and the other catalogues use 30000 records.
    useGenerated(GetParam(), GetParam() == Catalogue::BrightStar ? 9110 : 30000);
    const int32_t records = build(GetParam());
    EXPECT_EQ(records, GetParam() == Catalogue::BrightStar ? 9110 : 30000);
    const std::string ours = condensed();
    EXPECT_TRUE(sameLines(ours, referenceOutput(GetParam())));
    // The generated files hold records without magnitude: they show.
    EXPECT_NE(ours.find("99.99"), std::string::npos);
}

TEST_P(EveryBuilder, CrlfFileGivesTheSameLinesAsTheLfFile) {
    // Both files are generated with the same seed, so the CRLF and LF files hold the same records.
    useGenerated(GetParam(), 500, "\r\n");
    EXPECT_EQ(build(GetParam()), 500);
    const std::string fromCrlf = condensed();
    useGenerated(GetParam(), 500, "\n");
    EXPECT_EQ(build(GetParam()), 500);
    EXPECT_TRUE(sameLines(fromCrlf, condensed()));
}

TEST_P(EveryBuilder, ALineLongerThanTheReadBufferIsOneRecord) {
    useGenerated(GetParam(), 3);
    const std::string raw = readFile(folder.file("raw.dat"));
    std::vector<std::string> records;
    std::istringstream in(raw);
    for (std::string line; std::getline(in, line);) records.push_back(line);
    // A 3000-character tail must leave record 2 as a single record with unchanged output, as the
    // comparison with the plain file checks.
    records[1] += std::string(3000, 'x');
    useRaw(GetParam(), joined(records));
    EXPECT_EQ(build(GetParam()), 3);
    const std::vector<std::string> lines = linesOf(folder.file("cond.dat"));
    ASSERT_EQ(lines.size(), 3u);
    useRaw(GetParam(), raw);
    EXPECT_EQ(build(GetParam()), 3);
    EXPECT_EQ(lines, linesOf(folder.file("cond.dat")));
}

TEST_P(EveryBuilder, BuildThenLoadGivesTheGeneratedStars) {
    const Catalogue catalogue = GetParam();
    const int64_t count = 3000;
    useGenerated(catalogue, count);
    ASSERT_EQ(build(catalogue), count);
    ScriptedProgress progress;
    ASSERT_EQ(store.stars.load(builderOf(catalogue).load, store.files, progress), count);
    ASSERT_EQ(store.stars.starCount(), count);
    // Compare with the values the generator put into the records: positions
    // within the rounding of the raw fields (Bright Star 0.1 s and 1″,
    // Hipparcos 0.01 s and 0.1″) and of the condensed line, plus the single
    // precision of the store; magnitudes as printed with two decimals.
    const bool brightStar = catalogue == Catalogue::BrightStar;
    // Bright Star right ascension is rounded to 0.1 s of time, whose half, 0.05 s, is 0.05/240
    // degrees, since 1 s of time is 1/240 of a degree. Declination is rounded to 1″, whose half is
    // 0.5/3600 degrees. Hipparcos's 0.01 s gives 0.005/240, about 2.1e-5 degrees, within 6e-5.
    const double raTolerance = brightStar ? 0.05 / 240.0 + 3e-5 : 6e-5;
    const double decTolerance = brightStar ? 0.5 / 3600.0 + 6e-5 : 6e-5;
    rawgen::StarGenerator generator(catalogue, count, 1234);
    for (int32_t i = 1; i <= count; ++i) {
        const rawgen::StarSpec spec = generator.next(i - 1);
        const SkyPoint p = store.stars.starRecord(i);
        // A generated record without magnitude or right ascension loads with kNeverDrawnMagnitude,
        // and its position is not compared.
        if (!spec.vmag || !spec.ra) {
            EXPECT_FLOAT_EQ(p.mag, kNeverDrawnMagnitude) << "star " << i;
            continue;
        }
        EXPECT_NEAR(p.ra, *spec.ra, raTolerance) << "star " << i;
        EXPECT_NEAR(p.dec, *spec.dec, decTolerance) << "star " << i;
        EXPECT_NEAR(p.mag, *spec.vmag, 1e-5) << "star " << i;
        // Tycho identifiers are packed as in the Tycho line test, while the other catalogues use
        // the plain number.
        const int32_t id = catalogue == Catalogue::Tycho
                               ? spec.number * 100000 + spec.tyc2 * 10 + spec.tyc3
                               : spec.number;
        EXPECT_EQ(store.stars.starId(i), id);
    }
}

std::string catalogueName(const ::testing::TestParamInfo<Catalogue>& info) {
    // The index follows the enum order: BrightStar, Hipparcos, Tycho.
    static const char* const kNames[] = {"brightStar", "hipparcos", "tycho"};
    return kNames[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Builders, EveryBuilder,
                         ::testing::Values(Catalogue::BrightStar, Catalogue::Hipparcos,
                                           Catalogue::Tycho),
                         catalogueName);

TEST_F(BuildFixture, HipparcosAndTychoBuildsEmptyTheStarStoreButBrightStarDoesNot) {
    useGenerated(Catalogue::BrightStar, 50);
    ASSERT_EQ(build(Catalogue::BrightStar), 50);
    ScriptedProgress progress;
    ASSERT_EQ(store.stars.load(astrivo::Catalogue::BrightStar, store.files, progress), 50);
    // Rebuilding Bright Star keeps the 50 loaded stars.
    ASSERT_EQ(build(Catalogue::BrightStar), 50);
    EXPECT_EQ(store.stars.starCount(), 50);
    // A Hipparcos build writing another file still empties the store.
    useGenerated(Catalogue::Hipparcos, 5);
    // Writing Hipparcos to another file leaves the Bright Star cond.dat intact, yet the store
    // empties while its mode stays BrightStar.
    store.files.setFileName(FileName::HipparcosCondensed, folder.file("hip_cond.dat"));
    ASSERT_EQ(build(Catalogue::Hipparcos), 5);
    EXPECT_EQ(store.stars.starCount(), 0);
    EXPECT_EQ(store.stars.catalogueMode(), astrivo::Catalogue::BrightStar);
    EXPECT_EQ(linesOf(folder.file("cond.dat")).size(), 50u);
    ASSERT_EQ(store.stars.load(astrivo::Catalogue::BrightStar, store.files, progress), 50);
    useGenerated(Catalogue::Tycho, 5);
    // A Tycho build after reloading empties the store too.
    ASSERT_EQ(build(Catalogue::Tycho), 5);
    EXPECT_EQ(store.stars.starCount(), 0);
}

TEST_F(BuildFixture, FullScaleHipparcosCatalogue) {
    useGenerated(Catalogue::Hipparcos, rawgen::kHipparcosRecords);
    ScriptedProgress progress;
    EXPECT_EQ(build(Catalogue::Hipparcos, progress), 118218);
    // At one report per 10000 records, 118218 records give 11 reports, up to record 110000.
    EXPECT_EQ(progress.reports.size(), 11u);
    const std::string ours = condensed();
    EXPECT_TRUE(sameLines(ours, referenceOutput(Catalogue::Hipparcos)));
    ASSERT_EQ(store.stars.load(astrivo::Catalogue::Hipparcos, store.files, progress), 118218);
    EXPECT_EQ(store.stars.catalogueMode(), astrivo::Catalogue::Hipparcos);
    // The last star's identifier exceeds 118218, so identifiers are not record positions.
    EXPECT_GT(store.stars.starId(118218), 118218);
}

}  // namespace
}  // namespace astrivo
