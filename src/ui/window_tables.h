#pragma once

#include <span>

#include "platform/control_records.h"

namespace astrivo {

// Returns the SkyView command pane: Plot button, RA and Dec (display only)
// and the rotation entry, in one row.
std::span<const CommandObject> skyViewPaneTable();
// Returns the GeoView command pane: Plot button, altitude, azimuth, GMT,
// date and Julian date entries, in one row.
std::span<const CommandObject> geoViewPaneTable();
// Returns the status bar: one field, id cmd::StatusField.
std::span<const StatusItem> statusBarTable();
// Returns the pointer readout: one field, id cmd::PointerField, at the
// status bar's right end.
std::span<const StatusItem> pointerReadoutTable();
// Returns the layout of the main window: the menu bar, both command panes
// and the status bar with its pointer readout.
const WindowLayout& skyWindowLayout();

}  // namespace astrivo
