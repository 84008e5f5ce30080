#pragma once

#include <string>
#include <vector>

#include "catalog/catalog_file_names.h"

namespace astrivo {

// What the status bar says at start-up of the files read from the working
// folder in place of the shipped ones (`replaced`, as preferDataFolders
// returns them), one phrase a file, e.g. "Stars from ./BS_catalog_cond.dat";
// files the start-up does not read are left out. Empty when there is none.
std::string workingFolderNote(const std::vector<FileName>& replaced, const CatalogFileNames& files);

}  // namespace astrivo
