#pragma once

#include <string>

#include "catalog/catalog_set.h"
#include "support/silent_progress.h"

namespace astrivo::testing {

// The path of a data file the program ships.
inline std::string shipped(const char* name) {
    return std::string(ASTRIVO_DATADIR) + "/" + name;
}

// The data the program ships, loaded once for the test program: the Bright
// Star catalogue, the constellation figures and names, and the star names.
inline const CatalogSet& shippedCatalog() {
    static const CatalogSet* const catalog = [] {
        static CatalogSet loaded;
        loaded.files.setFileName(FileName::BrightStarCondensed, shipped("BS_catalog_cond.dat"));
        loaded.files.setFileName(FileName::ConstellationLines, shipped("ConLines.dat"));
        loaded.files.setFileName(FileName::ConstellationNames, shipped("ConNames.dat"));
        loaded.files.setFileName(FileName::StarNames, shipped("StarNames.dat"));
        SilentProgress progress;
        loaded.stars.load(Catalogue::BrightStar, loaded.files, progress);
        loaded.references.loadConstellationLines(loaded.files);
        loaded.references.loadConstellationNames(loaded.files);
        loaded.references.loadStarNames(loaded.files);
        return &loaded;
    }();
    return *catalog;
}

}  // namespace astrivo::testing
