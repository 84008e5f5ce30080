/*
 * Each test drives writeToolbar and readToolbar against a HeadlessCommandWindow built from
 * skyWindowLayout(). writeToolbar formats a SkyState into the entries of the pane picked by its
 * viewMode, and readToolbar parses what is typed back into that state. readToolbar returns a
 * ToolbarReading: the form of the first refused entry, or an empty text, plus a typed Julian date,
 * which is handed to the caller and not stored. Most tests call writeToolbar first, as the
 * start-up sequence does, then type, then read. A refused entry stays marked invalid until the
 * program writes it again.
 */
#include "ui/toolbar.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "core/command_ids.h"
#include "headless/headless_command_window.h"
#include "ui/window_tables.h"

namespace astrivo {
namespace {

class ToolbarTest : public ::testing::Test {
  protected:
    // Each test gets a fresh window and a default SkyState; the tests that set no mode show it
    // fills the GeoView pane, with altitude 45 and Julian date 0.
    HeadlessCommandWindow window{skyWindowLayout(), "None"};
    SkyState state;
};

TEST_F(ToolbarTest, GeoViewShowsTheStateWithItsFormats) {
    state.centreAlt = 45.0;
    state.centreAz = 180.0;
    state.hour = 9.0;
    // 5.999 is shown as 05, not 06, so the minute is cut and not rounded.
    state.minute = 5.999;
    state.month = 2;
    state.day = 9;
    state.year = 2000;
    // Two decimals are shown, so 2451583.8791 becomes 2451583.88.
    state.julianDate = 2451583.8791;
    writeToolbar(state, window);
    // The altitude field is six wide with two decimals, so 45 gets one leading blank.
    EXPECT_EQ(window.readText(cmd::AltitudeEntry), " 45.00");
    EXPECT_EQ(window.readText(cmd::AzimuthEntry), "180.00");
    EXPECT_EQ(window.readText(cmd::GmtEntry), " 9:05");  // minute truncated, hour blank-padded
    EXPECT_EQ(window.readText(cmd::DateEntry), "02/09/2000");
    EXPECT_EQ(window.readText(cmd::JulianEntry), "2451583.88");
    // The SkyView pane keeps its placeholders.
    EXPECT_EQ(window.readText(cmd::RaEntry), "-000 00 00.00");
}

TEST_F(ToolbarTest, AzimuthAtOrBelowTheFloorShowsAsZero) {
    // Both 0.0 and 0.01 must show as "  0.00", which is the floor that readToolbar stores when it
    // reads a typed "0".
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
    // The default Julian date 0 is right-aligned in ten characters: six blanks, then "0.00".
    writeToolbar(state, window);
    EXPECT_EQ(window.readText(cmd::JulianEntry), "      0.00");
}

TEST_F(ToolbarTest, SkyViewShowsSexagesimalCentreAndRotation) {
    state.viewMode = ViewMode::Sky;
    state.centreRaHours = 13.0f;
    state.centreRaMinutes = 0.0f;
    // The declination is -16.7161 degrees. Its 0.7161 degrees are 42.966 arc minutes, so 42
    // minutes, and the 0.966 minutes left are 57.96 seconds, shown as 58.0.
    state.centreDec = -16.7161f;
    // The rotation is shown as a whole number four wide, so 30.4 gives "  30".
    state.rotation = 30.4f;
    writeToolbar(state, window);
    EXPECT_EQ(window.readText(cmd::RaEntry), "13:00:0.00");
    EXPECT_EQ(window.readText(cmd::DecEntry), "-16:42:58.0");
    EXPECT_EQ(window.readText(cmd::RotationEntry), "  30");
    // The GeoView pane keeps its placeholders.
    EXPECT_EQ(window.readText(cmd::GmtEntry), "12:00");
}

TEST_F(ToolbarTest, AnotherViewModeWritesNothing) {
    // This mode value is neither Geo nor Sky, so both panes keep the placeholders from their
    // tables.
    state.viewMode = static_cast<ViewMode>(7);
    writeToolbar(state, window);
    EXPECT_EQ(window.readText(cmd::AltitudeEntry), "0.00");
    EXPECT_EQ(window.readText(cmd::RotationEntry), "00");
}

TEST_F(ToolbarTest, GeoViewReadsPlaceTimeAndDate) {
    writeToolbar(state, window);
    window.type(cmd::AltitudeEntry, " 30.5");
    window.type(cmd::AzimuthEntry, "270");
    window.type(cmd::GmtEntry, "14:05");
    window.type(cmd::DateEntry, "12/31/1999");
    const double julianBefore = state.julianDate;
    // The Julian entry still holds the text that writeToolbar put there, so it is not handed back.
    const ToolbarReading reading = readToolbar(state, window);
    EXPECT_EQ(reading.refusal, "");
    EXPECT_FALSE(reading.julianDate);  // the Julian date shown is not read back
    EXPECT_DOUBLE_EQ(state.centreAlt, 30.5);
    EXPECT_DOUBLE_EQ(state.centreAz, 270.0);
    EXPECT_EQ(state.hour, 14.0);
    EXPECT_EQ(state.minute, 5.0);
    EXPECT_EQ(state.month, 12);
    EXPECT_EQ(state.day, 31);
    EXPECT_EQ(state.julianDate, julianBefore);
}

TEST_F(ToolbarTest, GeoViewGivesATypedJulianDateToTheCaller) {
    writeToolbar(state, window);
    // The value is only returned in reading.julianDate; state.julianDate is checked below to stay
    // as it was.
    window.type(cmd::JulianEntry, "2451545,25");  // a decimal comma
    const double julianBefore = state.julianDate;
    const ToolbarReading reading = readToolbar(state, window);
    EXPECT_EQ(reading.refusal, "");
    ASSERT_TRUE(reading.julianDate);
    EXPECT_DOUBLE_EQ(*reading.julianDate, 2451545.25);
    EXPECT_EQ(state.julianDate, julianBefore);
}

// One bad entry in a pane of good ones: its form, its mark, and nothing taken.
struct RefusedEntryCase {
    const char* name;
    ViewMode mode;
    int id;
    const char* text;
    const char* refusal;
};

class ToolbarRefusal : public ::testing::TestWithParam<RefusedEntryCase> {};

TEST_P(ToolbarRefusal, MarksTheEntryKeepsItsTextAndTakesNothing) {
    const RefusedEntryCase& c = GetParam();
    // A window and state are built here, not in a fixture, so each case starts from a fresh pane
    // for its own mode.
    HeadlessCommandWindow window{skyWindowLayout(), "None"};
    SkyState state;
    state.viewMode = c.mode;
    writeToolbar(state, window);
    // Good texts in every other entry, so that only `c.id` is refused.
    for (auto [id, text] : {std::pair{cmd::AltitudeEntry, "30"},
                            {cmd::AzimuthEntry, "90"},
                            {cmd::GmtEntry, "10:00"},
                            {cmd::DateEntry, "01/02/2003"},
                            {cmd::RotationEntry, "15"}}) {
        if (id != c.id) window.type(id, text);
    }
    // The bad text is typed last, so it overrides any good text for the same id.
    window.type(c.id, c.text);
    const SkyState before = state;
    const ToolbarReading reading = readToolbar(state, window);
    EXPECT_EQ(reading.refusal, c.refusal);
    EXPECT_FALSE(reading.julianDate);
    // Only the spoiled entry is marked; every other entry, even one in the hidden pane, must stay
    // unmarked.
    EXPECT_TRUE(window.isFieldInvalid(c.id));
    for (int other : {cmd::AltitudeEntry, cmd::AzimuthEntry, cmd::GmtEntry, cmd::DateEntry,
                      cmd::JulianEntry, cmd::RotationEntry, cmd::RaEntry, cmd::DecEntry}) {
        if (other != c.id) {
            EXPECT_FALSE(window.isFieldInvalid(other)) << other;
        }
    }
    // The refused text is left as the user typed it, so it can be corrected in place.
    EXPECT_EQ(window.readText(c.id), c.text);
    // No field is taken, even from the good entries, so a refusal leaves the whole state
    // untouched.
    EXPECT_EQ(state.centreAlt, before.centreAlt);
    EXPECT_EQ(state.hour, before.hour);
    EXPECT_EQ(state.year, before.year);
    EXPECT_EQ(state.rotation, before.rotation);
    EXPECT_EQ(state.centreDec, before.centreDec);
    EXPECT_EQ(state.centreRaDegrees(), before.centreRaDegrees());

    // Rewritten by the program, the entry loses its mark.
    writeToolbar(state, window);
    EXPECT_FALSE(window.isFieldInvalid(c.id));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Entries, ToolbarRefusal, ::testing::Values(
    RefusedEntryCase{"GmtOutOfRange", ViewMode::Geo, cmd::GmtEntry, "25:99", "GMT: hh:mm, 00:00 to 23:59"},
    RefusedEntryCase{"GmtWithoutColon", ViewMode::Geo, cmd::GmtEntry, "1230", "GMT: hh:mm, 00:00 to 23:59"},
    RefusedEntryCase{"DateOutOfRange", ViewMode::Geo, cmd::DateEntry, "13/45/2026", "Date: mm/dd/yyyy, years -4712 to 9999"},
    RefusedEntryCase{"DateBadPart", ViewMode::Geo, cmd::DateEntry, "3.7/x/2020", "Date: mm/dd/yyyy, years -4712 to 9999"},
    RefusedEntryCase{"YearBeyondSixteenBits", ViewMode::Geo, cmd::DateEntry, "01/01/1e9", "Date: mm/dd/yyyy, years -4712 to 9999"},
    RefusedEntryCase{"AltitudeLetters", ViewMode::Geo, cmd::AltitudeEntry, "abc", "Alt: degrees, -90 to 90"},
    RefusedEntryCase{"AltitudeAboveTheZenith", ViewMode::Geo, cmd::AltitudeEntry, "91", "Alt: degrees, -90 to 90"},
    RefusedEntryCase{"AzimuthTrailingLetters", ViewMode::Geo, cmd::AzimuthEntry, "12abc", "Az: degrees, 0 to 360"},
    RefusedEntryCase{"JulianLetters", ViewMode::Geo, cmd::JulianEntry, "J2000", "Julian: a Julian date, years -4712 to 9999"},
    RefusedEntryCase{"RotationEmpty", ViewMode::Sky, cmd::RotationEntry, "", "Rot: degrees, -360 to 360"},
    RefusedEntryCase{"RaBeyond24Hours", ViewMode::Sky, cmd::RaEntry, "24:00:00", "RA: hh:mm:ss.ss, 0 to 24 hours"},
    RefusedEntryCase{"DecBeyondThePole", ViewMode::Sky, cmd::DecEntry, "-91:00:00", "Dec: dd:mm:ss.s, -90 to 90 degrees"}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST_F(ToolbarTest, TheFirstRefusedEntryIsNamedAndEveryRefusedOneMarked) {
    // GMT and the date are both bad; the refusal names GMT because it comes first in the pane, yet
    // both entries are marked.
    writeToolbar(state, window);
    window.type(cmd::AltitudeEntry, "45");
    window.type(cmd::AzimuthEntry, "180");
    window.type(cmd::GmtEntry, "25:99");
    window.type(cmd::DateEntry, "13/45/2026");
    const ToolbarReading reading = readToolbar(state, window);
    EXPECT_EQ(reading.refusal, "GMT: hh:mm, 00:00 to 23:59");
    EXPECT_TRUE(window.isFieldInvalid(cmd::GmtEntry));
    EXPECT_TRUE(window.isFieldInvalid(cmd::DateEntry));
    EXPECT_FALSE(window.isFieldInvalid(cmd::AltitudeEntry));

    // A typed correction clears the marks on the next read, without writeToolbar, and 29 February
    // is taken because 2024 is a leap year.
    window.type(cmd::GmtEntry, "23:59");
    window.type(cmd::DateEntry, "02/29/2024");
    EXPECT_EQ(readToolbar(state, window).refusal, "");
    EXPECT_FALSE(window.isFieldInvalid(cmd::GmtEntry));
    EXPECT_FALSE(window.isFieldInvalid(cmd::DateEntry));
    EXPECT_EQ(state.hour, 23.0);
    EXPECT_EQ(state.minute, 59.0);
    EXPECT_EQ(state.day, 29);
}

TEST_F(ToolbarTest, AzimuthBelowTheFloorIsStoredAsTheFloor) {
    writeToolbar(state, window);  // as the start-up sequence fills the pane
    window.type(cmd::AzimuthEntry, "0");
    // The typed 0 is below the azimuth floor, so 0.01 is stored, the same value that writes as "
    // 0.00".
    readToolbar(state, window);
    EXPECT_DOUBLE_EQ(state.centreAz, 0.01);
}

TEST_F(ToolbarTest, UnparsableEntriesKeepTheirValues) {
    // No writeToolbar runs first here: "abc" goes into each entry, and every value must survive
    // the read.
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
    // The 20 blanks fill the part that is read, so the "12" is never seen and the altitude stays
    // at its default of 45.
    window.type(cmd::AltitudeEntry, std::string(20, ' ') + "12");
    readToolbar(state, window);
    EXPECT_EQ(state.centreAlt, 45.0);
}

TEST_F(ToolbarTest, SkyViewReadsTheRotationAndATypedCentre) {
    state.viewMode = ViewMode::Sky;
    window.type(cmd::RotationEntry, "-12.5");
    // The seconds are folded into the stored minutes: 35 + 17.3 / 60, about 35.288.
    window.type(cmd::RaEntry, "5:35:17.3");
    // Blanks also separate the declination's parts, and the minus sign applies to all of them: -(5
    // + 23/60 + 28/3600).
    window.type(cmd::DecEntry, "-5 23 28");
    // The altitude entry is not in the SkyView pane, so the text typed here is ignored.
    window.type(cmd::AltitudeEntry, "10");
    const SkyState before = state;
    EXPECT_EQ(readToolbar(state, window).refusal, "");
    EXPECT_EQ(state.rotation, -12.5f);
    EXPECT_EQ(state.centreRaHours, 5.0f);
    EXPECT_NEAR(state.centreRaMinutes, 35.0f + 17.3f / 60.0f, 1e-4);
    EXPECT_NEAR(state.centreDec, -(5.0 + 23.0 / 60.0 + 28.0 / 3600.0), 1e-6);
    EXPECT_EQ(state.centreAlt, before.centreAlt);
}

TEST_F(ToolbarTest, SkyViewLeavesAShownCentreAsItIs) {
    // The text shown rounds the centre; read back, it would move the view.
    state.viewMode = ViewMode::Sky;
    // The centre is set in degrees; setCentreRa splits it into the hours and minutes that are
    // compared below.
    state.setCentreRa(83.81912f);
    state.centreDec = -5.390123f;
    writeToolbar(state, window);
    const SkyState before = state;
    EXPECT_EQ(readToolbar(state, window).refusal, "");
    EXPECT_EQ(state.centreRaHours, before.centreRaHours);
    EXPECT_EQ(state.centreRaMinutes, before.centreRaMinutes);
    EXPECT_EQ(state.centreDec, before.centreDec);
}

// These values are exact at the two decimals and whole minutes shown, so a write followed by a
// read into a fresh state must return each one unchanged.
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
