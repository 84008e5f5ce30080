/*
 * Writes the given star places as a condensed Hipparcos file in the temporary folder and points
 * the store's file table at it. It then loads the file through the store's own Hipparcos loader,
 * so a test gets a catalogue of exactly the stars it chose. The file is removed once the load and
 * its star count have been checked.
 */
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "catalog/catalog_set.h"
#include "core/c_locale_scope.h"
#include "core/sky_point.h"
#include "support/silent_progress.h"

namespace astrivo::testing {

// Fills the store from a condensed Hipparcos file of the given stars.
inline void loadStars(CatalogSet& store, const std::vector<SkyPoint>& stars) {
    namespace fs = std::filesystem;
    // The process id and the star count in the name keep parallel runs and different star sets
    // from writing to the same file.
    const fs::path file =
        fs::temp_directory_path() / ("astrivo_star_file_" + std::to_string(::getpid()) + "_" +
                                     std::to_string(stars.size()) + ".dat");
    std::FILE* out = std::fopen(file.c_str(), "w");
    ASSERT_NE(out, nullptr);
    int id = 0;
    const CLocaleScope cLocale;  // the condensed files have '.' as decimal point
    for (const SkyPoint& s : stars) {
        std::fprintf(out, "%6d %9.6f %9.6f %9.6f     \n", ++id, s.ra, s.dec, s.mag);
    }
    std::fclose(out);
    store.files.setFileName(FileName::HipparcosCondensed, file.string());
    SilentProgress progress;
    ASSERT_EQ(store.stars.load(Catalogue::Hipparcos, store.files, progress),
              static_cast<int32_t>(stars.size()));
    fs::remove(file);
}

}  // namespace astrivo::testing
