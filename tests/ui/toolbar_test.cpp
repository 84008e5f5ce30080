#include "ui/toolbar.h"

#include <gtest/gtest.h>

#include <string>

#include "core/command_ids.h"
#include "headless/headless_command_window.h"
#include "ui/window_tables.h"

namespace astrivo {
namespace {

class ToolbarTest : public ::testing::Test {
  protected:
    HeadlessCommandWindow window{skyWindowLayout(), "None"};
    SkyState state;
};

TEST_F(ToolbarTest, GeoViewShowsTheStateWithItsFormats) {
    state.centreAlt = 45.0;
    state.centreAz = 180.0;
    state.hour = 9.0;
    state.minute = 5.999;
    state.month = 2;
    state.day = 9;
    state.year = 2000;
    state.julianDate = 2451583.8791;
    writeToolbar(state, window);
    EXPECT_EQ(window.readText(cmd::AltitudeEntry), " 45.00");
    EXPECT_EQ(window.readText(cmd::AzimuthEntry), "180.00");
    EXPECT_EQ(window.readText(cmd::GmtEntry), " 9:05");  // minute truncated, hour blank-padded
    EXPECT_EQ(window.readText(cmd::DateEntry), "02/09/2000");
    EXPECT_EQ(window.readText(cmd::JulianEntry), "2451583.88");
    // The SkyView pane keeps its placeholders.
    EXPECT_EQ(window.readText(cmd::RaEntry), "-000 00 00.00");
}

TEST_F(ToolbarTest, AzimuthAtOrBelowTheFloorShowsAsZero) {
    for (double azimuth : {0.0, 0.01}) {
        state.centreAz = azimuth;
        writeToolbar(state, window);
        EXPECT_EQ(window.readText(cmd::AzimuthEntry), "  0.00") << azimuth;
    }
    state.centreAz = 0.02;
    writeToolbar(state, window);
    EXPECT_EQ(window.readText(cmd::AzimuthEntry), "  0.02");
}

TEST_F(ToolbarTest, JulianDateZeroFillsTenCharacters) {
    writeToolbar(state, window);
    EXPECT_EQ(window.readText(cmd::JulianEntry), "      0.00");
}

TEST_F(ToolbarTest, SkyViewShowsSexagesimalCentreAndRotation) {
    state.viewMode = ViewMode::Sky;
    state.centreRaHours = 13.0f;
    state.centreRaMinutes = 0.0f;
    state.centreDec = -16.7161f;
    state.rotation = 30.4f;
    writeToolbar(state, window);
    EXPECT_EQ(window.readText(cmd::RaEntry), "13:00:0.00");
    EXPECT_EQ(window.readText(cmd::DecEntry), "-16:42:58.0");
    EXPECT_EQ(window.readText(cmd::RotationEntry), "  30");
    // The GeoView pane keeps its placeholders.
    EXPECT_EQ(window.readText(cmd::GmtEntry), "12:00");
}

TEST_F(ToolbarTest, AnotherViewModeWritesNothing) {
    state.viewMode = static_cast<ViewMode>(7);
    writeToolbar(state, window);
    EXPECT_EQ(window.readText(cmd::AltitudeEntry), "0.00");
    EXPECT_EQ(window.readText(cmd::RotationEntry), "00");
}

TEST_F(ToolbarTest, GeoViewReadsPlaceTimeAndDate) {
    window.type(cmd::AltitudeEntry, " 30.5");
    window.type(cmd::AzimuthEntry, "270");
    window.type(cmd::GmtEntry, "14:05");
    window.type(cmd::DateEntry, "12/31/1999");
    window.type(cmd::JulianEntry, "123");
    const double julianBefore = state.julianDate;
    readToolbar(state, window);
    EXPECT_DOUBLE_EQ(state.centreAlt, 30.5);
    EXPECT_DOUBLE_EQ(state.centreAz, 270.0);
    EXPECT_EQ(state.hour, 14.0);
    EXPECT_EQ(state.minute, 5.0);
    EXPECT_EQ(state.month, 12);
    EXPECT_EQ(state.day, 31);
    EXPECT_EQ(state.year, 1999);
    EXPECT_EQ(state.julianDate, julianBefore);  // never read
}

TEST_F(ToolbarTest, TimeWithoutColonTakesTheHourOnly) {
    state.minute = 17.0;
    window.type(cmd::GmtEntry, "1230");
    readToolbar(state, window);
    EXPECT_EQ(state.hour, 12.0);
    EXPECT_EQ(state.minute, 17.0);
}

TEST_F(ToolbarTest, OutOfRangeTimeAndDateAreTakenUnchecked) {
    window.type(cmd::GmtEntry, "25:75");
    window.type(cmd::DateEntry, "13/32/2001");
    readToolbar(state, window);
    EXPECT_EQ(state.hour, 25.0);
    EXPECT_EQ(state.minute, 75.0);
    EXPECT_EQ(state.month, 13);
    EXPECT_EQ(state.day, 32);
    EXPECT_EQ(state.year, 2001);
}

TEST_F(ToolbarTest, DateFieldsAreTruncatedAndStopAtTheFirstBadPart) {
    window.type(cmd::DateEntry, "3.7/x/2020");
    readToolbar(state, window);
    EXPECT_EQ(state.month, 3);
    EXPECT_EQ(state.day, 1);      // default kept
    EXPECT_EQ(state.year, 1999);  // not reached
}

TEST_F(ToolbarTest, AzimuthBelowTheFloorIsStoredAsTheFloor) {
    window.type(cmd::AzimuthEntry, "0");
    readToolbar(state, window);
    EXPECT_DOUBLE_EQ(state.centreAz, 0.01);
}

TEST_F(ToolbarTest, UnparsableEntriesKeepTheirValues) {
    for (int id : {cmd::AltitudeEntry, cmd::AzimuthEntry, cmd::GmtEntry, cmd::DateEntry}) {
        window.type(id, "abc");
    }
    const SkyState before = state;
    readToolbar(state, window);
    EXPECT_EQ(state.centreAlt, before.centreAlt);
    EXPECT_EQ(state.centreAz, before.centreAz);
    EXPECT_EQ(state.hour, before.hour);
    EXPECT_EQ(state.minute, before.minute);
    EXPECT_EQ(state.month, before.month);
    EXPECT_EQ(state.day, before.day);
    EXPECT_EQ(state.year, before.year);
}

TEST_F(ToolbarTest, OnlyTheFirstTwentyCharactersAreRead) {
    window.type(cmd::AltitudeEntry, std::string(20, ' ') + "12");
    readToolbar(state, window);
    EXPECT_EQ(state.centreAlt, 45.0);
}

TEST_F(ToolbarTest, SkyViewReadsTheRotationOnly) {
    state.viewMode = ViewMode::Sky;
    window.type(cmd::RotationEntry, "-12.5");
    window.type(cmd::RaEntry, "1:00:0.00");
    window.type(cmd::DecEntry, "10:00:0.0");
    window.type(cmd::AltitudeEntry, "10");
    const SkyState before = state;
    readToolbar(state, window);
    EXPECT_EQ(state.rotation, -12.5f);
    EXPECT_EQ(state.centreRaHours, before.centreRaHours);
    EXPECT_EQ(state.centreRaMinutes, before.centreRaMinutes);
    EXPECT_EQ(state.centreDec, before.centreDec);
    EXPECT_EQ(state.centreAlt, before.centreAlt);
}

TEST_F(ToolbarTest, WhatIsWrittenReadsBackTheSameInGeoView) {
    state.centreAlt = 12.25;
    state.centreAz = 99.5;
    state.hour = 7.0;
    state.minute = 45.0;
    state.month = 6;
    state.day = 21;
    state.year = 2024;
    writeToolbar(state, window);
    SkyState read;
    readToolbar(read, window);
    EXPECT_DOUBLE_EQ(read.centreAlt, 12.25);
    EXPECT_DOUBLE_EQ(read.centreAz, 99.5);
    EXPECT_EQ(read.hour, 7.0);
    EXPECT_EQ(read.minute, 45.0);
    EXPECT_EQ(read.month, 6);
    EXPECT_EQ(read.day, 21);
    EXPECT_EQ(read.year, 2024);
}

}  // namespace
}  // namespace astrivo
