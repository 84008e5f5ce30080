#include <array>

#include "controller/settings_file.h"
#include "controller/sky_window.h"
#include "core/command_ids.h"
#include "ui/menu_bar_table.h"
#include "ui/untrusted_link_notice.h"

namespace astrivo {
namespace {

std::array<std::string, SettingsFileNameCount> fileNameTable(const CatalogFileNames& files) {
    std::array<std::string, SettingsFileNameCount> names;
    for (int i = 0; i < SettingsFileNameCount; ++i) {
        names[static_cast<std::size_t>(i)] = files.fileName(static_cast<FileName>(i));
    }
    return names;
}

// The ending of settings files, which a name chosen without one gets.
constexpr const char* kSettingsEnding = "sky";

// `name` with "." and `ending` added when its last part has no ending.
std::string withEnding(const std::string& name, const std::string& ending) {
    const std::size_t slash = name.find_last_of('/');
    const std::size_t base = slash == std::string::npos ? 0 : slash + 1;
    if (base == name.size() || name.find('.', base) != std::string::npos) return name;
    return name + '.' + ending;
}

}  // namespace

void SkyWindow::saveSettings() {
    FileSelection selection{menuItemTitle(cmd::SaveSettings),
                            {"*.sky", "*"},
                            saveSettingsFilter_,
                            catalog_.files.fileName(FileName::Settings),
                            kSettingsEnding};
    bool chosen = window_.chooseFileToSave(selection);
    saveSettingsFilter_ = selection.filterIndex;
    if (!chosen || selection.name.empty()) {
        window_.notice("No file name input.");
        return;
    }
    selection.name = withEnding(selection.name, selection.defaultEnding);
    // The file lists the file-name table with its own path as the settings
    // name, which becomes the stored name once the file is written.
    std::array<std::string, SettingsFileNameCount> names = fileNameTable(catalog_.files);
    names.back() = selection.name;
    if (SettingsWriteFailure failure; !writeSettingsFile(selection.name, state_, names, &failure)) {
        switch (failure.code) {
            case ReplaceFailure::UntrustedLink:
                window_.notice(untrustedLinkNotice(selection.name));
                break;
            case ReplaceFailure::FolderNotWritable:
                window_.notice("Cannot Write in the Folder\n" + failure.folder);
                break;
            default:
                window_.notice("No Such File!");
                break;
        }
        return;
    }
    catalog_.files.setFileName(FileName::Settings, selection.name);
    showStatus("Wrote " + selection.name);
}

void SkyWindow::loadSettings() {
    FileSelection selection{"Open file",
                            {"*.sky", "*"},
                            loadSettingsFilter_,
                            catalog_.files.fileName(FileName::Settings),
                            {}};
    bool chosen = window_.chooseFileToOpen(selection);
    loadSettingsFilter_ = selection.filterIndex;
    if (!chosen || selection.name.empty()) {
        window_.notice("No file name input.");
    } else if (SettingsRefusal refusal; !readSettingsFile(selection.name, state_, &refusal)) {
        // The view stays as it was, whatever part of the file was good.
        window_.notice(settingsRefusalNotice(refusal, selection.name));
    } else {
        catalog_.files.setFileName(FileName::Settings, selection.name);
        showSchemeOnWindow();
    }
    writeToolbar();
}

}  // namespace astrivo
