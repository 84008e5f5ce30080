#pragma once

#include <span>

#include "platform/control_records.h"

namespace astrivo {

// Returns the menu bar of the main window: the top-level menus from "&File"
// to "Help", each opening its table; check marks as at start.
std::span<const MenuItem> menuBarTable();

}  // namespace astrivo
