#include "ui/working_folder_note.h"

#include <filesystem>

namespace astrivo {

namespace {

// What the start-up reads from each file of the table; null for the files it
// does not read (the large catalogues, the settings file).
const char* startUpContent(FileName file) {
    switch (file) {
        case FileName::BrightStarCondensed:
            return "Stars";
        case FileName::BrightStarRaw:
            return "Star colours and records";
        case FileName::ConstellationLines:
            return "Constellation lines";
        case FileName::ConstellationNames:
            return "Constellation names";
        case FileName::StarNames:
            return "Star names";
        default:
            return nullptr;
    }
}

}  // namespace

std::string workingFolderNote(const std::vector<FileName>& replaced,
                              const CatalogFileNames& files) {
    std::string note;
    for (FileName file : replaced) {
        const char* content = startUpContent(file);
        if (content == nullptr) continue;
        if (!note.empty()) note += "   ";
        note += std::string(content) + " from ./" +
                std::filesystem::path(files.fileName(file)).filename().string();
    }
    return note;
}

}  // namespace astrivo
