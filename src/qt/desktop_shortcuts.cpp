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
    auto* action = new QAction(&window);
    action->setObjectName(QString::fromLatin1(objectName));
    action->setShortcut(keys);
    action->setShortcutContext(Qt::ApplicationShortcut);
    QObject::connect(action, &QAction::triggered, &window, onPressed);
    window.addAction(action);
}

}  // namespace

void addDesktopShortcuts(QtCommandWindow& window) {
    addShortcut(window, "quitShortcut", QKeySequence(Qt::ControlModifier | Qt::Key_Q),
                [&window] { window.deliverCommand(cmd::Exit, 0, MenuCommand); });
    addShortcut(window, "helpShortcut", QKeySequence(Qt::Key_F1),
                [&window] { window.deliverCommand(cmd::GettingStarted, 0, MenuCommand); });
    addShortcut(window, "fullScreenShortcut", QKeySequence(Qt::Key_F11),
                [&window] { toggleFullScreen(window); });
}

}  // namespace astrivo
