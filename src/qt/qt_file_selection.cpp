#include "qt/qt_file_selection.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QStringList>

#include "qt/qt_controls.h"

namespace astrivo {

namespace {

// The dialog's text for a file name of the file system.
QString fromFileSystem(const std::string& name) {
    return QFile::decodeName(QByteArray::fromStdString(name));
}

}  // namespace

std::string fileSystemName(const QString& chosen, const std::string& preset) {
    const QFileInfo chosenInfo(chosen);
    const std::size_t slash = preset.find_last_of('/');
    if (slash != std::string::npos) {
        const std::string folder = preset.substr(0, slash);
        const QString shown = QFileInfo(fromFileSystem(preset)).absolutePath();
        // The dialog cannot go into a folder it cannot name: it shows the
        // name as a path below the folder it shows instead, so the chosen
        // path then ends in the shown name rather than equal it.
        const bool representable =
            QFile::encodeName(fromFileSystem(folder)).toStdString() == folder;
        const QString chosenFolder = chosenInfo.absolutePath();
        if (chosenFolder == shown || (!representable && chosenFolder.endsWith(shown))) {
            return folder + '/' + QFile::encodeName(chosenInfo.fileName()).toStdString();
        }
    }
    return QFile::encodeName(chosenInfo.absoluteFilePath()).toStdString();
}

bool chooseFile(QWidget* parent, FileSelection& selection, FileDialogMode mode) {
    QFileDialog dialog(parent, toQString(selection.caption));
    // The same dialog on every platform and under test.
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    if (mode == FileDialogMode::Open) {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
    }
    QStringList filters;
    for (const std::string& pattern : selection.filters) filters << toQString(pattern);
    dialog.setNameFilters(filters);
    if (selection.filterIndex >= 0 && selection.filterIndex < filters.size()) {
        dialog.selectNameFilter(filters[selection.filterIndex]);
    }
    // The dialog adds the ending itself, so it asks before replacing a file
    // of the name with the ending.
    if (!selection.defaultEnding.empty())
        dialog.setDefaultSuffix(toQString(selection.defaultEnding));
    if (!selection.name.empty()) dialog.selectFile(fromFileSystem(selection.name));

    const bool accepted = dialog.exec() == QDialog::Accepted;
    const qsizetype shownFilter = filters.indexOf(dialog.selectedNameFilter());
    if (shownFilter >= 0) selection.filterIndex = static_cast<int>(shownFilter);
    if (!accepted || dialog.selectedFiles().isEmpty()) return false;
    const QString chosen = dialog.selectedFiles().constFirst();
    if (chosen.isEmpty()) return false;
    selection.name = fileSystemName(chosen, selection.name);
    return true;
}

}  // namespace astrivo
