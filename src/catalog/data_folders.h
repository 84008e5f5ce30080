#pragma once

#include <string>
#include <vector>

#include "catalog/catalog_file_names.h"

namespace astrivo {

// Points every entry of the file-name table that names no existing file at
// the file of the same name in the first data folder that has one, so that
// the program started anywhere finds the data it ships. Names of files that
// exist nowhere (a settings file, a catalogue not built yet) stay where they
// were, in the working folder, where the user can write them.
//
// Returns the entries whose file exists where the table names it (the
// working folder) while a data folder holds another file of that name: the
// user's file takes the place of the shipped one.
std::vector<FileName> preferDataFolders(CatalogFileNames& files,
                                        const std::vector<std::string>& folders);

}  // namespace astrivo
