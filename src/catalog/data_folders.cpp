#include "catalog/data_folders.h"

#include <filesystem>
#include <system_error>

namespace astrivo {

void preferDataFolders(CatalogFileNames& files, const std::vector<std::string>& folders) {
    namespace fs = std::filesystem;
    for (int i = 0; i < kFileNameCount; ++i) {
        FileName which = static_cast<FileName>(i);
        fs::path current = files.fileName(which);
        std::error_code ec;
        if (fs::exists(current, ec)) continue;
        for (const std::string& folder : folders) {
            fs::path candidate = fs::path(folder) / current.filename();
            if (fs::is_regular_file(candidate, ec)) {
                files.setFileName(which, candidate.string());
                break;
            }
        }
    }
}

}  // namespace astrivo
