#include "catalog/catalog_file_names.h"

#include <filesystem>
#include <system_error>

namespace astrivo {

namespace {

// Default names of the file-name table, in table order.
constexpr std::array<const char*, kFileNameCount> kDefaultFileNames = {
    "BS_catalog_cond.dat", "BS_catalog.dat", "hip_main_cond.dat", "hip_main.dat",
    "tyc_main_cond.dat",   "tyc_main.dat",   "ConLines.dat",      "ConNames.dat",
    "StarNames.dat",       "Sky1.sky",
};

}  // namespace

CatalogFileNames::CatalogFileNames() {
    for (int i = 0; i < kFileNameCount; ++i) fileNames_[i] = kDefaultFileNames[i];
    resolvePaths();
}

const std::string& CatalogFileNames::fileName(FileName which) const {
    return fileNames_[static_cast<std::size_t>(which)];
}

void CatalogFileNames::setFileName(FileName which, std::string_view text) {
    fileNames_[static_cast<std::size_t>(which)] = std::string(text);
}

void CatalogFileNames::resolvePaths() {
    for (std::string& name : fileNames_) {
        if (name.empty()) continue;
        std::error_code error;
        const std::filesystem::path absolute = std::filesystem::absolute(name, error);
        if (!error) name = absolute.lexically_normal().string();
    }
}

}  // namespace astrivo
