#pragma once

#include <span>
#include <string>

#include "platform/control_records.h"

namespace astrivo {

// Returns the menu bar of the main window: the top-level menus from "&File"
// to "Help", each opening its table; check marks as at start.
std::span<const MenuItem> menuBarTable();

// The title of what the menu item with that command id opens: its label
// without the mnemonic's "&" and without a closing "..." ("Time Lapse..."
// gives "Time Lapse", "SetLocation..." gives "Set Location"); empty when no
// item has that id.
std::string menuItemTitle(int id);

}  // namespace astrivo
