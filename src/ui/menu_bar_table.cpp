/*
 * Builds the main window's menu bar as nested constexpr MenuItem tables. Each item has a label
 * with an optional "&" mnemonic, a command id and a state of MenuSensitive with or without
 * MenuChecked. An item may also carry a shortcut text, an accelerator with a shift flag, or a
 * submenu made by menuList from another table. menuBarTable hands out the top level, and
 * menuItemTitle searches the whole tree for a command id and turns that item's label into a window
 * title. The tables set only the starting check marks; nothing here keeps one checked item per
 * group.
 */
#include "ui/menu_bar_table.h"

#include <cctype>

#include "core/command_ids.h"

namespace astrivo {

namespace {

// Item states: every item is enabled; some start checked.
constexpr int On = MenuSensitive;
// Checked items carry MenuSensitive as well, so they start enabled like the rest.
constexpr int Checked = MenuSensitive | MenuChecked;

// Fields left out keep their defaults: no state bits, no accelerator, no
// submenu.
constexpr MenuItem Separator{.label = "-", .id = cmd::Separator};

// menuItemTitle(cmd::ExportImage) gives "Export Image"; "E&xit" gives "Exit" once the "&" is
// dropped.
constexpr MenuItem fileMenu[] = {
    {.label = "&Save Settings", .id = cmd::SaveSettings, .state = On},
    {.label = "&Open Settings", .id = cmd::OpenSettings, .state = On},
    Separator,
    {.label = "Print", .id = cmd::Print, .state = On},
    {.label = "Export Image...",
     .id = cmd::ExportImage,
     .state = On,
     .keyLabel = "Ctrl-E",
     .accelerator = 5},
    Separator,
    {.label = "E&xit", .id = cmd::Exit, .state = On},
};

// A submenu table must be defined before the table whose menuList uses it, so the target style and
// colour tables come ahead of viewMenu.
constexpr MenuItem targetStyleMenu[] = {
    {.label = "5 Deg Dia", .id = cmd::Target5Deg, .state = On},
    {.label = "7 Deg Dia", .id = cmd::Target7Deg, .state = On},
    {.label = "10 Deg Dia", .id = cmd::Target10Deg, .state = Checked},
    {.label = "Target", .id = cmd::TargetRing, .state = On},
};

// menuItemTitle(cmd::ColourBlackOnWhite) gives "Black on White": spaces already separate the
// words, and no lowercase letter runs into a capital.
constexpr MenuItem colourMenu[] = {
    {.label = "Normal", .id = cmd::ColourNormal, .state = Checked},
    {.label = "Black on White", .id = cmd::ColourBlackOnWhite, .state = On},
    {.label = "White on Black", .id = cmd::ColourWhiteOnBlack, .state = On},
    {.label = "Red on Black", .id = cmd::ColourRedOnBlack, .state = On},
};

// For an item that opens a submenu, itemLabel matches only the items inside, so
// cmd::TargetStyleMenu and cmd::ColourMenu give an empty title. "&RADecGrid" gives "RADec Grid",
// since a space goes in only where a lowercase letter meets a capital.
constexpr MenuItem viewMenu[] = {
    {.label = "&GeoView", .id = cmd::GeoView, .state = Checked},
    {.label = "&SkyView", .id = cmd::SkyView, .state = On},
    Separator,
    {.label = "&RADecGrid", .id = cmd::RaDecGrid, .state = On},
    {.label = "&AltAzGrid", .id = cmd::AltAzGrid, .state = Checked},
    {.label = "&Legend", .id = cmd::Legend, .state = On},
    {.label = "&ConLines", .id = cmd::ConLines, .state = Checked},
    {.label = "Con&Names", .id = cmd::ConNames, .state = On},
    {.label = "S&tarNames", .id = cmd::StarNames, .state = On},
    {.label = "PlanetLabels", .id = cmd::PlanetLabels, .state = Checked},
    {.label = "S&howTarget", .id = cmd::ShowTarget, .state = On},
    {.label = "Tar&getStyle",
     .id = cmd::TargetStyleMenu,
     .state = On,
     .submenu = menuList(targetStyleMenu)},
    {.label = "Color", .id = cmd::ColourMenu, .state = On, .submenu = menuList(colourMenu)},
    {.label = "Ground", .id = cmd::Ground, .state = Checked},
};

constexpr MenuItem starStyleMenu[] = {
    {.label = "&Dots", .id = cmd::StarDots, .state = On},
    {.label = "&Ticks", .id = cmd::StarTicks, .state = On},
    {.label = "Blobs", .id = cmd::StarBlobs, .state = Checked},
};

// The ids are the literals 155 to 165 in label order. "3" has no mnemonic, "&10" marks its first
// digit, and "1&1" to "1&3" mark their second.
constexpr MenuItem magLimitMenu[] = {
    {.label = "3", .id = 155, .state = On},       {.label = "&4", .id = 156, .state = On},
    {.label = "&5", .id = 157, .state = On},      {.label = "&6", .id = 158, .state = On},
    {.label = "&7", .id = 159, .state = Checked}, {.label = "&8", .id = 160, .state = On},
    {.label = "&9", .id = 161, .state = On},      {.label = "&10", .id = 162, .state = On},
    {.label = "1&1", .id = 163, .state = On},     {.label = "1&2", .id = 164, .state = On},
    {.label = "1&3", .id = 165, .state = On},
};
// Checked at compile time for the first and last items only; the ids between them are not compared
// with their commands.
static_assert(magLimitMenu[0].id == cmd::MagLimit3 && magLimitMenu[10].id == cmd::MagLimit13);

// menuItemTitle(cmd::Find) gives "Find" once the closing "..." is cut.
constexpr MenuItem objectsMenu[] = {
    {.label = "S&tarStyle",
     .id = cmd::StarStyleMenu,
     .state = On,
     .submenu = menuList(starStyleMenu)},
    {.label = "&MagLimit", .id = cmd::MagLimitMenu, .state = On, .submenu = menuList(magLimitMenu)},
    {.label = "&Planets", .id = cmd::Planets, .state = Checked},
    Separator,
    {.label = "Find...", .id = cmd::Find, .state = On, .keyLabel = "Ctrl-F", .accelerator = 6},
};

constexpr MenuItem gotoMenu[] = {
    {.label = "Moon", .id = cmd::GotoMoon, .state = On},
    {.label = "Sun", .id = cmd::GotoSun, .state = On},
    {.label = "Mercury", .id = cmd::GotoMercury, .state = On},
    {.label = "Venus", .id = cmd::GotoVenus, .state = On},
    {.label = "Mars", .id = cmd::GotoMars, .state = On},
    {.label = "Jupiter", .id = cmd::GotoJupiter, .state = On},
    {.label = "Saturn", .id = cmd::GotoSaturn, .state = On},
    {.label = "Uranus", .id = cmd::GotoUranus, .state = On},
    {.label = "Neptune", .id = cmd::GotoNeptune, .state = On},
    {.label = "Pluto", .id = cmd::GotoPluto, .state = On},
};

// menuItemTitle(cmd::ZoomIn) gives "Zoom In": the "&" is dropped before 'I' is compared, so the
// space still falls between 'm' and 'I'.
constexpr MenuItem navMenu[] = {
    {.label = "&Plot", .id = cmd::Plot, .state = On, .keyLabel = "Ctrl-P", .accelerator = 16},
    Separator,
    {.label = "Zoom&In", .id = cmd::ZoomIn, .state = On, .keyLabel = "Ctrl-I", .accelerator = 9},
    {.label = "Zoom&Out", .id = cmd::ZoomOut, .state = On, .keyLabel = "Ctrl-O", .accelerator = 15},
    {.label = "Zoom&90", .id = cmd::Zoom90, .state = On, .keyLabel = "Ctrl-Y", .accelerator = 25},
    {.label = "Zoom&45", .id = cmd::Zoom45, .state = On, .keyLabel = "Ctrl-U", .accelerator = 21},
    Separator,
    {.label = "Goto", .id = cmd::GotoMenu, .state = On, .submenu = menuList(gotoMenu)},
};

// This table sits two levels down, under Time's "Lock View on Object"; itemLabel's recursion still
// reaches cmd::LockMoon and cmd::LockSun.
constexpr MenuItem lockMenu[] = {
    {.label = "Moon", .id = cmd::LockMoon, .state = On},
    {.label = "Sun", .id = cmd::LockSun, .state = On},
};

// Each minus item shares its plus item's accelerator and differs only by shift = 1, matching the
// "Ctrl-Shft-" shortcut text. "-Min" gives the title "-Min", since '-' is not a lowercase letter.
constexpr MenuItem timeMenu[] = {
    {.label = "&Now", .id = cmd::Now, .state = On, .keyLabel = "Ctrl-N", .accelerator = 14},
    Separator,
    {.label = "+Min", .id = cmd::PlusMinute, .state = On, .keyLabel = "Ctrl-M", .accelerator = 13},
    {.label = "-Min",
     .id = cmd::MinusMinute,
     .state = On,
     .keyLabel = "Ctrl-Shft-M",
     .accelerator = 13,
     .shift = 1},
    {.label = "+TenMin",
     .id = cmd::PlusTenMinutes,
     .state = On,
     .keyLabel = "Ctrl-T",
     .accelerator = 20},
    {.label = "-TenMin",
     .id = cmd::MinusTenMinutes,
     .state = On,
     .keyLabel = "Ctrl-Shft-T",
     .accelerator = 20,
     .shift = 1},
    {.label = "+Hour", .id = cmd::PlusHour, .state = On, .keyLabel = "Ctrl-H", .accelerator = 8},
    {.label = "-Hour",
     .id = cmd::MinusHour,
     .state = On,
     .keyLabel = "Ctrl-Shft-H",
     .accelerator = 8,
     .shift = 1},
    {.label = "+Day", .id = cmd::PlusDay, .state = On, .keyLabel = "Ctrl-D", .accelerator = 4},
    {.label = "-Day",
     .id = cmd::MinusDay,
     .state = On,
     .keyLabel = "Ctrl-Shft-D",
     .accelerator = 4,
     .shift = 1},
    Separator,
    {.label = "Time Lapse...", .id = cmd::TimeLapse, .state = On},
    {.label = "Stop Time Lapse",
     .id = cmd::StopTimeLapse,
     .state = On,
     .keyLabel = "Ctrl-S",
     .accelerator = 19},
    Separator,
    {.label = "Lock View on Object",
     .id = cmd::LockMenu,
     .state = On,
     .submenu = menuList(lockMenu)},
    {.label = "UnLock", .id = cmd::Unlock, .state = On},
};

constexpr MenuItem locMenu[] = {
    {.label = "Set&Location...", .id = cmd::SetLocation, .state = On},
};

// These labels keep their form as titles: in "Build bs_Cond_cond.dat" the 'C' follows '_', not a
// lowercase letter, so no space is added.
constexpr MenuItem utilMenu[] = {
    {.label = "Build bs_Cond_cond.dat", .id = cmd::BuildBrightStar, .state = On},
    {.label = "Build hip_Cond_cond.dat", .id = cmd::BuildHipparcos, .state = On},
    {.label = "Build tyc_Cond_cond.dat", .id = cmd::BuildTycho, .state = On},
};

// "Show&RawRecord" gives "Show Raw Record": a space goes before each 'R' that follows a lowercase
// 'w'.
constexpr MenuItem catMenu[] = {
    {.label = "Load &BSCat", .id = cmd::LoadBrightStar, .state = On},
    {.label = "Load &Hip Cat", .id = cmd::LoadHipparcos, .state = On},
    {.label = "Load &Tyc Cat", .id = cmd::LoadTycho, .state = On},
    Separator,
    {.label = "&ShowRecord", .id = cmd::ShowRecord, .state = On},
    {.label = "Show&RawRecord", .id = cmd::ShowRawRecord, .state = On},
    Separator,
    {.label = "Planet Info...", .id = cmd::PlanetInfo, .state = On},
    Separator,
    {.label = "&Util", .id = cmd::UtilMenu, .state = On, .submenu = menuList(utilMenu)},
};

constexpr MenuItem chartStyleMenu[] = {
    {.label = "Classic", .id = cmd::ChartStyleClassic, .state = Checked},
    {.label = "Modern", .id = cmd::ChartStyleModern, .state = On},
};

// Of each pair, Equinox J2000 and Topocentric start checked. "Show &Info Box" gives "Show Info
// Box", since the letter after "&" follows a space.
constexpr MenuItem optionsMenu[] = {
    {.label = "Show &Info Box",
     .id = cmd::ShowInfoBox,
     .state = On,
     .keyLabel = "Ctrl-B",
     .accelerator = 2},
    {.label = "&Hide Status Bar", .id = cmd::HideStatusBar, .state = On},
    Separator,
    {.label = "Equinox of Date", .id = cmd::EquinoxOfDate, .state = On},
    {.label = "Equinox J2000", .id = cmd::EquinoxJ2000, .state = Checked},
    {.label = "Geocentric", .id = cmd::Geocentric, .state = On},
    {.label = "Topocentric", .id = cmd::Topocentric, .state = Checked},
    {.label = "Precise Positions", .id = cmd::PrecisePositions, .state = On},
    Separator,
    {.label = "Extra", .id = cmd::Extra, .state = On},
    {.label = "Chart Style",
     .id = cmd::ChartStyleMenu,
     .state = On,
     .submenu = menuList(chartStyleMenu)},
};

// "&About..." gives the title "About".
constexpr MenuItem helpMenu[] = {
    {.label = "Getting Started...", .id = cmd::GettingStarted, .state = On},
    {.label = "Catalogs...", .id = cmd::Catalogs, .state = On},
    Separator,
    {.label = "&About...", .id = cmd::About, .state = On},
};

// Every top-level item opens a submenu, so no top-level id such as cmd::FileMenu yields a title.
constexpr MenuItem menuBar[] = {
    {.label = "&File", .id = cmd::FileMenu, .state = On, .submenu = menuList(fileMenu)},
    {.label = "&View", .id = cmd::ViewMenu, .state = On, .submenu = menuList(viewMenu)},
    {.label = "&Objects", .id = cmd::ObjectsMenu, .state = On, .submenu = menuList(objectsMenu)},
    {.label = "&Nav", .id = cmd::NavMenu, .state = On, .submenu = menuList(navMenu)},
    {.label = "&Time", .id = cmd::TimeMenu, .state = On, .submenu = menuList(timeMenu)},
    {.label = "&Loc", .id = cmd::LocMenu, .state = On, .submenu = menuList(locMenu)},
    {.label = "&Cat", .id = cmd::CatMenu, .state = On, .submenu = menuList(catMenu)},
    {.label = "&Options", .id = cmd::OptionsMenu, .state = On, .submenu = menuList(optionsMenu)},
    {.label = "Help", .id = cmd::HelpMenu, .state = On, .submenu = menuList(helpMenu)},
};

}  // namespace

// The span covers a static constexpr array, so it stays valid for the whole program.
std::span<const MenuItem> menuBarTable() {
    return menuBar;
}

namespace {

// The label of the item with that id in `items` or their submenus; empty
// when none has it.
std::string_view itemLabel(std::span<const MenuItem> items, int id) {
    // The search is depth-first in table order: a submenu is searched fully before the items after
    // it, and the first item with the id wins.
    for (const MenuItem& item : items) {
        if (item.isSeparator()) continue;
        if (item.opensSubmenu()) {
            // An empty result from a submenu means the id is not there, so the search goes on with
            // the next item.
            if (const std::string_view label = itemLabel(item.submenuItems(), id); !label.empty())
                return label;
        } else if (item.id == id) {
            return item.label;
        }
    }
    return {};
}

}  // namespace

std::string menuItemTitle(int id) {
    std::string title;
    // An id found nowhere gives an empty label, so the loop adds nothing and the title is empty.
    for (const char c : itemLabel(menuBar, id)) {
        if (c == '&') continue;
        // Some labels run their words together ("SetLocation"); a window
        // title spells them apart.
        const bool wordStart = !title.empty() &&
                               std::islower(static_cast<unsigned char>(title.back())) &&
                               std::isupper(static_cast<unsigned char>(c));
        if (wordStart) title += ' ';
        title += c;
    }
    // Only a closing "..." is cut: "Planet Info..." becomes "Planet Info", while a label without
    // one stays whole.
    if (title.ends_with("...")) title.resize(title.size() - 3);
    return title;
}

}  // namespace astrivo
