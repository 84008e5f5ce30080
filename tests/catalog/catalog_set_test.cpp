/*
 * Checks that a CatalogSet, through its stars, references and files members, starts with no
 * catalogue and empty tables, names every file absolutely in the working folder, resolves relative
 * names against that folder and keeps star writes inside the slots. Each test builds its own
 * CatalogSet, so no state passes between tests.
 */
#include "catalog/catalog_set.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace astrivo {
namespace {

TEST(CatalogSet, StartsEmptyWithBrightStarSlots) {
    CatalogSet store;
    EXPECT_EQ(store.stars.catalogueMode(), Catalogue::None);
    EXPECT_EQ(store.stars.starCount(), 0);
    // A fresh store has 10000 slots but reports a capacity of only 9900; both numbers are pinned
    // here.
    EXPECT_EQ(store.stars.slotCount(), 10000);
    EXPECT_EQ(store.stars.capacity(), 9900);
    EXPECT_EQ(store.references.constellationLineCount(), 0);
    EXPECT_EQ(store.references.constellationNameCount(), 0);
    EXPECT_EQ(store.references.starNameCount(), 0);
}

TEST(CatalogSet, DefaultFileNamesAreMadeAbsoluteInTheWorkingFolder) {
    // Listed in FileName order: index i is cast straight to FileName below, so reordering either
    // the enum or this array breaks the match.
    const char* defaults[] = {
        "BS_catalog_cond.dat", "BS_catalog.dat", "hip_main_cond.dat", "hip_main.dat",
        "tyc_main_cond.dat",   "tyc_main.dat",   "ConLines.dat",      "ConNames.dat",
        "StarNames.dat",       "Sky1.sky"};
    CatalogSet store;
    const std::filesystem::path here = std::filesystem::current_path();
    for (int i = 0; i < kFileNameCount; ++i) {
        EXPECT_EQ(store.files.fileName(static_cast<FileName>(i)), (here / defaults[i]).string());
    }
}

TEST(CatalogSet, ResolvePathsLeavesAbsoluteNamesAndResolvesRelativeOnes) {
    CatalogSet store;
    store.files.setFileName(FileName::TychoRaw, "/data/tyc_main.dat");
    // The '..' must cancel 'views', giving My.sky directly in the working folder.
    store.files.setFileName(FileName::Settings, "views/../My.sky");
    store.files.resolvePaths();
    EXPECT_EQ(store.files.fileName(FileName::TychoRaw), "/data/tyc_main.dat");
    EXPECT_EQ(store.files.fileName(FileName::Settings),
              (std::filesystem::current_path() / "My.sky").string());
}

TEST(CatalogSet, NamesLongerThanTheOldFieldAreKeptWhole) {
    CatalogSet store;
    // 264 characters in all; resolvePaths must return it unchanged, with nothing cut off.
    const std::string longName = "/" + std::string(250, 'd') + "/ConLines.dat";
    store.files.setFileName(FileName::ConstellationLines, longName);
    store.files.resolvePaths();
    EXPECT_EQ(store.files.fileName(FileName::ConstellationLines), longName);
}

TEST(CatalogSet, StoreStarWritesOnlyInsideTheSlots) {
    CatalogSet store;
    store.stars.storeStar(9999, 42, 1.0f, 2.0f, 3.0f);
    // Index 10000 is one past the last slot and -1 is below the first: both writes must be
    // dropped, and the readers below must still answer for those indices with the empty-slot
    // values, id 0 and kNeverDrawnMagnitude.
    store.stars.storeStar(10000, 43, 4.0f, 5.0f, 6.0f);
    store.stars.storeStar(-1, 44, 4.0f, 5.0f, 6.0f);
    EXPECT_EQ(store.stars.starId(9999), 42);
    EXPECT_EQ(store.stars.starRecord(9999).dec, 2.0f);
    EXPECT_EQ(store.stars.starId(10000), 0);
    EXPECT_EQ(store.stars.starRecord(10000).mag, kNeverDrawnMagnitude);
    EXPECT_EQ(store.stars.starRecord(-1).mag, kNeverDrawnMagnitude);
}

}  // namespace
}  // namespace astrivo
