/*
 * Watches all application events and gives the focus to the window's central widget when a dialog
 * parented under the window hides, or when the program itself shows the window.
 */
#include "qt/map_focus.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>

namespace astrivo {

MapFocus::MapFocus(QMainWindow& window) : QObject(&window), window_(window) {
    // Installed on the application, so dialogs created later are seen too.
    qApp->installEventFilter(this);
}

bool MapFocus::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Hide) {
        const auto* dialog = qobject_cast<const QDialog*>(watched);
        if (dialog != nullptr && dialog->isWindow() && dialog->parentWidget() != nullptr &&
            dialog->parentWidget()->window() == &window_) {
            focusMap();
        }
    } else if (event->type() == QEvent::Show && watched == &window_ && !event->spontaneous()) {
        focusMap();
    }
    return QObject::eventFilter(watched, event);
}

void MapFocus::focusMap() {
    if (QWidget* map = window_.centralWidget()) map->setFocus(Qt::OtherFocusReason);
}

}  // namespace astrivo
