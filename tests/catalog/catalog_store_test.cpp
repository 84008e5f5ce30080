/*
 * Runs the same checks as the CatalogSet tests against CatalogStore, which offers star storage,
 * reference tables and file names through one flat interface. A fresh store must hold no catalogue
 * and no entries. Its default file names must be absolute in the working folder. resolvePaths must
 * keep absolute names and normalise relative ones, and out-of-range star indices must be ignored
 * on write and read back as empty slots.
 */
#include "catalog/catalog_store.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace astrivo {
namespace {

TEST(CatalogStore, StartsEmptyWithBrightStarSlots) {
    CatalogStore store;
    EXPECT_EQ(store.catalogueMode(), kCatalogueNone);
    EXPECT_EQ(store.starCount(), 0);
    EXPECT_EQ(store.slotCount(), 10000);
    EXPECT_EQ(store.capacity(), 9900);
    EXPECT_EQ(store.constellationLineCount(), 0);
    EXPECT_EQ(store.constellationNameCount(), 0);
    EXPECT_EQ(store.starNameCount(), 0);
}

TEST(CatalogStore, DefaultFileNamesAreMadeAbsoluteInTheWorkingFolder) {
    // Must follow FileName order, since each index is cast to FileName in the loop.
    const char* defaults[] = {
        "BS_catalog_cond.dat", "BS_catalog.dat", "hip_main_cond.dat", "hip_main.dat",
        "tyc_main_cond.dat",   "tyc_main.dat",   "ConLines.dat",      "ConNames.dat",
        "StarNames.dat",       "Sky1.sky"};
    CatalogStore store;
    const std::filesystem::path here = std::filesystem::current_path();
    for (int i = 0; i < kFileNameCount; ++i) {
        EXPECT_EQ(store.fileName(static_cast<FileName>(i)), (here / defaults[i]).string());
    }
}

TEST(CatalogStore, ResolvePathsLeavesAbsoluteNamesAndResolvesRelativeOnes) {
    CatalogStore store;
    store.setFileName(FileName::TychoRaw, "/data/tyc_main.dat");
    // After resolvePaths, 'views/..' must collapse, leaving cwd/My.sky.
    store.setFileName(FileName::Settings, "views/../My.sky");
    store.resolvePaths();
    EXPECT_EQ(store.fileName(FileName::TychoRaw), "/data/tyc_main.dat");
    EXPECT_EQ(store.fileName(FileName::Settings),
              (std::filesystem::current_path() / "My.sky").string());
}

TEST(CatalogStore, NamesLongerThanTheOldFieldAreKeptWhole) {
    CatalogStore store;
    // One slash, 250 'd' characters and '/ConLines.dat': 264 characters, which must survive
    // resolvePaths whole.
    const std::string longName = "/" + std::string(250, 'd') + "/ConLines.dat";
    store.setFileName(FileName::ConstellationLines, longName);
    store.resolvePaths();
    EXPECT_EQ(store.fileName(FileName::ConstellationLines), longName);
}

TEST(CatalogStore, StoreStarWritesOnlyInsideTheSlots) {
    CatalogStore store;
    store.storeStar(9999, 42, 1.0f, 2.0f, 3.0f);
    // Out-of-range writes, 10000 being one past the last slot and -1 below the first, change
    // nothing.
    store.storeStar(10000, 43, 4.0f, 5.0f, 6.0f);
    store.storeStar(-1, 44, 4.0f, 5.0f, 6.0f);
    EXPECT_EQ(store.starId(9999), 42);
    EXPECT_EQ(store.starRecord(9999).dec, 2.0f);
    // Reading those indices is allowed and yields id 0 and kNeverDrawnMagnitude.
    EXPECT_EQ(store.starId(10000), 0);
    EXPECT_EQ(store.starRecord(10000).mag, kNeverDrawnMagnitude);
    EXPECT_EQ(store.starRecord(-1).mag, kNeverDrawnMagnitude);
}

}  // namespace
}  // namespace astrivo
