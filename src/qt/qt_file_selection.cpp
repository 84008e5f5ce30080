#include "qt/qt_file_selection.h"

#include <QByteArray>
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

// The file system's name for the chosen path. Qt holds names as Unicode
// text, so a folder whose name is not valid in the file system's encoding
// (café in Latin-1 under UTF-8) does not survive the trip through the
// dialog: when the chosen file lies in the preset's folder, that folder is
// taken byte for byte from the preset.
std::string toFileSystem(const QString& chosen, const std::string& preset) {
    const std::size_t slash = preset.find_last_of('/');
    const QFileInfo chosenInfo(chosen);
    if (slash != std::string::npos &&
        chosenInfo.absolutePath() == QFileInfo(fromFileSystem(preset)).absolutePath()) {
        return preset.substr(0, slash) + '/' +
               QFile::encodeName(chosenInfo.fileName()).toStdString();
    }
    return QFile::encodeName(chosen).toStdString();
}

}  // namespace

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
    if (!selection.name.empty()) dialog.selectFile(fromFileSystem(selection.name));

    const bool accepted = dialog.exec() == QDialog::Accepted;
    const qsizetype shownFilter = filters.indexOf(dialog.selectedNameFilter());
    if (shownFilter >= 0) selection.filterIndex = static_cast<int>(shownFilter);
    if (!accepted || dialog.selectedFiles().isEmpty()) return false;
    const QString chosen = dialog.selectedFiles().constFirst();
    if (chosen.isEmpty()) return false;
    selection.name = toFileSystem(chosen, selection.name);
    return true;
}

}  // namespace astrivo
