/*
 * Adds Ctrl+Q, F1 and F11 as window actions that deliver the same commands as the menus or toggle
 * full screen, and labels the File Exit item with Ctrl+Q.
 */
#include "qt/desktop_shortcuts.h"

#include <QAction>
#include <functional>

#include "core/command_ids.h"
#include "platform/command_sink.h"
#include "qt/window_placement.h"

namespace astrivo {

namespace {

void addShortcut(QtCommandWindow& window, const char* objectName, const QKeySequence& keys,
                 const std::function<void()>& onPressed) {
    // The window parents the action, so it owns and deletes it.
    auto* action = new QAction(&window);
    action->setObjectName(QString::fromLatin1(objectName));
    action->setShortcut(keys);
    // The application context makes the key work in any of the program's windows, not only when
    // the main window has focus.
    action->setShortcutContext(Qt::ApplicationShortcut);
    QObject::connect(action, &QAction::triggered, &window, onPressed);
    window.addAction(action);
}

}  // namespace

void addDesktopShortcuts(QtCommandWindow& window) {
    const QKeySequence quit(Qt::ControlModifier | Qt::Key_Q);
    addShortcut(window, "quitShortcut", quit,
                [&window] { window.deliverCommand(cmd::Exit, 0, MenuCommand); });
    // File → Exit shows the key beside it as the menu shows its own
    // accelerators; the key itself stays with the action above.
    if (QAction* exit = window.menuAction(cmd::Exit)) {
        // The tab puts the key text in the menu's shortcut column; only the label changes, so the
        // key still fires once, through quitShortcut.
        exit->setText(exit->text() + QLatin1Char('\t') + quit.toString(QKeySequence::NativeText));
    }
    addShortcut(window, "helpShortcut", QKeySequence(Qt::Key_F1),
                [&window] { window.deliverCommand(cmd::GettingStarted, 0, MenuCommand); });
    addShortcut(window, "fullScreenShortcut", QKeySequence(Qt::Key_F11),
                [&window] { toggleFullScreen(window); });
}

}  // namespace astrivo
