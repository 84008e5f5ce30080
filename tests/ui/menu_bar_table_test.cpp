/*
 * Checks the table that menuBarTable returns against kMenuBar, a flat list written out row by row.
 * flatten walks the table depth first and pairs each record with the labels of the menus above it,
 * so the n-th flattened record must match the n-th row of kMenuBar. The parameterised test
 * compares one row per instance. The plain tests check rules across the whole table: key labels
 * spelled from accelerator letters, titles without mnemonics or dots, separator rows, and unique
 * command ids.
 */
#include "ui/menu_bar_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/command_ids.h"

namespace astrivo {
namespace {

// One menu item as the menu bar lists it, with the menu path that leads to it.
struct ExpectedItem {
    std::string path;  // top-level label, then submenu labels, joined by " > "
    // Compared with the record's label as written, '&' mnemonics included.
    std::string label;
    // Separators carry Sep; every other row has its own command id.
    int id;
    bool checked;
    // Empty when the item has no key.
    std::string keyLabel;
    // 0 means no key. Rows with the same letter share a value and are told apart by shift, as
    // Ctrl-M and Ctrl-Shft-M both use 13.
    int accelerator;
    // 1 adds Shift, which shows as "Ctrl-Shft-" in the key label.
    int shift;
};

// The id carried by every "-" row of the table.
constexpr int Sep = 32090;

// The menu bar item by item, written out from the published layout.
const std::vector<ExpectedItem> kMenuBar = {
    {"", "&File", 32000, false, "", 0, 0},
    {"&File", "&Save Settings", 117, false, "", 0, 0},
    {"&File", "&Open Settings", 118, false, "", 0, 0},
    {"&File", "-", Sep, false, "", 0, 0},
    {"&File", "Print", 119, false, "", 0, 0},
    {"&File", "Export Image...", 245, false, "Ctrl-E", 5, 0},
    {"&File", "-", Sep, false, "", 0, 0},
    {"&File", "E&xit", 32108, false, "", 0, 0},
    {"", "&View", 123, false, "", 0, 0},
    {"&View", "&GeoView", 167, true, "", 0, 0},
    {"&View", "&SkyView", 168, false, "", 0, 0},
    {"&View", "-", Sep, false, "", 0, 0},
    {"&View", "&RADecGrid", 170, false, "", 0, 0},
    {"&View", "&AltAzGrid", 171, true, "", 0, 0},
    {"&View", "&Legend", 176, false, "", 0, 0},
    {"&View", "&ConLines", 173, true, "", 0, 0},
    {"&View", "Con&Names", 174, false, "", 0, 0},
    {"&View", "S&tarNames", 175, false, "", 0, 0},
    {"&View", "PlanetLabels", 178, true, "", 0, 0},
    {"&View", "S&howTarget", 172, false, "", 0, 0},
    {"&View", "Tar&getStyle", 135, false, "", 0, 0},
    {"&View > Tar&getStyle", "5 Deg Dia", 137, false, "", 0, 0},
    {"&View > Tar&getStyle", "7 Deg Dia", 138, false, "", 0, 0},
    {"&View > Tar&getStyle", "10 Deg Dia", 139, true, "", 0, 0},
    {"&View > Tar&getStyle", "Target", 136, false, "", 0, 0},
    {"&View", "Color", 127, false, "", 0, 0},
    {"&View > Color", "Normal", 128, true, "", 0, 0},
    {"&View > Color", "Black on White", 129, false, "", 0, 0},
    {"&View > Color", "White on Black", 130, false, "", 0, 0},
    {"&View > Color", "Red on Black", 131, false, "", 0, 0},
    {"&View", "Ground", 244, true, "", 0, 0},
    {"", "&Objects", 125, false, "", 0, 0},
    {"&Objects", "S&tarStyle", 140, false, "", 0, 0},
    {"&Objects > S&tarStyle", "&Dots", 142, false, "", 0, 0},
    {"&Objects > S&tarStyle", "&Ticks", 143, false, "", 0, 0},
    {"&Objects > S&tarStyle", "Blobs", 141, true, "", 0, 0},
    {"&Objects", "&MagLimit", 134, false, "", 0, 0},
    {"&Objects > &MagLimit", "3", 155, false, "", 0, 0},
    {"&Objects > &MagLimit", "&4", 156, false, "", 0, 0},
    {"&Objects > &MagLimit", "&5", 157, false, "", 0, 0},
    {"&Objects > &MagLimit", "&6", 158, false, "", 0, 0},
    {"&Objects > &MagLimit", "&7", 159, true, "", 0, 0},
    {"&Objects > &MagLimit", "&8", 160, false, "", 0, 0},
    {"&Objects > &MagLimit", "&9", 161, false, "", 0, 0},
    {"&Objects > &MagLimit", "&10", 162, false, "", 0, 0},
    {"&Objects > &MagLimit", "1&1", 163, false, "", 0, 0},
    {"&Objects > &MagLimit", "1&2", 164, false, "", 0, 0},
    {"&Objects > &MagLimit", "1&3", 165, false, "", 0, 0},
    {"&Objects", "&Planets", 177, true, "", 0, 0},
    {"&Objects", "-", Sep, false, "", 0, 0},
    {"&Objects", "Find...", 240, false, "Ctrl-F", 6, 0},
    {"", "&Nav", 121, false, "", 0, 0},
    {"&Nav", "&Plot", 189, false, "Ctrl-P", 16, 0},
    {"&Nav", "-", Sep, false, "", 0, 0},
    {"&Nav", "Zoom&In", 190, false, "Ctrl-I", 9, 0},
    {"&Nav", "Zoom&Out", 191, false, "Ctrl-O", 15, 0},
    {"&Nav", "Zoom&90", 192, false, "Ctrl-Y", 25, 0},
    {"&Nav", "Zoom&45", 193, false, "Ctrl-U", 21, 0},
    {"&Nav", "-", Sep, false, "", 0, 0},
    {"&Nav", "Goto", 194, false, "", 0, 0},
    {"&Nav > Goto", "Moon", 198, false, "", 0, 0},
    {"&Nav > Goto", "Sun", 195, false, "", 0, 0},
    {"&Nav > Goto", "Mercury", 196, false, "", 0, 0},
    {"&Nav > Goto", "Venus", 197, false, "", 0, 0},
    {"&Nav > Goto", "Mars", 199, false, "", 0, 0},
    {"&Nav > Goto", "Jupiter", 201, false, "", 0, 0},
    {"&Nav > Goto", "Saturn", 200, false, "", 0, 0},
    {"&Nav > Goto", "Uranus", 202, false, "", 0, 0},
    {"&Nav > Goto", "Neptune", 203, false, "", 0, 0},
    {"&Nav > Goto", "Pluto", 204, false, "", 0, 0},
    {"", "&Time", 124, false, "", 0, 0},
    {"&Time", "&Now", 146, false, "Ctrl-N", 14, 0},
    {"&Time", "-", Sep, false, "", 0, 0},
    {"&Time", "+Min", 151, false, "Ctrl-M", 13, 0},
    {"&Time", "-Min", 152, false, "Ctrl-Shft-M", 13, 1},
    {"&Time", "+TenMin", 153, false, "Ctrl-T", 20, 0},
    {"&Time", "-TenMin", 154, false, "Ctrl-Shft-T", 20, 1},
    {"&Time", "+Hour", 147, false, "Ctrl-H", 8, 0},
    {"&Time", "-Hour", 148, false, "Ctrl-Shft-H", 8, 1},
    {"&Time", "+Day", 149, false, "Ctrl-D", 4, 0},
    {"&Time", "-Day", 150, false, "Ctrl-Shft-D", 4, 1},
    {"&Time", "-", Sep, false, "", 0, 0},
    {"&Time", "Time Lapse...", 132, false, "", 0, 0},
    {"&Time", "Stop Time Lapse", 133, false, "Ctrl-S", 19, 0},
    {"&Time", "-", Sep, false, "", 0, 0},
    {"&Time", "Lock View on Object", 205, false, "", 0, 0},
    {"&Time > Lock View on Object", "Moon", 208, false, "", 0, 0},
    {"&Time > Lock View on Object", "Sun", 207, false, "", 0, 0},
    {"&Time", "UnLock", 206, false, "", 0, 0},
    {"", "&Loc", 145, false, "", 0, 0},
    {"&Loc", "Set&Location...", 169, false, "", 0, 0},
    {"", "&Cat", 122, false, "", 0, 0},
    {"&Cat", "Load &BSCat", 182, false, "", 0, 0},
    {"&Cat", "Load &Hip Cat", 183, false, "", 0, 0},
    {"&Cat", "Load &Tyc Cat", 184, false, "", 0, 0},
    {"&Cat", "-", Sep, false, "", 0, 0},
    {"&Cat", "&ShowRecord", 180, false, "", 0, 0},
    {"&Cat", "Show&RawRecord", 181, false, "", 0, 0},
    {"&Cat", "-", Sep, false, "", 0, 0},
    {"&Cat", "Planet Info...", 185, false, "", 0, 0},
    {"&Cat", "-", Sep, false, "", 0, 0},
    {"&Cat", "&Util", 179, false, "", 0, 0},
    {"&Cat > &Util", "Build bs_Cond_cond.dat", 186, false, "", 0, 0},
    {"&Cat > &Util", "Build hip_Cond_cond.dat", 187, false, "", 0, 0},
    {"&Cat > &Util", "Build tyc_Cond_cond.dat", 188, false, "", 0, 0},
    {"", "&Options", 116, false, "", 0, 0},
    {"&Options", "Show &Info Box", 166, false, "Ctrl-B", 2, 0},
    {"&Options", "&Hide Status Bar", 115, false, "", 0, 0},
    {"&Options", "-", Sep, false, "", 0, 0},
    {"&Options", "Equinox of Date", 209, false, "", 0, 0},
    {"&Options", "Equinox J2000", 210, true, "", 0, 0},
    {"&Options", "Geocentric", 211, false, "", 0, 0},
    {"&Options", "Topocentric", 212, true, "", 0, 0},
    {"&Options", "Precise Positions", 246, false, "", 0, 0},
    {"&Options", "-", Sep, false, "", 0, 0},
    {"&Options", "Extra", 213, false, "", 0, 0},
    {"&Options", "Chart Style", 241, false, "", 0, 0},
    {"&Options > Chart Style", "Classic", 242, true, "", 0, 0},
    {"&Options > Chart Style", "Modern", 243, false, "", 0, 0},
    {"", "Help", 110, false, "", 0, 0},
    {"Help", "Getting Started...", 111, false, "", 0, 0},
    {"Help", "Catalogs...", 112, false, "", 0, 0},
    {"Help", "-", Sep, false, "", 0, 0},
    {"Help", "&About...", 120, false, "", 0, 0},
};

// Every record of the table, depth first, with its path.
void flatten(std::span<const MenuItem> items, const std::string& path,
             std::vector<std::pair<std::string, const MenuItem*>>& out) {
    // The parent record is listed before its submenu's records, which keeps the order of kMenuBar.
    for (const MenuItem& item : items) {
        // Stores a pointer into the records of the span, not a copy.
        out.emplace_back(path, &item);
        if (item.opensSubmenu()) {
            // Built as a std::string so that it can be joined into the path.
            const std::string label(item.label);
            // Top-level menus have an empty path, so their submenus get the bare label, as in
            // "&View", and deeper ones get " > " joins, as in "&View > Tar&getStyle".
            flatten(item.submenuItems(), path.empty() ? label : path + " > " + label, out);
        }
    }
}

// Builds the list anew on each call, starting from an empty path.
std::vector<std::pair<std::string, const MenuItem*>> flatMenuBar() {
    std::vector<std::pair<std::string, const MenuItem*>> out;
    flatten(menuBarTable(), "", out);
    return out;
}

class MenuBarItem : public ::testing::TestWithParam<std::size_t> {};

// Each instance checks one row of kMenuBar against the record at the same position.
TEST_P(MenuBarItem, MatchesThePublishedLayout) {
    const auto flat = flatMenuBar();
    // Checked first so that an extra or missing record fails every instance, instead of the index
    // running past the end of flat.
    ASSERT_EQ(flat.size(), kMenuBar.size());
    const ExpectedItem& expected = kMenuBar[GetParam()];
    const auto& [path, item] = flat[GetParam()];
    EXPECT_EQ(path, expected.path);
    EXPECT_EQ(item->label, expected.label);
    EXPECT_EQ(item->id, expected.id);
    // isChecked() on the table record must agree with the checked column.
    EXPECT_EQ(item->isChecked(), expected.checked);
    EXPECT_EQ(item->keyLabel, expected.keyLabel);
    EXPECT_EQ(item->accelerator, expected.accelerator);
    EXPECT_EQ(item->shift, expected.shift);
    // Separators are disabled; every other item is enabled.
    EXPECT_EQ(item->state & MenuSensitive, expected.id == Sep ? 0 : MenuSensitive);
}

// Range excludes its end, so there is exactly one instance per row of kMenuBar.
INSTANTIATE_TEST_SUITE_P(EveryItem, MenuBarItem, ::testing::Range<std::size_t>(0, kMenuBar.size()));

// Without an accelerator an item has no key label and acceleratorLetter() gives 0. With one, the
// label is "Ctrl-" or "Ctrl-Shft-" plus the letter: "-Min" has shift 1 and reads "Ctrl-Shft-M".
TEST(MenuBarTable, KeyLabelsNameTheirChords) {
    for (const auto& [path, item] : flatMenuBar()) {
        if (item->accelerator == 0) {
            EXPECT_TRUE(item->keyLabel.empty()) << item->label;
            EXPECT_EQ(item->acceleratorLetter(), 0) << item->label;
            continue;
        }
        // The shift field is tested as a truth value: any nonzero value gives the Shift prefix.
        const std::string prefix = item->shift ? "Ctrl-Shft-" : "Ctrl-";
        // Adding the char returned by acceleratorLetter() appends one character.
        const std::string expected = prefix + item->acceleratorLetter();
        EXPECT_EQ(item->keyLabel, expected) << item->label;
    }
}

// Worked titles: "Time Lapse..." gives "Time Lapse", "Set&Location..." gives "Set Location" and
// "E&xit" gives "Exit". A top-level menu such as FileMenu, or an id no item has, gives an empty
// title.
TEST(MenuBarTable, ATitleIsTheLabelWithoutMnemonicAndDots) {
    EXPECT_EQ(menuItemTitle(cmd::TimeLapse), "Time Lapse");
    EXPECT_EQ(menuItemTitle(cmd::SetLocation), "Set Location");
    EXPECT_EQ(menuItemTitle(cmd::ExportImage), "Export Image");
    EXPECT_EQ(menuItemTitle(cmd::SaveSettings), "Save Settings");
    EXPECT_EQ(menuItemTitle(cmd::Exit), "Exit");
    EXPECT_EQ(menuItemTitle(cmd::About), "About");
    EXPECT_EQ(menuItemTitle(cmd::FileMenu), "");  // a menu, no item
    EXPECT_EQ(menuItemTitle(-5), "");
}

// The "-" label and isSeparator() must agree on every record, and each separator's state is 0, so
// no MenuSensitive bit is set.
TEST(MenuBarTable, SeparatorsAreDashesWithTheSeparatorId) {
    for (const auto& [path, item] : flatMenuBar()) {
        EXPECT_EQ(item->isSeparator(), item->label == "-") << path << " " << item->label;
        if (item->isSeparator()) {
            EXPECT_EQ(item->state, 0);
        }
    }
}

// Separators are skipped because they all share Sep. Every other record, top-level menus included,
// must have an id unlike all earlier ones; each new id is compared with each seen one.
TEST(MenuBarTable, NoTwoCommandsShareAnId) {
    std::vector<int> ids;
    for (const auto& [path, item] : flatMenuBar()) {
        if (item->isSeparator()) continue;
        for (int seen : ids) EXPECT_NE(seen, item->id) << item->label;
        ids.push_back(item->id);
    }
}

}  // namespace
}  // namespace astrivo
