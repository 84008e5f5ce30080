#pragma once

#include <array>
#include <string>
#include <string_view>

namespace astrivo {

// Entries of the file-name table, in table order (the settings file writes
// them in this order).
enum class FileName : int {
    BrightStarCondensed = 0,
    BrightStarRaw,
    HipparcosCondensed,
    HipparcosRaw,
    TychoCondensed,
    TychoRaw,
    ConstellationLines,
    ConstellationNames,
    StarNames,
    Settings,
};

// Number of entries in the file-name table.
inline constexpr int kFileNameCount = 10;

// The names of the catalogue, reference and settings files.
class CatalogFileNames {
  public:
    // Sets the default file names and makes them absolute.
    CatalogFileNames();

    // The stored name of a table entry (absolute after construction).
    const std::string& fileName(FileName which) const;
    // Replaces a table entry with the given name, kept whole.
    void setFileName(FileName which, std::string_view text);
    // Turns every relative name of the table into an absolute path against
    // the current working directory; a name that cannot be resolved stays.
    void resolvePaths();

  private:
    std::array<std::string, kFileNameCount> fileNames_;
};

}  // namespace astrivo
