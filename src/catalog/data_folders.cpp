/*
 * Looks up each table entry's base name in the data folders in order. The entry is then either
 * repointed at the first match or, when its own file exists, reported as shadowing that match.
 */
#include "catalog/data_folders.h"

#include <filesystem>
#include <system_error>

namespace astrivo {

namespace {

namespace fs = std::filesystem;

// The file of the same name as `name` in the first folder that has one;
// empty when none has.
fs::path firstInFolders(const fs::path& name, const std::vector<std::string>& folders) {
    for (const std::string& folder : folders) {
        // Only the last component of the entry's name is used, so an entry with a folder part
        // still matches.
        const fs::path candidate = fs::path(folder) / name.filename();
        std::error_code ec;
        if (fs::is_regular_file(candidate, ec)) return candidate;
    }
    return {};
}

}  // namespace

std::vector<FileName> preferDataFolders(CatalogFileNames& files,
                                        const std::vector<std::string>& folders) {
    std::vector<FileName> replaced;
    for (int i = 0; i < kFileNameCount; ++i) {
        const FileName which = static_cast<FileName>(i);
        const fs::path current = files.fileName(which);
        const fs::path shipped = firstInFolders(current, folders);
        if (shipped.empty()) continue;
        std::error_code ec;
        if (!fs::exists(current, ec)) {
            files.setFileName(which, shipped.string());
        } else if (!fs::equivalent(current, shipped, ec) && !ec) {
            replaced.push_back(which);
        }
    }
    return replaced;
}

}  // namespace astrivo
