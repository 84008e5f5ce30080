/*
 * The tests check the fixed control tables that the sky window is built from: the SkyView and
 * GeoView toolbar panes, the status bar and the pointer readout. Each pane entry is compared in
 * table order for kind, id, label or placeholder text, size and attributes. The tests also check
 * that skyWindowLayout() refers to the same table storage, compared by data pointer, rather than
 * to copies. The placeholders checked here are the texts that the toolbar tests expect an entry to
 * keep when its pane is not written.
 */
#include "ui/window_tables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace astrivo {
namespace {

// One expected pane control; text is compared with the control's label, which for an entry is its
// placeholder.
struct ExpectedControl {
    ControlKind kind;
    int id;
    std::string text;
    int size;
    int attributes;
};

using K = ControlKind;

void expectPane(std::span<const CommandObject> pane, const std::vector<ExpectedControl>& expected) {
    // An ASSERT ends the helper on a size mismatch, so the loop below never indexes past either
    // vector.
    ASSERT_EQ(pane.size(), expected.size());
    for (std::size_t i = 0; i < pane.size(); ++i) {
        // The failures report the index of the control they come from.
        SCOPED_TRACE("control " + std::to_string(i));
        EXPECT_EQ(pane[i].kind, expected[i].kind);
        EXPECT_EQ(pane[i].id, expected[i].id);
        EXPECT_EQ(pane[i].label, expected[i].text);
        EXPECT_EQ(pane[i].size, expected[i].size);
        EXPECT_EQ(pane[i].attributes, expected[i].attributes);
        // A pane is one row in table order; frames and tips are unused.
        EXPECT_EQ(pane[i].rightOfId, 0);
        EXPECT_EQ(pane[i].belowId, 0);
        EXPECT_EQ(pane[i].frameId, 0);
        EXPECT_TRUE(pane[i].tip.empty());
        EXPECT_EQ(pane[i].sensitive, 1);
    }
}

TEST(WindowTables, SkyViewPaneHoldsPlotRaDecAndRotation) {
    expectPane(skyViewPaneTable(), {
                                       {K::Button, 105, "Plot", 0, 0},
                                       {K::Label, 214, "RA:", 15, 0},
                                       {K::TextEntry, 215, "-000 00 00.00", 13, 8},
                                       {K::Label, 214, "Dec:", 15, 0},
                                       {K::TextEntry, 217, "-000 00 00.00", 13, 8},
                                       {K::Label, 214, "Rot:", 15, 0},
                                       {K::TextEntry, 219, "00", 4, 8},
                                   });
}

TEST(WindowTables, GeoViewPaneHoldsPlotPlaceTimeDateAndJulianDate) {
    expectPane(geoViewPaneTable(), {
                                       {K::Button, 105, "Plot", 0, 0},
                                       {K::Label, 214, "Alt:", 10, 0},
                                       {K::TextEntry, 220, "0.00", 6, 8},
                                       {K::Label, 214, "Az:", 10, 0},
                                       {K::TextEntry, 221, "45.00", 6, 8},
                                       {K::Label, 214, "GMT:", 15, 0},
                                       {K::TextEntry, 222, "12:00", 5, 8},
                                       {K::Label, 214, "Date:", 15, 8},
                                       {K::TextEntry, 223, "11/11/1999", 0, 8},
                                       {K::Label, 214, "Julian:", 18, 8},
                                       {K::TextEntry, 225, "00", 9, 8},
                                   });
}

TEST(WindowTables, StatusBarIsOneFieldOfTwoBlanks) {
    const auto status = statusBarTable();
    ASSERT_EQ(status.size(), 1u);
    EXPECT_EQ(status[0].text, "  ");
    EXPECT_EQ(status[0].id, 106);
    EXPECT_EQ(status[0].attributes, 0);
    EXPECT_EQ(status[0].sensitive, 1);
    EXPECT_EQ(status[0].width, 250);
}

TEST(WindowTables, PointerReadoutIsOneEmptyFieldOfItsOwnId) {
    const auto readout = pointerReadoutTable();
    ASSERT_EQ(readout.size(), 1u);
    EXPECT_EQ(readout[0].text, "");
    EXPECT_EQ(readout[0].id, 107);
    EXPECT_NE(readout[0].id, statusBarTable()[0].id);
    EXPECT_EQ(readout[0].sensitive, 1);
    EXPECT_EQ(readout[0].width, 40);
    // The layout holds the very table that pointerReadoutTable() returns, not a copy.
    EXPECT_EQ(skyWindowLayout().pointerReadout.data(), readout.data());
}

TEST(WindowTables, LayoutGathersTheFourTables) {
    const WindowLayout& layout = skyWindowLayout();
    // Only the menu bar's count is checked; its entries are not compared.
    EXPECT_EQ(layout.menuBar.size(), 9u);
    EXPECT_EQ(layout.skyViewPane.data(), skyViewPaneTable().data());
    EXPECT_EQ(layout.geoViewPane.data(), geoViewPaneTable().data());
    EXPECT_EQ(layout.statusBar.data(), statusBarTable().data());
}

}  // namespace
}  // namespace astrivo
