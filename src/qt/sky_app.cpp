#include "qt/sky_app.h"

#include <clocale>

#include "ui/window_tables.h"

namespace astrivo {

namespace {

// The main window's creation name and normal size in pixels.
constexpr const char* kMainWindowName = "None";
constexpr int kMainWindowWidth = 600;
constexpr int kMainWindowHeight = 500;

}  // namespace

SkyApp::SkyApp(int& argc, char** argv) : application_(argc, argv) {
    // QApplication has just set the C library's locale from the environment;
    // numbers in files, entries and dialogs are read and written with '.',
    // so the numeric category goes back to "C" (Qt's own advice).
    std::setlocale(LC_NUMERIC, "C");
    QApplication::setApplicationName(QStringLiteral("Astrivo"));
    // The frame's caption carries the application name beside the window title.
    QApplication::setApplicationDisplayName(QStringLiteral("Astrivo"));
    window_ = std::make_unique<QtCommandWindow>(skyWindowLayout(), kMainWindowName,
                                                kMainWindowWidth, kMainWindowHeight);
    dialogs_ = std::make_unique<QtDialogHost>(window_.get());
}

SkyApp::~SkyApp() = default;

int SkyApp::run() {
    window_->showMaximized();
    return QApplication::exec();
}

}  // namespace astrivo
