#pragma once

#include "catalog/catalog_file_names.h"
#include "catalog/record_viewer.h"
#include "catalog/reference_tables.h"
#include "catalog/star_store.h"

namespace astrivo {

// The catalogue pieces the sky window owns: the file-name table, the stars
// of the loaded catalogue, the reference tables and the record texts.
struct CatalogSet {
    CatalogFileNames files;
    StarStore stars;
    ReferenceTables references;
    RecordViewer records;
};

}  // namespace astrivo
