#pragma once

#include <QWidget>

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

}  // namespace astrivo
