#include "ui/window_tables.h"

#include "core/command_ids.h"
#include "ui/menu_bar_table.h"

namespace astrivo {

namespace {

using K = ControlKind;

// Fields: kind, id, value, label, template lines, attributes, sensitive,
// frame, right of, below, size, tip. The controls of a pane stand in one
// row in table order, so right-of and below are 0.
constexpr CommandObject skyViewPane[] = {
    {K::Button, cmd::PlotButton, 0, "Plot", 0, 0, 1, 0, 0, 0, 0, {}},
    {K::Label, cmd::PaneLabel, 0, "RA:", 0, 0, 1, 0, 0, 0, 15, {}},
    {K::TextEntry, cmd::RaEntry, 0, "-000 00 00.00", 0, AttrCompact, 1, 0, 0, 0, 13, {}},
    {K::Label, cmd::PaneLabel, 0, "Dec:", 0, 0, 1, 0, 0, 0, 15, {}},
    {K::TextEntry, cmd::DecEntry, 0, "-000 00 00.00", 0, AttrCompact, 1, 0, 0, 0, 13, {}},
    {K::Label, cmd::PaneLabel, 0, "Rot:", 0, 0, 1, 0, 0, 0, 15, {}},
    {K::TextEntry, cmd::RotationEntry, 0, "00", 0, AttrCompact, 1, 0, 0, 0, 4, {}},
};

constexpr CommandObject geoViewPane[] = {
    {K::Button, cmd::PlotButton, 0, "Plot", 0, 0, 1, 0, 0, 0, 0, {}},
    {K::Label, cmd::PaneLabel, 0, "Alt:", 0, 0, 1, 0, 0, 0, 10, {}},
    {K::TextEntry, cmd::AltitudeEntry, 0, "0.00", 0, AttrCompact, 1, 0, 0, 0, 6, {}},
    {K::Label, cmd::PaneLabel, 0, "Az:", 0, 0, 1, 0, 0, 0, 10, {}},
    {K::TextEntry, cmd::AzimuthEntry, 0, "45.00", 0, AttrCompact, 1, 0, 0, 0, 6, {}},
    {K::Label, cmd::PaneLabel, 0, "GMT:", 0, 0, 1, 0, 0, 0, 15, {}},
    {K::TextEntry, cmd::GmtEntry, 0, "12:00", 0, AttrCompact, 1, 0, 0, 0, 5, {}},
    {K::Label, cmd::PaneLabel, 0, "Date:", 0, AttrCompact, 1, 0, 0, 0, 15, {}},
    {K::TextEntry, cmd::DateEntry, 0, "11/11/1999", 0, AttrCompact, 1, 0, 0, 0, 0, {}},
    {K::Label, cmd::PaneLabel, 0, "Julian:", 0, AttrCompact, 1, 0, 0, 0, 18, {}},
    {K::TextEntry, cmd::JulianEntry, 0, "00", 0, AttrCompact, 1, 0, 0, 0, 9, {}},
};

// Fields: text, id, attributes, sensitive, width in dialog units.
constexpr StatusItem statusBar[] = {
    {"  ", cmd::StatusField, 0, 1, 250},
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

const WindowLayout& skyWindowLayout() {
    static const WindowLayout layout{menuBarTable(), skyViewPaneTable(), geoViewPaneTable(),
                                     statusBarTable()};
    return layout;
}

}  // namespace astrivo
