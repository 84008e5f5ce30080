#pragma once

#include "qt/qt_command_window.h"

namespace astrivo {

// Adds the keys a desktop program answers to the window, as actions of their
// own beside the menu accelerators: Ctrl+Q quits as File → E&xit does, F1
// opens Getting Started as its Help item does, F11 turns full screen on and
// off (a maximised window comes back maximised). Like the accelerators they
// work wherever the focus is in the program. File → Exit shows Ctrl+Q.
void addDesktopShortcuts(QtCommandWindow& window);

}  // namespace astrivo
