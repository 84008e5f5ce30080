#pragma once

#include <QRect>
#include <QSettings>
#include <QWidget>

namespace astrivo {

// Where a window was: its normal geometry (the frame's inside, as it is when
// neither maximised nor full screen) and whether it was maximised. A null
// geometry means none was known.
struct WindowPlacement {
    QRect normalGeometry;
    bool maximised = true;
};

// Returns where the window is now. A window in full screen reports the state
// it returns to: maximised or not.
WindowPlacement placementOf(const QWidget& window);

// Writes the placement to the settings (group "MainWindow").
void savePlacement(QSettings& settings, const WindowPlacement& placement);

// Reads the placement from the settings; maximised with no geometry when the
// settings hold none (the first start).
WindowPlacement loadPlacement(QSettings& settings);

// Shows the window at the placement: its normal geometry where a screen
// shows it (a geometry no screen shows keeps its size, within the screen,
// and the window manager places it), then maximised if it was.
void showAtPlacement(QWidget& window, const WindowPlacement& placement);

}  // namespace astrivo
