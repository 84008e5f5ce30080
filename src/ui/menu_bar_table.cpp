#include "ui/menu_bar_table.h"

#include "core/command_ids.h"

namespace astrivo {

namespace {

// Item states: every item is enabled; some start checked.
constexpr int On = MenuSensitive;
constexpr int Checked = MenuSensitive | MenuChecked;

// Fields: label, id, state, key label, accelerator, submenu, shift.
constexpr MenuItem Separator{"-", cmd::Separator, 0, {}, 0, {}, 0};

constexpr MenuItem fileMenu[] = {
    {"&Save Settings", cmd::SaveSettings, On, {}, 0, {}, 0},
    {"&Open Settings", cmd::OpenSettings, On, {}, 0, {}, 0},
    Separator,
    {"Print", cmd::Print, On, {}, 0, {}, 0},
    Separator,
    {"E&xit", cmd::Exit, On, {}, 0, {}, 0},
};

constexpr MenuItem targetStyleMenu[] = {
    {"5 Deg Dia", cmd::Target5Deg, On, {}, 0, {}, 0},
    {"7 Deg Dia", cmd::Target7Deg, On, {}, 0, {}, 0},
    {"10 Deg Dia", cmd::Target10Deg, Checked, {}, 0, {}, 0},
    {"Target", cmd::TargetRing, On, {}, 0, {}, 0},
};

constexpr MenuItem colourMenu[] = {
    {"Normal", cmd::ColourNormal, Checked, {}, 0, {}, 0},
    {"Black on White", cmd::ColourBlackOnWhite, On, {}, 0, {}, 0},
    {"White on Black", cmd::ColourWhiteOnBlack, On, {}, 0, {}, 0},
    {"Red on Black", cmd::ColourRedOnBlack, On, {}, 0, {}, 0},
};

constexpr MenuItem viewMenu[] = {
    {"&GeoView", cmd::GeoView, Checked, {}, 0, {}, 0},
    {"&SkyView", cmd::SkyView, On, {}, 0, {}, 0},
    Separator,
    {"&RADecGrid", cmd::RaDecGrid, On, {}, 0, {}, 0},
    {"&AltAzGrid", cmd::AltAzGrid, Checked, {}, 0, {}, 0},
    {"&Legend", cmd::Legend, On, {}, 0, {}, 0},
    {"&ConLines", cmd::ConLines, Checked, {}, 0, {}, 0},
    {"Con&Names", cmd::ConNames, On, {}, 0, {}, 0},
    {"S&tarNames", cmd::StarNames, On, {}, 0, {}, 0},
    {"PlanetLabels", cmd::PlanetLabels, Checked, {}, 0, {}, 0},
    {"S&howTarget", cmd::ShowTarget, On, {}, 0, {}, 0},
    {"Tar&getStyle", cmd::TargetStyleMenu, On, {}, 0, menuList(targetStyleMenu), 0},
    {"Color", cmd::ColourMenu, On, {}, 0, menuList(colourMenu), 0},
};

constexpr MenuItem starStyleMenu[] = {
    {"&Dots", cmd::StarDots, On, {}, 0, {}, 0},
    {"&Ticks", cmd::StarTicks, On, {}, 0, {}, 0},
    {"Blobs", cmd::StarBlobs, Checked, {}, 0, {}, 0},
};

constexpr MenuItem magLimitMenu[] = {
    {"3", 155, On, {}, 0, {}, 0},       {"&4", 156, On, {}, 0, {}, 0},
    {"&5", 157, On, {}, 0, {}, 0},      {"&6", 158, On, {}, 0, {}, 0},
    {"&7", 159, Checked, {}, 0, {}, 0}, {"&8", 160, On, {}, 0, {}, 0},
    {"&9", 161, On, {}, 0, {}, 0},      {"&10", 162, On, {}, 0, {}, 0},
    {"1&1", 163, On, {}, 0, {}, 0},     {"1&2", 164, On, {}, 0, {}, 0},
    {"1&3", 165, On, {}, 0, {}, 0},
};
static_assert(magLimitMenu[0].id == cmd::MagLimit3 && magLimitMenu[10].id == cmd::MagLimit13);

constexpr MenuItem objectsMenu[] = {
    {"S&tarStyle", cmd::StarStyleMenu, On, {}, 0, menuList(starStyleMenu), 0},
    {"&MagLimit", cmd::MagLimitMenu, On, {}, 0, menuList(magLimitMenu), 0},
    {"&Planets", cmd::Planets, Checked, {}, 0, {}, 0},
};

constexpr MenuItem gotoMenu[] = {
    {"Moon", cmd::GotoMoon, On, {}, 0, {}, 0},
    {"Sun", cmd::GotoSun, On, {}, 0, {}, 0},
    {"Mercury", cmd::GotoMercury, On, {}, 0, {}, 0},
    {"Venus", cmd::GotoVenus, On, {}, 0, {}, 0},
    {"Mars", cmd::GotoMars, On, {}, 0, {}, 0},
    {"Jupiter", cmd::GotoJupiter, On, {}, 0, {}, 0},
    {"Saturn", cmd::GotoSaturn, On, {}, 0, {}, 0},
    {"Uranus", cmd::GotoUranus, On, {}, 0, {}, 0},
    {"Neptune", cmd::GotoNeptune, On, {}, 0, {}, 0},
    {"Pluto", cmd::GotoPluto, On, {}, 0, {}, 0},
};

constexpr MenuItem navMenu[] = {
    {"&Plot", cmd::Plot, On, "Ctrl-P", 16, {}, 0},
    Separator,
    {"Zoom&In", cmd::ZoomIn, On, "Ctrl-I", 9, {}, 0},
    {"Zoom&Out", cmd::ZoomOut, On, "Ctrl-O", 15, {}, 0},
    {"Zoom&90", cmd::Zoom90, On, "Ctrl-Y", 25, {}, 0},
    {"Zoom&45", cmd::Zoom45, On, "Ctrl-U", 21, {}, 0},
    Separator,
    {"Goto", cmd::GotoMenu, On, {}, 0, menuList(gotoMenu), 0},
};

constexpr MenuItem lockMenu[] = {
    {"Moon", cmd::LockMoon, On, {}, 0, {}, 0},
    {"Sun", cmd::LockSun, On, {}, 0, {}, 0},
};

constexpr MenuItem timeMenu[] = {
    {"&Now", cmd::Now, On, "Ctrl-N", 14, {}, 0},
    Separator,
    {"+Min", cmd::PlusMinute, On, "Ctrl-M", 13, {}, 0},
    {"-Min", cmd::MinusMinute, On, "Ctrl-Shft-M", 13, {}, 1},
    {"+TenMin", cmd::PlusTenMinutes, On, "Ctrl-T", 20, {}, 0},
    {"-TenMin", cmd::MinusTenMinutes, On, "Ctrl-Shft-T", 20, {}, 1},
    {"+Hour", cmd::PlusHour, On, "Ctrl-H", 8, {}, 0},
    {"-Hour", cmd::MinusHour, On, "Ctrl-Shft-H", 8, {}, 1},
    {"+Day", cmd::PlusDay, On, "Ctrl-D", 4, {}, 0},
    {"-Day", cmd::MinusDay, On, "Ctrl-Shft-D", 4, {}, 1},
    Separator,
    {"Time Lapse...", cmd::TimeLapse, On, {}, 0, {}, 0},
    {"Stop Time Lapse", cmd::StopTimeLapse, On, "Ctrl-S", 19, {}, 0},
    Separator,
    {"Lock View on Object", cmd::LockMenu, On, {}, 0, menuList(lockMenu), 0},
    {"UnLock", cmd::Unlock, On, {}, 0, {}, 0},
};

constexpr MenuItem locMenu[] = {
    {"Set&Location...", cmd::SetLocation, On, {}, 0, {}, 0},
};

constexpr MenuItem utilMenu[] = {
    {"Build bs_Cond_cond.dat", cmd::BuildBrightStar, On, {}, 0, {}, 0},
    {"Build hip_Cond_cond.dat", cmd::BuildHipparcos, On, {}, 0, {}, 0},
    {"Build tyc_Cond_cond.dat", cmd::BuildTycho, On, {}, 0, {}, 0},
};

constexpr MenuItem catMenu[] = {
    {"Load &BSCat", cmd::LoadBrightStar, On, {}, 0, {}, 0},
    {"Load &Hip Cat", cmd::LoadHipparcos, On, {}, 0, {}, 0},
    {"Load &Tyc Cat", cmd::LoadTycho, On, {}, 0, {}, 0},
    Separator,
    {"&ShowRecord", cmd::ShowRecord, On, {}, 0, {}, 0},
    {"Show&RawRecord", cmd::ShowRawRecord, On, {}, 0, {}, 0},
    Separator,
    {"Planet Info...", cmd::PlanetInfo, On, {}, 0, {}, 0},
    Separator,
    {"&Util", cmd::UtilMenu, On, {}, 0, menuList(utilMenu), 0},
};

constexpr MenuItem optionsMenu[] = {
    {"Show &Info Box", cmd::ShowInfoBox, On, "Ctrl-B", 2, {}, 0},
    {"&Hide Status Bar", cmd::HideStatusBar, On, {}, 0, {}, 0},
    Separator,
    {"Equinox of Date", cmd::EquinoxOfDate, On, {}, 0, {}, 0},
    {"Equinox J2000", cmd::EquinoxJ2000, Checked, {}, 0, {}, 0},
    {"Geocentric", cmd::Geocentric, On, {}, 0, {}, 0},
    {"Topocentric", cmd::Topocentric, Checked, {}, 0, {}, 0},
    Separator,
    {"Extra", cmd::Extra, On, {}, 0, {}, 0},
};

constexpr MenuItem helpMenu[] = {
    {"Getting Started...", cmd::GettingStarted, On, {}, 0, {}, 0},
    {"Catalogs...", cmd::Catalogs, On, {}, 0, {}, 0},
    Separator,
    {"&About...", cmd::About, On, {}, 0, {}, 0},
};

constexpr MenuItem menuBar[] = {
    {"&File", cmd::FileMenu, On, {}, 0, menuList(fileMenu), 0},
    {"&View", cmd::ViewMenu, On, {}, 0, menuList(viewMenu), 0},
    {"&Objects", cmd::ObjectsMenu, On, {}, 0, menuList(objectsMenu), 0},
    {"&Nav", cmd::NavMenu, On, {}, 0, menuList(navMenu), 0},
    {"&Time", cmd::TimeMenu, On, {}, 0, menuList(timeMenu), 0},
    {"&Loc", cmd::LocMenu, On, {}, 0, menuList(locMenu), 0},
    {"&Cat", cmd::CatMenu, On, {}, 0, menuList(catMenu), 0},
    {"&Options", cmd::OptionsMenu, On, {}, 0, menuList(optionsMenu), 0},
    {"Help", cmd::HelpMenu, On, {}, 0, menuList(helpMenu), 0},
};

}  // namespace

std::span<const MenuItem> menuBarTable() {
    return menuBar;
}

}  // namespace astrivo
