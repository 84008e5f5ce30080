#pragma once

#include <string>

#include "catalog/catalog_set.h"
#include "support/silent_progress.h"

namespace astrivo::testing {

// The path of a data file the program ships.
inline std::string shipped(const char* name) {
    return std::string(ASTRIVO_DATADIR) + "/" + name;
}

// Loads the data the program ships into `catalog`: the Bright Star
// catalogue, the constellation figures and names, and the star names.
// Returns the number of stars loaded.
inline int loadShippedCatalog(CatalogSet& catalog) {
    catalog.files.setFileName(FileName::BrightStarCondensed, shipped("BS_catalog_cond.dat"));
    catalog.files.setFileName(FileName::ConstellationLines, shipped("ConLines.dat"));
    catalog.files.setFileName(FileName::ConstellationNames, shipped("ConNames.dat"));
    catalog.files.setFileName(FileName::StarNames, shipped("StarNames.dat"));
    SilentProgress progress;
    const int loaded = catalog.stars.load(Catalogue::BrightStar, catalog.files, progress);
    catalog.references.loadConstellationLines(catalog.files);
    catalog.references.loadConstellationNames(catalog.files);
    catalog.references.loadStarNames(catalog.files);
    return loaded;
}

}  // namespace astrivo::testing
