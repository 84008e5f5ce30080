#pragma once

#include <QApplication>
#include <memory>

#include "qt/preference_file.h"
#include "qt/qt_command_window.h"
#include "qt/qt_dialog_host.h"
#include "ui/preference_values.h"

namespace astrivo {

// The application: the Qt application named "Astrivo" and its one main
// window, named "None" and 600 x 500 pixels before it opens maximised (or
// where the user left it when the program last ended), with the dialog host
// over it. The program's window logic attaches to window() and dialogHost()
// before run().
class SkyApp {
  public:
    // Creates the application and the (hidden) main window.
    SkyApp(int& argc, char** argv);
    ~SkyApp();
    SkyApp(const SkyApp&) = delete;
    SkyApp& operator=(const SkyApp&) = delete;

    // Returns the main window.
    QtCommandWindow& window() { return *window_; }
    // Returns the host of the window's dialogs.
    DialogHost& dialogHost() { return *dialogs_; }
    // Returns the user's preferences (the window's place is kept there too).
    PreferenceFile& preferences() { return *preferences_; }
    // Returns what the preferences held when the application was created.
    const PreferenceValues& preferencesAtStart() const { return atStart_; }
    // Shows the main window where it was when the program last ended:
    // its size and position, maximised or not; maximised at the first start.
    void showWindow();
    // Runs the event loop until the program exits; returns the
    // application's exit code.
    int run();
    // Writes to the preferences what changed between `atStart` and `now`
    // (whose placement is taken from the window as it is), so that what
    // another run changed meanwhile stays.
    void keepPreferences(const PreferenceValues& atStart, PreferenceValues now);

  private:
    QApplication application_;
    std::unique_ptr<QtCommandWindow> window_;
    std::unique_ptr<QtDialogHost> dialogs_;
    std::unique_ptr<PreferenceFile> preferences_;
    PreferenceValues atStart_;
};

}  // namespace astrivo
