#include "qt/window_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

namespace astrivo {

namespace {

constexpr const char* kGeometryKey = "MainWindow/geometry";
constexpr const char* kMaximisedKey = "MainWindow/maximised";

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
        window.setProperty(kMaximisedBeforeFullScreen, window.isMaximized());
        window.showFullScreen();
    } else if (window.property(kMaximisedBeforeFullScreen).toBool()) {
        window.showMaximized();
    } else {
        window.showNormal();
    }
}

bool savePlacement(PreferenceFile& settings, const WindowPlacement& placement) {
    if (placement.normalGeometry.isValid()) {
        settings.setValue(kGeometryKey, placement.normalGeometry);
    } else {
        settings.remove(kGeometryKey);
    }
    settings.setValue(kMaximisedKey, placement.maximised);
    return settings.sync();
}

WindowPlacement loadPlacement(PreferenceFile& settings) {
    const QRect geometry = settings.value(kGeometryKey).toRect();
    return {geometry.isValid() ? geometry : QRect(), settings.value(kMaximisedKey, true).toBool()};
}

QRect fittedIntoScreens(const QRect& geometry) {
    const QScreen* best = QGuiApplication::primaryScreen();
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
