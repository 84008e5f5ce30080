#pragma once

#include <QAction>
#include <QKeySequence>
#include <QMenuBar>
#include <functional>
#include <map>
#include <span>

#include "platform/control_records.h"

namespace astrivo {

// Returns the key chord of an item's accelerator: Ctrl with its letter, and
// Shift when the item asks for it; an empty sequence when it has none.
QKeySequence acceleratorKeys(const MenuItem& item);

// Adds the menus of the table to the bar, nested as the table nests them.
// Choosing a command item (or pressing its accelerator) calls onChosen with
// its id; the item's check mark is left for the program to set. Every
// command item's action is entered in `actions` under its id. The action's
// "astrivoId" property holds the id (the submenu's id for a submenu).
void buildMenuBar(QMenuBar* bar, std::span<const MenuItem> menus,
                  const std::function<void(int)>& onChosen, std::map<int, QAction*>& actions);

// Sets or clears the check mark of a menu action.
void setActionCheckMark(QAction* action, bool on);

}  // namespace astrivo
