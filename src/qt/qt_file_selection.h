#pragma once

#include <QString>
#include <QWidget>
#include <string>

#include "platform/command_window.h"

namespace astrivo {

enum class FileDialogMode {
    Open,  // an existing file in an existing folder
    Save,  // any name; an existing file is overwritten only when confirmed
};

// Runs a modal file dialog with the selection's caption, filters (each
// pattern its own description), preset name and filter index. Returns true
// and sets selection.name to the chosen path when a non-empty name was
// chosen; selection.filterIndex takes the filter last shown either way.
bool chooseFile(QWidget* parent, FileSelection& selection, FileDialogMode mode);

// The file system's name for a path chosen in a file dialog preset with
// `preset` (a name of the file system). Qt holds names as Unicode text, so a
// folder whose name is not valid in the file system's encoding (café in
// Latin-1 under UTF-8) does not survive the trip through the dialog: when
// the chosen file lies in the preset's folder, that folder is taken byte for
// byte from the preset; any other name goes through the file system's
// encoding.
std::string fileSystemName(const QString& chosen, const std::string& preset);

}  // namespace astrivo
