#include "ui/window_tables.h"

#include "core/command_ids.h"
#include "ui/menu_bar_table.h"

namespace astrivo {

namespace {

using K = ControlKind;

// Fields left out keep their defaults: 0, enabled, no tip. The controls of a
// pane stand in one row in table order, so none has a right-of or below.
constexpr CommandObject skyViewPane[] = {
    {.kind = K::Button, .id = cmd::PlotButton, .label = "Plot"},
    {.kind = K::Label, .id = cmd::PaneLabel, .label = "RA:", .size = 15},
    {.kind = K::TextEntry,
     .id = cmd::RaEntry,
     .label = "-000 00 00.00",
     .attributes = AttrCompact,
     .size = 13},
    {.kind = K::Label, .id = cmd::PaneLabel, .label = "Dec:", .size = 15},
    {.kind = K::TextEntry,
     .id = cmd::DecEntry,
     .label = "-000 00 00.00",
     .attributes = AttrCompact,
     .size = 13},
    {.kind = K::Label, .id = cmd::PaneLabel, .label = "Rot:", .size = 15},
    {.kind = K::TextEntry,
     .id = cmd::RotationEntry,
     .label = "00",
     .attributes = AttrCompact,
     .size = 4},
};

constexpr CommandObject geoViewPane[] = {
    {.kind = K::Button, .id = cmd::PlotButton, .label = "Plot"},
    {.kind = K::Label, .id = cmd::PaneLabel, .label = "Alt:", .size = 10},
    {.kind = K::TextEntry,
     .id = cmd::AltitudeEntry,
     .label = "0.00",
     .attributes = AttrCompact,
     .size = 6},
    {.kind = K::Label, .id = cmd::PaneLabel, .label = "Az:", .size = 10},
    {.kind = K::TextEntry,
     .id = cmd::AzimuthEntry,
     .label = "45.00",
     .attributes = AttrCompact,
     .size = 6},
    {.kind = K::Label, .id = cmd::PaneLabel, .label = "GMT:", .size = 15},
    {.kind = K::TextEntry,
     .id = cmd::GmtEntry,
     .label = "12:00",
     .attributes = AttrCompact,
     .size = 5},
    {.kind = K::Label,
     .id = cmd::PaneLabel,
     .label = "Date:",
     .attributes = AttrCompact,
     .size = 15},
    {.kind = K::TextEntry, .id = cmd::DateEntry, .label = "11/11/1999", .attributes = AttrCompact},
    {.kind = K::Label,
     .id = cmd::PaneLabel,
     .label = "Julian:",
     .attributes = AttrCompact,
     .size = 18},
    {.kind = K::TextEntry,
     .id = cmd::JulianEntry,
     .label = "00",
     .attributes = AttrCompact,
     .size = 9},
};

// Width in dialog units; the other fields keep their defaults.
constexpr StatusItem statusBar[] = {
    {.text = "  ", .id = cmd::StatusField, .width = 250},
};

// Its text takes the room it needs; the small width is how far it shrinks
// on a narrow window.
constexpr StatusItem pointerReadout[] = {
    {.text = "", .id = cmd::PointerField, .width = 40},
};

}  // namespace

std::span<const CommandObject> skyViewPaneTable() {
    return skyViewPane;
}

std::span<const CommandObject> geoViewPaneTable() {
    return geoViewPane;
}

std::span<const StatusItem> statusBarTable() {
    return statusBar;
}

std::span<const StatusItem> pointerReadoutTable() {
    return pointerReadout;
}

const WindowLayout& skyWindowLayout() {
    static const WindowLayout layout{.menuBar = menuBarTable(),
                                     .skyViewPane = skyViewPaneTable(),
                                     .geoViewPane = geoViewPaneTable(),
                                     .statusBar = statusBarTable(),
                                     .pointerReadout = pointerReadoutTable()};
    return layout;
}

}  // namespace astrivo
