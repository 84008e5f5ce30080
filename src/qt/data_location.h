#pragma once

#include <string>
#include <vector>

namespace astrivo {

// Folders that hold the data files the program ships, most specific first:
// the installed data folder beside the program (../share/astrivo), the data
// folder of the installation prefix it was built for, and the source tree's
// data folder when it runs from a build directory.
std::vector<std::string> shippedDataFolders();

}  // namespace astrivo
