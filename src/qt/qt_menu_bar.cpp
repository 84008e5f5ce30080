/*
 * Turns the program's menu table into Qt menus: buildMenuBar adds a bar menu per top entry and
 * addItems recurses through submenus, mapping separators, submenus and command items to their Qt
 * forms. Check marks follow the program through setActionCheckMark, and a triggered action undoes
 * Qt's own toggle before reporting its id.
 */
#include "qt/qt_menu_bar.h"

#include <QMenu>
#include <QSignalBlocker>

#include "qt/qt_controls.h"

namespace astrivo {

namespace {

// Visits items in table order; every recursion shares one map, so a repeated id leaves only the
// last action entered under it.
void addItems(QMenu* menu, std::span<const MenuItem> items,
              const std::function<void(int)>& onChosen, std::map<int, QAction*>& actions) {
    for (const MenuItem& item : items) {
        if (item.isSeparator()) {
            menu->addSeparator();
            continue;
        }
        if (item.opensSubmenu()) {
            QMenu* submenu = menu->addMenu(toQString(item.label));
            submenu->menuAction()->setProperty("astrivoId", item.id);
            addItems(submenu, item.submenuItems(), onChosen, actions);
            continue;
        }
        // The label alone: the menu shows the item's shortcut beside it as
        // Qt writes key chords ("Ctrl+Shift+M").
        QAction* action = menu->addAction(toQString(item.label));
        action->setProperty("astrivoId", item.id);
        action->setEnabled((item.state & MenuSensitive) != 0);
        // Only items checked at build time become checkable here; the others stay plain until
        // setActionCheckMark turns one on.
        if (item.isChecked()) setActionCheckMark(action, true);
        action->setShortcut(acceleratorKeys(item));
        const int id = item.id;
        // The lambda keeps its own copy of onChosen, and using the action as the context object
        // ends the connection together with the action.
        QObject::connect(action, &QAction::triggered, action, [action, id, onChosen] {
            // Qt flips a checkable item on its own; the check mark is the
            // program's to set, so undo that before delivering.
            if (action->isCheckable()) {
                const QSignalBlocker blocker(action);
                action->setChecked(!action->isChecked());
            }
            onChosen(id);
        });
        actions[id] = action;
    }
}

}  // namespace

QKeySequence acceleratorKeys(const MenuItem& item) {
    const char letter = item.acceleratorLetter();
    if (letter == 0) return {};
    // Assumes an uppercase letter: Qt's letter keys run on from Key_A, so 'M' gives Key_A + 12,
    // which is Key_M.
    QKeyCombination keys(Qt::ControlModifier, static_cast<Qt::Key>(Qt::Key_A + (letter - 'A')));
    if (item.shift != 0)
        keys = QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, keys.key());
    return QKeySequence(keys);
}

void buildMenuBar(QMenuBar* bar, std::span<const MenuItem> menus,
                  const std::function<void(int)>& onChosen, std::map<int, QAction*>& actions) {
    for (const MenuItem& top : menus) {
        QMenu* menu = bar->addMenu(toQString(top.label));
        menu->menuAction()->setProperty("astrivoId", top.id);
        addItems(menu, top.submenuItems(), onChosen, actions);
    }
}

void setActionCheckMark(QAction* action, bool on) {
    const QSignalBlocker blocker(action);
    if (on) action->setCheckable(true);
    action->setChecked(on);
}

}  // namespace astrivo
