#include "qt/window_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

namespace astrivo {

namespace {

constexpr const char* kGeometryKey = "MainWindow/geometry";
constexpr const char* kMaximisedKey = "MainWindow/maximised";

// How much of a window a screen must show for the window to be put back
// there: enough of its top to take hold of it.
constexpr int kShownWidth = 100;
constexpr int kShownHeight = 40;

bool someScreenShows(const QRect& geometry) {
    const QList<QScreen*> screens = QGuiApplication::screens();
    return std::any_of(screens.begin(), screens.end(), [&geometry](const QScreen* screen) {
        const QRect shown = screen->availableGeometry() & geometry;
        return shown.width() >= std::min(kShownWidth, geometry.width()) &&
               shown.height() >= std::min(kShownHeight, geometry.height());
    });
}

}  // namespace

WindowPlacement placementOf(const QWidget& window) {
    return {window.normalGeometry(), (window.windowState() & Qt::WindowMaximized) != 0};
}

void savePlacement(QSettings& settings, const WindowPlacement& placement) {
    if (placement.normalGeometry.isValid()) {
        settings.setValue(kGeometryKey, placement.normalGeometry);
    } else {
        settings.remove(kGeometryKey);
    }
    settings.setValue(kMaximisedKey, placement.maximised);
    settings.sync();
}

WindowPlacement loadPlacement(QSettings& settings) {
    const QRect geometry = settings.value(kGeometryKey).toRect();
    return {geometry.isValid() ? geometry : QRect(), settings.value(kMaximisedKey, true).toBool()};
}

void showAtPlacement(QWidget& window, const WindowPlacement& placement) {
    const QRect& geometry = placement.normalGeometry;
    if (geometry.isValid()) {
        if (someScreenShows(geometry)) {
            window.setGeometry(geometry);
        } else if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            window.resize(geometry.size().boundedTo(screen->availableGeometry().size()));
        }
    }
    if (placement.maximised) {
        window.showMaximized();
    } else {
        window.showNormal();
    }
}

}  // namespace astrivo
