/*
 * Checks how the star store reads the three condensed catalogues through store.stars.load. Each
 * test writes its file into a scratch folder and reads the result back through starId, starRecord,
 * starCount, slotCount, capacity and catalogueMode. A CondensedCase table holds each catalogue's
 * file name, slot count, missing-file code and printf layout, and the EachCatalogue suite runs the
 * same checks over all three catalogues. StarLoading covers what differs between catalogues:
 * progress figures, slot counts when switching, reloads, missing files and the Tycho capacity.
 * ScriptedProgress records each progress report and, given a number, cancels at that report, while
 * LoadDuringReport starts a second load from inside a report.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "catalog/catalog_set.h"
#include "catalog_test_support.h"
#include "core/c_locale_scope.h"
#include "core/point_print.h"

namespace astrivo {
namespace {

using catalog_test::ScratchFolder;
using catalog_test::ScriptedProgress;

// The three condensed catalogues as the loaders see them.
struct CondensedCase {
    const char* name;
    Catalogue mode;
    FileName file;
    // Slots the store gives this catalogue; capacity is always 100 below it, so 10000 slots give
    // the 9900 stars checked for Bright Star.
    int32_t slots;
    // What load returns when the condensed file cannot be opened: -1, or -14 for Tycho.
    int32_t openFailure;
    const char* writeFormat;
    // Bright Star lines give the magnitude before right ascension and declination; the other two
    // put it last.
    bool magnitudeFirst;
};

// This layout gives lines such as "   1  6.70  1.29125 45.2292     ", as pinned in
// TheBrightStarLineOfHr1ReadsBack.
const CondensedCase kBrightStar{"BrightStar",
                                Catalogue::BrightStar,
                                FileName::BrightStarCondensed,
                                kBrightStarSlots,
                                -1,
                                "%4d %5.2f %8.5f %7.4f     \n",
                                true};
const CondensedCase kHipparcos{"Hipparcos",
                               Catalogue::Hipparcos,
                               FileName::HipparcosCondensed,
                               kHipparcosSlots,
                               -1,
                               "%6d %9.6f %9.6f %9.6f     \n",
                               false};
const CondensedCase kTycho{"Tycho",
                           Catalogue::Tycho,
                           FileName::TychoCondensed,
                           kTychoSlots,
                           -14,
                           "%10d %12.8f %12.8f %5.2f \n",
                           false};

int32_t load(CatalogSet& store, const CondensedCase& c, ProgressReporter& progress) {
    return store.stars.load(c.mode, store.files, progress);
}

// Same load with a fresh ScriptedProgress, for tests that do not look at the reports.
int32_t load(CatalogSet& store, const CondensedCase& c) {
    ScriptedProgress progress;
    return load(store, c, progress);
}

// One star's line in the catalogue's own format.
std::string line(const CondensedCase& c, int id, float ra, float dec, float mag) {
    // 128 bytes is well above the widest line these formats give, 44 bytes for Tycho, so nothing
    // is cut off.
    char text[128];
    // The same values are passed in the order the catalogue's fields expect, so the magnitude goes
    // second for Bright Star.
    if (c.magnitudeFirst) {
        pointSnprintf(text, sizeof text, c.writeFormat, id, mag, ra, dec);
    } else {
        pointSnprintf(text, sizeof text, c.writeFormat, id, ra, dec, mag);
    }
    return text;
}

// Lines with ids 1..count and positions that tell the line apart.
std::string numberedLines(const CondensedCase& c, int count) {
    std::string text;
    for (int i = 1; i <= count; ++i) text += line(c, i, i * 0.001f, -i * 0.0005f, 5.5f);
    return text;
}

// A slot holding no parsed star reads a zero position, kNeverDrawnMagnitude and id 0; a slot
// cleared by a reload reads magnitude 0 instead.
void expectNeverDrawn(const CatalogSet& store, int32_t index) {
    const SkyPoint p = store.stars.starRecord(index);
    EXPECT_EQ(p.ra, 0.0f);
    EXPECT_EQ(p.dec, 0.0f);
    EXPECT_EQ(p.mag, kNeverDrawnMagnitude);
    EXPECT_EQ(store.stars.starId(index), 0);
}

class EachCatalogue : public ::testing::TestWithParam<CondensedCase> {
  protected:
    void SetUp() override {
        // Only names the file; tests that want one write it, so MissingFileGivesTheFailureCode
        // finds none.
        store.files.setFileName(GetParam().file, folder.file("condensed.dat"));
    }
    void writeCondensed(std::string_view bytes) { folder.write("condensed.dat", bytes); }

    ScratchFolder folder;
    CatalogSet store;
};

TEST_P(EachCatalogue, MissingFileGivesTheFailureCode) {
    EXPECT_EQ(load(store, GetParam()), GetParam().openFailure);
    EXPECT_EQ(store.stars.starCount(), 0);
    // The failed open leaves a fresh store empty and without a catalogue mode.
    EXPECT_EQ(store.stars.catalogueMode(), Catalogue::None);
}

TEST_P(EachCatalogue, EmptyFileLoadsNoStarsButSetsTheMode) {
    writeCondensed("");
    EXPECT_EQ(load(store, GetParam()), 0);
    EXPECT_EQ(store.stars.starCount(), 0);
    EXPECT_EQ(store.stars.catalogueMode(), GetParam().mode);
    EXPECT_EQ(store.stars.slotCount(), GetParam().slots);
    // Even an empty file sizes the arrays for the catalogue, keeping 100 slots below the capacity.
    EXPECT_EQ(store.stars.capacity(), GetParam().slots - 100);
}

TEST_P(EachCatalogue, ReadsEveryFieldInTheFormatsOrder) {
    const CondensedCase& c = GetParam();
    writeCondensed(line(c, 1, 1.29125f, 45.2292f, 6.70f) + line(c, 9110, 359.5f, -0.5f, -1.46f));
    ASSERT_EQ(load(store, c), 2);
    EXPECT_EQ(store.stars.starCount(), 2);
    EXPECT_EQ(store.stars.starId(1), 1);
    EXPECT_EQ(store.stars.starRecord(1).ra, 1.29125f);
    EXPECT_EQ(store.stars.starRecord(1).dec, 45.2292f);
    EXPECT_EQ(store.stars.starRecord(1).mag, 6.70f);
    EXPECT_EQ(store.stars.starId(2), 9110);
    EXPECT_EQ(store.stars.starRecord(2).ra, 359.5f);
    EXPECT_EQ(store.stars.starRecord(2).dec, -0.5f);
    EXPECT_EQ(store.stars.starRecord(2).mag, -1.46f);
}

TEST_P(EachCatalogue, BlankLastLineIsAStarThatIsNeverDrawn) {
    const CondensedCase& c = GetParam();
    // The extra newline makes an empty second line, which still takes index 2 and is counted in
    // the result.
    writeCondensed(line(c, 7, 10.0f, 20.0f, 3.0f) + "\n");
    ASSERT_EQ(load(store, c), 2);
    EXPECT_EQ(store.stars.starId(1), 7);
    expectNeverDrawn(store, 2);
}

TEST_P(EachCatalogue, LineThatDoesNotParseKeepsItsIndexOnly) {
    const CondensedCase& c = GetParam();
    // The second line has no numbers and the third stops after two fields; both keep their index
    // but get no id, not even the 12 the third line starts with.
    writeCondensed(line(c, 7, 10.0f, 20.0f, 3.0f) + "garbage here\n" + "   12  1.5\n" +
                   line(c, 9, 30.0f, 40.0f, 4.0f));
    ASSERT_EQ(load(store, c), 4);
    expectNeverDrawn(store, 2);
    expectNeverDrawn(store, 3);
    EXPECT_EQ(store.stars.starId(4), 9);
    EXPECT_EQ(store.stars.starRecord(4).ra, 30.0f);
}

TEST_P(EachCatalogue, LineLongerThanTheBufferIsOneStar) {
    const CondensedCase& c = GetParam();
    std::string first = line(c, 7, 10.0f, 20.0f, 3.0f);
    // 200 spaces and four more numbers go in before the newline; the tail must not become a second
    // star, and the first four fields still give star 1.
    first.insert(first.size() - 1, std::string(200, ' ') + "1 2 3 4");
    writeCondensed(first + line(c, 9, 30.0f, 40.0f, 4.0f));
    ASSERT_EQ(load(store, c), 2);
    EXPECT_EQ(store.stars.starId(1), 7);
    EXPECT_EQ(store.stars.starRecord(1).ra, 10.0f);
    EXPECT_EQ(store.stars.starId(2), 9);
}

TEST_P(EachCatalogue, GarbageBytesNeverCrashAndEachLineIsOneSlot) {
    std::mt19937 random(99);
    std::string bytes(300000, '\0');
    // Seed 99 gives the same bytes on every run, drawn from all 256 values.
    for (char& b : bytes) b = static_cast<char>(random() % 256);
    // Ending on a newline makes the number of newlines equal the number of lines, with no
    // unterminated tail.
    bytes.back() = '\n';
    int lineBreaks = 0;
    for (char b : bytes) lineBreaks += b == '\n';
    writeCondensed(bytes);
    EXPECT_EQ(load(store, GetParam()), lineBreaks);
    EXPECT_EQ(store.stars.starCount(), lineBreaks);
}

TEST_P(EachCatalogue, LeadingPlusSignsAreAccepted) {
    // The values are written in each catalogue's own field order, so the same star reads back
    // either way.
    writeCondensed(GetParam().magnitudeFirst ? "+5 +1.5 +2.25 +3.5\n" : "+5 +2.25 +3.5 +1.5\n");
    ASSERT_EQ(load(store, GetParam()), 1);
    EXPECT_EQ(store.stars.starId(1), 5);
    EXPECT_EQ(store.stars.starRecord(1).ra, 2.25f);
    EXPECT_EQ(store.stars.starRecord(1).dec, 3.5f);
    EXPECT_EQ(store.stars.starRecord(1).mag, 1.5f);
}

// The loaders must give exactly the stars that the C library's line reader
// and " %d %f %f %f" give for well-formed lines.
TEST_P(EachCatalogue, GivesTheSameStarsAsScanf) {
    const CondensedCase& c = GetParam();
    std::mt19937 random(7);
    std::uniform_real_distribution<float> ra(0.0f, 360.0f);
    std::uniform_real_distribution<float> dec(-90.0f, 90.0f);
    std::uniform_real_distribution<float> mag(-1.5f, 14.0f);
    std::string text;
    // Ids step by 37, so a star's id never equals its line index after the first line.
    for (int i = 1; i <= 5000; ++i) text += line(c, i * 37, ra(random), dec(random), mag(random));
    writeCondensed(text);
    ASSERT_EQ(load(store, c), 5000);

    std::FILE* f = std::fopen(folder.file("condensed.dat").c_str(), "r");
    ASSERT_NE(f, nullptr);
    // 49 bytes hold the widest of these lines (44 for Tycho) with its NUL, so each fgets reads
    // exactly one line and i stays the store index.
    char buffer[49];
    const CLocaleScope cLocale;  // sscanf reads '.' only in the "C" locale
    for (int32_t i = 1; std::fgets(buffer, sizeof buffer, f) != nullptr; ++i) {
        int id = 0;
        float a = 0, b = 0, d = 0;
        ASSERT_EQ(std::sscanf(buffer, " %d %f %f %f", &id, &a, &b, &d), 4);
        // For Bright Star sscanf's second field is the magnitude, so the values are put back in
        // ra, dec, mag order.
        const SkyPoint expected = c.magnitudeFirst ? SkyPoint{b, d, a} : SkyPoint{a, b, d};
        ASSERT_EQ(store.stars.starId(i), id) << i;
        ASSERT_EQ(store.stars.starRecord(i).ra, expected.ra) << i;
        ASSERT_EQ(store.stars.starRecord(i).dec, expected.dec) << i;
        ASSERT_EQ(store.stars.starRecord(i).mag, expected.mag) << i;
    }
    std::fclose(f);
}

TEST_P(EachCatalogue, CancelAtTheFirstReportKeepsTheStarsReadSoFar) {
    const CondensedCase& c = GetParam();
    // Tycho reports every 10000 lines and the others every 1000, so cancelling at the first report
    // keeps exactly one interval of stars.
    const int interval = c.mode == Catalogue::Tycho ? 10000 : 1000;
    writeCondensed(numberedLines(c, interval * 3));
    ScriptedProgress cancelFirst(1);
    EXPECT_EQ(load(store, c, cancelFirst), interval);
    EXPECT_EQ(cancelFirst.reports.size(), 1u);
    EXPECT_EQ(store.stars.starCount(), interval);
    EXPECT_EQ(store.stars.catalogueMode(), c.mode);
    EXPECT_EQ(store.stars.starId(interval), interval);
}

INSTANTIATE_TEST_SUITE_P(Loaders, EachCatalogue, ::testing::Values(kBrightStar, kHipparcos, kTycho),
                         [](const auto& info) { return std::string(info.param.name); });

class StarLoading : public ::testing::Test {
  protected:
    void SetUp() override {
        store.files.setFileName(FileName::BrightStarCondensed, folder.file("bs.dat"));
        store.files.setFileName(FileName::HipparcosCondensed, folder.file("hip.dat"));
        store.files.setFileName(FileName::TychoCondensed, folder.file("tyc.dat"));
    }
    ScratchFolder folder;
    CatalogSet store;
};

TEST_F(StarLoading, CancellingHipparcosAtTheFirstReportLeaves1000Stars) {
    folder.write("hip.dat", numberedLines(kHipparcos, 5000));
    ScriptedProgress cancelFirst(1);
    EXPECT_EQ(store.stars.load(Catalogue::Hipparcos, store.files, cancelFirst), 1000);
    EXPECT_EQ(store.stars.starCount(), 1000);
    EXPECT_EQ(store.stars.catalogueMode(), Catalogue::Hipparcos);
    EXPECT_EQ(cancelFirst.reports, std::vector<int>{0});  // 1000 × 100 / 118000
}

TEST_F(StarLoading, BrightStarProgressIsLinesTimes100Over9000) {
    folder.write("bs.dat", numberedLines(kBrightStar, 9110));
    ScriptedProgress progress;
    EXPECT_EQ(store.stars.load(Catalogue::BrightStar, store.files, progress), 9110);
    // Reports come every 1000 lines as lines*100/9000, e.g. 5000 gives 55; the last 110 of the
    // 9110 lines bring no further report.
    EXPECT_EQ(progress.reports, (std::vector<int>{11, 22, 33, 44, 55, 66, 77, 88, 100}));
}

TEST_F(StarLoading, TychoThenBrightStarIsBackTo10000Slots) {
    folder.write("tyc.dat", numberedLines(kTycho, 20));
    folder.write("bs.dat", numberedLines(kBrightStar, 5));
    ASSERT_EQ(load(store, kTycho), 20);
    EXPECT_EQ(store.stars.slotCount(), kTychoSlots);
    ASSERT_EQ(load(store, kBrightStar), 5);
    EXPECT_EQ(store.stars.slotCount(), kBrightStarSlots);
    // 9900 is the Bright Star slot count less the 100 kept free, so the Tycho arrays were not
    // kept.
    EXPECT_EQ(store.stars.capacity(), 9900);
    EXPECT_EQ(store.stars.catalogueMode(), Catalogue::BrightStar);
}

// A reload of the same catalogue keeps its arrays: every slot of the earlier
// load, and a star stored by hand, must read as empty again.
TEST_F(StarLoading, ReloadingASmallerFileLeavesNoStarOfTheEarlierOne) {
    folder.write("hip.dat", numberedLines(kHipparcos, 30));
    ASSERT_EQ(load(store, kHipparcos), 30);
    store.stars.storeStar(500, 7, 10.0f, 20.0f, 3.0f);
    folder.write("hip.dat", numberedLines(kHipparcos, 4));
    ASSERT_EQ(load(store, kHipparcos), 4);
    EXPECT_EQ(store.stars.starId(4), 4);
    // These slots read magnitude 0, unlike an unparsed line, which reads kNeverDrawnMagnitude.
    for (int32_t i : {5, 30, 500}) {
        EXPECT_EQ(store.stars.starId(i), 0) << i;
        EXPECT_EQ(store.stars.starRecord(i).ra, 0.0f) << i;
        EXPECT_EQ(store.stars.starRecord(i).mag, 0.0f) << i;
    }
}

TEST_F(StarLoading, TheBrightStarLineOfHr1ReadsBack) {
    char text[64];
    pointSnprintf(text, sizeof text, "%4d %5.2f %8.5f %7.4f     \n", 1, 6.70, 1.29125, 45.2292);
    // Pinning the text first makes the load below read a known byte layout.
    ASSERT_STREQ(text, "   1  6.70  1.29125 45.2292     \n");
    folder.write("bs.dat", text);
    ASSERT_EQ(load(store, kBrightStar), 1);
    EXPECT_EQ(store.stars.starId(1), 1);
    EXPECT_EQ(store.stars.starRecord(1).ra, 1.29125f);
    EXPECT_EQ(store.stars.starRecord(1).dec, 45.2292f);
    EXPECT_EQ(store.stars.starRecord(1).mag, 6.70f);
}

TEST_F(StarLoading, TychoIdentifier1_8_1IsReadAs100081) {
    // The identifier 1 × 100000 + 8 × 10 + 1 = 100081 must come back unchanged.
    folder.write("tyc.dat", line(kTycho, 1 * 100000 + 8 * 10 + 1, 1.0f, 2.0f, 9.5f));
    ASSERT_EQ(load(store, kTycho), 1);
    EXPECT_EQ(store.stars.starId(1), 100081);
}

TEST_F(StarLoading, MissingBrightStarKeepsThePreviousCatalogue) {
    folder.write("hip.dat", numberedLines(kHipparcos, 30));
    ASSERT_EQ(load(store, kHipparcos), 30);
    // A Bright Star file that cannot be opened leaves the Hipparcos stars, mode and slots as they
    // were.
    EXPECT_EQ(load(store, kBrightStar), -1);
    EXPECT_EQ(store.stars.catalogueMode(), Catalogue::Hipparcos);
    EXPECT_EQ(store.stars.starCount(), 30);
    EXPECT_EQ(store.stars.slotCount(), kHipparcosSlots);
    EXPECT_EQ(store.stars.starId(30), 30);
}

TEST_F(StarLoading, MissingHipparcosOrTychoLeavesAnEmptyStoreAndTheOldMode) {
    folder.write("bs.dat", numberedLines(kBrightStar, 30));
    ASSERT_EQ(load(store, kBrightStar), 30);
    // Unlike Bright Star, a missing Hipparcos or Tycho file empties the store, yet the mode stays
    // Bright Star.
    EXPECT_EQ(load(store, kHipparcos), -1);
    EXPECT_EQ(store.stars.starCount(), 0);
    EXPECT_EQ(store.stars.catalogueMode(), Catalogue::BrightStar);
    // Reloaded so the Tycho check also starts from a full store.
    ASSERT_EQ(load(store, kBrightStar), 30);
    EXPECT_EQ(load(store, kTycho), -14);
    EXPECT_EQ(store.stars.starCount(), 0);
    EXPECT_EQ(store.stars.catalogueMode(), Catalogue::BrightStar);
}

TEST_F(StarLoading, TychoFileBeyondTheSlotsStopsAtTheCapacity) {
    // 50 lines above 1,200,000 Tycho slots, so the file overruns both the slots and the capacity
    // of 1,199,900.
    const int lines = 1200050;
    std::string text;
    // 46 bytes per line leaves room for each 44-byte Tycho line, so the string is not regrown on
    // the way.
    text.reserve(static_cast<std::size_t>(lines) * 46);
    for (int i = 1; i <= lines; ++i) text += line(kTycho, i, 1.0f, 2.0f, 8.0f);
    folder.write("tyc.dat", text);
    ScriptedProgress progress;
    EXPECT_EQ(store.stars.load(Catalogue::Tycho, store.files, progress), kTychoSlots - 100);
    EXPECT_EQ(store.stars.starCount(), 1199900);
    EXPECT_EQ(store.stars.starId(1199900), 1199900);
    // The slots above the capacity were never written.
    EXPECT_EQ(store.stars.starId(1199901), 0);
    EXPECT_EQ(store.stars.starRecord(kTychoSlots - 1).mag, 0.0f);
    // Reports come every 10000 lines as lines*100/1050000, so the last one, at 1,190,000 lines, is
    // 113: Tycho figures can pass 100.
    EXPECT_EQ(progress.reports.back(), 1190000 * 100 / 1050000);
}

// A progress report lets the window run commands, a load among them.
class LoadDuringReport : public ProgressReporter {
  public:
    explicit LoadDuringReport(CatalogSet& store) : store_(store) {}
    // done_ limits the inner load to the first report, so it runs once however many reports
    // follow.
    void setProgress(int) override {
        if (!done_) {
            done_ = true;
            catalog_test::ScriptedProgress inner;
            innerResult = store_.stars.load(Catalogue::BrightStar, store_.files, inner);
        }
    }
    int isRunning() override { return 1; }
    int32_t innerResult = 0;

  private:
    CatalogSet& store_;
    bool done_ = false;
};

TEST_F(StarLoading, LoadRunFromAProgressReportReplacesTheStoreSafely) {
    folder.write("tyc.dat", numberedLines(kTycho, 25000));
    folder.write("bs.dat", numberedLines(kBrightStar, 12));
    LoadDuringReport nested(store);
    store.stars.load(Catalogue::Tycho, store.files, nested);
    EXPECT_EQ(nested.innerResult, 12);
    EXPECT_EQ(store.stars.catalogueMode(), Catalogue::BrightStar);
    EXPECT_EQ(store.stars.starCount(), 12);
    EXPECT_EQ(store.stars.slotCount(), kBrightStarSlots);
}

}  // namespace
}  // namespace astrivo
