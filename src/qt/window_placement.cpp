/*
 * Records, converts and restores a window's normal geometry and maximised state. placementOf reads
 * that state from a live window, savedPlacement and windowPlacement map it to and from the
 * preferences' form, and showAtPlacement fits the geometry onto a screen before showing the
 * window. Toggling full screen stores the maximised state from before full screen as a dynamic
 * property on the window, and placementOf reads that property while the window is full screen.
 */
#include "qt/window_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

namespace astrivo {

namespace {

// The window's property that holds whether it was maximised before it went
// full screen.
constexpr const char* kMaximisedBeforeFullScreen = "astrivoMaximisedBeforeFullScreen";

}  // namespace

WindowPlacement placementOf(const QWidget& window) {
    const bool maximised = window.isFullScreen()
                               ? window.property(kMaximisedBeforeFullScreen).toBool()
                               : window.isMaximized();
    return {window.normalGeometry(), maximised};
}

void toggleFullScreen(QWidget& window) {
    if (!window.isFullScreen()) {
        // This is stored before showFullScreen because, in full screen, isMaximized may no longer
        // report the earlier state.
        window.setProperty(kMaximisedBeforeFullScreen, window.isMaximized());
        window.showFullScreen();
    } else if (window.property(kMaximisedBeforeFullScreen).toBool()) {
        window.showMaximized();
    } else {
        window.showNormal();
    }
}

SavedPlacement savedPlacement(const WindowPlacement& placement) {
    SavedPlacement saved{std::nullopt, placement.maximised};
    const QRect& geometry = placement.normalGeometry;
    if (geometry.isValid()) {
        saved.frame = WindowFrame{geometry.x(), geometry.y(), geometry.width(), geometry.height()};
    }
    return saved;
}

WindowPlacement windowPlacement(const SavedPlacement& saved) {
    WindowPlacement placement{QRect(), saved.maximised};
    if (saved.frame) {
        placement.normalGeometry =
            QRect(saved.frame->left, saved.frame->top, saved.frame->width, saved.frame->height);
    }
    return placement;
}

QRect fittedIntoScreens(const QRect& geometry) {
    const QScreen* best = QGuiApplication::primaryScreen();
    // Because the area starts at zero, a screen wins only with a positive overlap, so a geometry
    // that lies off every screen keeps the primary screen.
    qint64 bestArea = 0;
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QRect shown = screen->availableGeometry() & geometry;
        const qint64 area = static_cast<qint64>(shown.width()) * shown.height();
        if (area > bestArea) {
            best = screen;
            bestArea = area;
        }
    }
    if (best == nullptr) return geometry;
    const QRect screen = best->availableGeometry();
    QRect fitted(geometry.topLeft(), geometry.size().boundedTo(screen.size()));
    // The clamp's upper bound is the last left edge at which the window still fits. On a 1920-wide
    // screen at left 0, an 800-wide window may start anywhere from 0 through 1120.
    fitted.moveLeft(std::clamp(fitted.left(), screen.left(), screen.right() + 1 - fitted.width()));
    fitted.moveTop(std::clamp(fitted.top(), screen.top(), screen.bottom() + 1 - fitted.height()));
    return fitted;
}

void showAtPlacement(QWidget& window, const WindowPlacement& placement) {
    if (placement.normalGeometry.isValid()) {
        window.setGeometry(fittedIntoScreens(placement.normalGeometry));
    }
    if (placement.maximised) {
        window.showMaximized();
    } else {
        window.showNormal();
    }
}

}  // namespace astrivo
