// The data files that ship in data/ load with the catalogue's own readers
// and hold what the generator promises.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <set>
#include <string>

#include "catalog/catalog_set.h"
#include "catalog_test_support.h"

namespace astrivo {
namespace {

std::string shipped(const char* name) {
    // ASTRIVO_DATADIR is a macro supplied at build time that names the data folder, so these tests
    // read the shipped files themselves.
    return std::string(ASTRIVO_DATADIR) + "/" + name;
}

class ShippedData : public ::testing::Test {
  protected:
    void SetUp() override {
        // The star load reads BrightStarCondensed; the reference loads read the other three files.
        store.files.setFileName(FileName::BrightStarCondensed, shipped("BS_catalog_cond.dat"));
        store.files.setFileName(FileName::ConstellationLines, shipped("ConLines.dat"));
        store.files.setFileName(FileName::ConstellationNames, shipped("ConNames.dat"));
        store.files.setFileName(FileName::StarNames, shipped("StarNames.dat"));
    }
    CatalogSet store;
};

TEST_F(ShippedData, BrightStarFileHasOneLinePerHrNumber) {
    catalog_test::ScriptedProgress progress;
    // The load returns 9110, one record per HR number, and starId maps each index to the same HR;
    // records whose magnitude is kNeverDrawnMagnitude are placeholders and skip the range checks.
    ASSERT_EQ(store.stars.load(Catalogue::BrightStar, store.files, progress), 9110);
    int blanks = 0;
    for (int32_t hr = 1; hr <= 9110; ++hr) {
        ASSERT_EQ(store.stars.starId(hr), hr);
        const SkyPoint p = store.stars.starRecord(hr);
        if (p.mag == kNeverDrawnMagnitude) {
            ++blanks;
            continue;
        }
        EXPECT_GE(p.ra, 0.0f) << hr;
        EXPECT_LT(p.ra, 360.0f) << hr;
        EXPECT_LE(std::fabs(p.dec), 90.0f) << hr;
        EXPECT_LT(p.mag, 8.5f) << hr;
    }
    // The catalogue's fourteen non-stellar entries (novae, clusters).
    EXPECT_EQ(blanks, 14);
    // HR 92 is one of those placeholder records.
    EXPECT_EQ(store.stars.starRecord(92).mag, kNeverDrawnMagnitude);
}

TEST_F(ShippedData, SiriusAndBetelgeuseAreWhereTheCatalogueHasThem) {
    catalog_test::ScriptedProgress progress;
    ASSERT_EQ(store.stars.load(Catalogue::BrightStar, store.files, progress), 9110);
    const SkyPoint sirius = store.stars.starRecord(2491);  // HR 2491, alpha CMa
    // 06h 45m 08.9s, as the published catalogue gives it.
    EXPECT_NEAR(sirius.ra, 101.28708f, 1e-4f);
    EXPECT_NEAR(sirius.dec, -16.7161f, 1e-4f);
    EXPECT_EQ(sirius.mag, -1.46f);
    const SkyPoint betelgeuse = store.stars.starRecord(2061);  // HR 2061, alpha Ori
    EXPECT_NEAR(betelgeuse.ra, 88.7925f, 2e-3f);
    EXPECT_NEAR(betelgeuse.dec, 7.4069f, 1e-4f);
}

TEST_F(ShippedData, ConstellationLinesFitTheTableWithACommentPerConstellation) {
    // The count must exceed 500 and stay within the loader's cap of 599; each segment must join
    // two distinct points whose declinations are in range.
    const int32_t segments = store.references.loadConstellationLines(store.files);
    EXPECT_GT(segments, 500);
    EXPECT_LE(segments, 599);
    for (int32_t i = 1; i <= segments; ++i) {
        const ConstellationLine s = store.references.constellationLine(i);
        EXPECT_TRUE(s.ra1 != s.ra2 || s.dec1 != s.dec2) << i;
        EXPECT_LE(std::fabs(s.dec1), 90.0f);
        EXPECT_LE(std::fabs(s.dec2), 90.0f);
    }
    // The raw file is reread: lines starting with '*' are the 88 headers, every other line is one
    // segment, so equal counts show no segment was lost to the cap; no line may be longer than 63
    // characters.
    std::ifstream file(shipped("ConLines.dat"));
    std::string line;
    int comments = 0;
    int numbers = 0;
    while (std::getline(file, line)) {
        EXPECT_LE(line.size(), 63u) << line;
        (line.rfind('*', 0) == 0 ? comments : numbers) += 1;
    }
    EXPECT_EQ(comments, 88);
    EXPECT_EQ(numbers, segments);
}

TEST_F(ShippedData, ConstellationNamesAreThe88EachAtItsFigure) {
    ASSERT_EQ(store.references.loadConstellationNames(store.files), 88);
    std::set<std::string> names;
    char buffer[17];
    // A set of the names shows that 88 entries are distinct and none is empty.
    for (int32_t i = 1; i <= 88; ++i) names.insert(store.references.constellationName(buffer, i));
    EXPECT_EQ(names.size(), 88u);
    EXPECT_EQ(names.count(""), 0u);
    EXPECT_EQ(names.count("Orion"), 1u);
    EXPECT_EQ(names.count("Ursa Major"), 1u);
    for (int32_t i = 1; i <= 88; ++i) {
        if (std::string(store.references.constellationName(buffer, i)) != "Orion") continue;
        // Orion's figure spans about 75°–90° in right ascension, −10° to +22°.
        const SkyPoint centre = store.references.constellationNamePosition(i);
        EXPECT_GT(centre.ra, 75.0f);
        EXPECT_LT(centre.ra, 90.0f);
        EXPECT_GT(centre.dec, -10.0f);
        EXPECT_LT(centre.dec, 22.0f);
    }
}

TEST_F(ShippedData, StarNamesFitTheTableAndStartWithSirius) {
    // At least 51 names within the 99-entry cap; entry 1 is Sirius, at the position the bright
    // star test checks for HR 2491, and no entry is empty.
    const int32_t count = store.references.loadStarNames(store.files);
    EXPECT_GT(count, 50);
    EXPECT_LE(count, 99);
    char buffer[17];
    EXPECT_STREQ(store.references.starName(buffer, 1), "Sirius");
    EXPECT_NEAR(store.references.starNamePosition(1).ra, 101.287f, 1e-3f);
    EXPECT_NEAR(store.references.starNamePosition(1).dec, -16.716f, 1e-3f);
    for (int32_t i = 1; i <= count; ++i)
        EXPECT_STRNE(store.references.starName(buffer, i), "") << i;
}

}  // namespace
}  // namespace astrivo
