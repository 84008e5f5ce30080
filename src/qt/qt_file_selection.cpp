#include "qt/qt_file_selection.h"

#include <QFileDialog>
#include <QStringList>

#include "qt/qt_controls.h"

namespace astrivo {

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
    if (!selection.name.empty()) dialog.selectFile(toQString(selection.name));

    const bool accepted = dialog.exec() == QDialog::Accepted;
    const qsizetype shownFilter = filters.indexOf(dialog.selectedNameFilter());
    if (shownFilter >= 0) selection.filterIndex = static_cast<int>(shownFilter);
    if (!accepted || dialog.selectedFiles().isEmpty()) return false;
    const QString chosen = dialog.selectedFiles().constFirst();
    if (chosen.isEmpty()) return false;
    selection.name = chosen.toStdString();
    return true;
}

}  // namespace astrivo
