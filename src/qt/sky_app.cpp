#include "qt/sky_app.h"

#include <clocale>
#include <cstdio>

#include "qt/desktop_identity.h"
#include "qt/desktop_preferences.h"
#include "qt/desktop_shortcuts.h"
#include "qt/window_placement.h"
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
    applyDesktopIdentity();
    preferences_ = std::make_unique<PreferenceFile>();
    atStart_ = loadPreferenceValues(*preferences_);
    window_ = std::make_unique<QtCommandWindow>(skyWindowLayout(), kMainWindowName,
                                                kMainWindowWidth, kMainWindowHeight);
    addDesktopShortcuts(*window_);
    dialogs_ = std::make_unique<QtDialogHost>(window_.get());
}

SkyApp::~SkyApp() = default;

void SkyApp::showWindow() {
    showAtPlacement(*window_, windowPlacement(atStart_.placement));
}

int SkyApp::run() {
    return QApplication::exec();
}

void SkyApp::keepPreferences(const PreferenceValues& atStart, PreferenceValues now) {
    now.placement = savedPlacement(placementOf(*window_));
    if (!savePreferenceChanges(*preferences_, atStart, now) && preferences_->usable()) {
        std::fprintf(stderr, "astrivo: cannot keep the preferences in %s\n",
                     qPrintable(preferences_->path()));
    }
}

}  // namespace astrivo
