#pragma once

#include <QRect>
#include <QWidget>

#include "ui/preference_values.h"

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

// Turns full screen on, or off again to the state the window had before:
// maximised or its normal geometry. The window remembers that state itself,
// as a window manager may take the maximised state away in full screen.
void toggleFullScreen(QWidget& window);

// The placement as the preferences keep it: no geometry for a null one.
SavedPlacement savedPlacement(const WindowPlacement& placement);
// The placement the preferences kept; maximised with no geometry at the
// first start.
WindowPlacement windowPlacement(const SavedPlacement& saved);

// Returns the geometry moved, and shrunk if need be, into the screen that
// shows most of it (the primary screen when none shows any of it): a window
// saved on a screen that is gone, or under a larger scale factor, opens
// whole.
QRect fittedIntoScreens(const QRect& geometry);

// Shows the window at the placement: its normal geometry, moved and shrunk
// as far as needed to lie on a screen, then maximised if it was.
void showAtPlacement(QWidget& window, const WindowPlacement& placement);

}  // namespace astrivo
