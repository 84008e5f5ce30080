#pragma once

#include <cstdint>

#include "catalog/catalog_file_names.h"
#include "catalog/star_store.h"
#include "platform/progress_reporter.h"

namespace astrivo {

// Writes the condensed Bright Star file from the raw catalogue file named in
// `files`, one line per raw record; returns the number of records written
// (also after a cancel) or −1 when either file cannot be opened, both names
// are the same file, the raw file cannot be read whole (the store's
// readFailure then says why), or the condensed file cannot be written; the
// old condensed file then stays whole. Leaves the stars alone.
int32_t buildBrightStar(const CatalogFileNames& files, StarStore& stars,
                        ProgressReporter& progress);
// Writes the condensed Hipparcos file like buildBrightStar; stops plotting
// the loaded stars first (star count 0).
int32_t buildHipparcos(const CatalogFileNames& files, StarStore& stars, ProgressReporter& progress);
// Writes the condensed Tycho file like buildBrightStar; stops plotting the
// loaded stars first (star count 0).
int32_t buildTycho(const CatalogFileNames& files, StarStore& stars, ProgressReporter& progress);

}  // namespace astrivo
