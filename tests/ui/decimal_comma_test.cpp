// Toolbar, dialogs and entries write and read '.' in a decimal-comma locale.

#include <gtest/gtest.h>

#include "core/command_ids.h"
#include "headless/headless_command_window.h"
#include "headless/headless_dialog_host.h"
#include "support/decimal_comma_locale.h"
#include "ui/entry_scanner.h"
#include "ui/location_dialog.h"
#include "ui/printf_text.h"
#include "ui/time_lapse_dialog.h"
#include "ui/toolbar.h"
#include "ui/window_tables.h"

namespace astrivo {
namespace {

class DecimalCommaUi : public testing::DecimalCommaLocaleTest {
  protected:
    // Built from the sky window's layout, so the toolbar entries named by the cmd ids exist and
    // can be read and typed into.
    HeadlessCommandWindow window{skyWindowLayout(), "None"};
    HeadlessDialogHost host;
    SkyState state;
};

TEST_F(DecimalCommaUi, PrintedTextsUseAPoint) {
    // Worked widths: 42.33 as %7.4f is "42.3300" (seven characters), -83.0492 as %6.2f rounds to
    // "-83.05", and 2451583.8791 as %10.2f fills all ten as "2451583.88"; a comma in any of them
    // would mean the locale leaked into printText.
    EXPECT_EQ(printText("%7.4f|%6.2f|%10.2f", 42.33, -83.0492, 2451583.8791),
              "42.3300|-83.05|2451583.88");
}

TEST_F(DecimalCommaUi, GeoViewToolbarShowsPointsAndReadsBackWhatItShows) {
    state.centreAlt = 45.25;
    state.centreAz = 180.75;
    state.julianDate = 2451583.8791;
    writeToolbar(state, window);
    // The altitude gets a leading space while the azimuth fills the entry, so both appear to share
    // a six-character width; the Julian date keeps two decimals, .8791 rounding to .88.
    EXPECT_EQ(window.readText(cmd::AltitudeEntry), " 45.25");
    EXPECT_EQ(window.readText(cmd::AzimuthEntry), "180.75");
    EXPECT_EQ(window.readText(cmd::JulianEntry), "2451583.88");

    // Plot and Zoom In read the toolbar before plotting: the fractions stay.
    SkyState read = state;
    // Zeroing the copy first means the values checked below can only have come from reading the
    // toolbar text back.
    read.centreAlt = 0.0;
    read.centreAz = 0.0;
    readToolbar(read, window);
    EXPECT_DOUBLE_EQ(read.centreAlt, 45.25);
    EXPECT_DOUBLE_EQ(read.centreAz, 180.75);
}

TEST_F(DecimalCommaUi, SkyViewToolbarShowsSexagesimalSecondsWithAPoint) {
    state.viewMode = ViewMode::Sky;
    state.centreRaHours = 13.0f;
    state.centreRaMinutes = 0.0f;
    state.centreDec = -16.7161f;
    writeToolbar(state, window);
    // Worked conversion: -16.7161 degrees is 16 degrees and 0.7161 × 60 = 42.966 minutes, whose
    // 0.966 × 60 = 57.96 seconds rounds to 58.0; both seconds fields must keep their point.
    EXPECT_EQ(window.readText(cmd::RaEntry), "13:00:0.00");
    EXPECT_EQ(window.readText(cmd::DecEntry), "-16:42:58.0");
}

TEST_F(DecimalCommaUi, LocationDialogOkWithNothingChangedKeepsThePlace) {
    LocationDialog dialog(host, "None");
    // OK with nothing typed, so whatever the dialog wrote into its own entries is what it parses
    // back.
    host.scriptModalAnswer({cmd::OkButton, {}});
    EXPECT_TRUE(dialog.edit(42.33f, -83.0492f));
    HeadlessDialog* shown = host.dialogWithControl(LocationDialog::kLatitudeId);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->readText(LocationDialog::kLatitudeId), "42.3300");
    EXPECT_EQ(shown->readText(LocationDialog::kLongitudeId), "-83.0492");
    EXPECT_FLOAT_EQ(dialog.latitude(), 42.33f);
    EXPECT_FLOAT_EQ(dialog.longitude(), -83.0492f);
}

TEST_F(DecimalCommaUi, TimeLapseDialogReadsAPointAndACommaAlike) {
    TimeLapseDialog dialog(host, "None");
    host.scriptModalAnswer(
        {cmd::OkButton,
         {{TimeLapseDialog::kHoursId, "1.5"}, {TimeLapseDialog::kSecondsId, "2,9"}}});
    EXPECT_TRUE(dialog.edit());
    EXPECT_FLOAT_EQ(dialog.stepHours(), 1.5f);
    EXPECT_FLOAT_EQ(dialog.intervalSeconds(), 2.9f);
}

TEST_F(DecimalCommaUi, EntryScannerTakesAPointOrACommaAsDecimalPoint) {
    float withPoint = 0.0f;
    EXPECT_TRUE(EntryScanner("12.5").number(withPoint));
    EXPECT_FLOAT_EQ(withPoint, 12.5f);

    EntryScanner comma("12,5");
    float withComma = 0.0f;
    EXPECT_TRUE(comma.number(withComma));
    EXPECT_FLOAT_EQ(withComma, 12.5f);
    // atEnd shows the comma was consumed as part of the number, not left behind as trailing text
    // that could refuse the entry.
    EXPECT_TRUE(comma.atEnd());
}

TEST_F(DecimalCommaUi, LocationDialogReadsADecimalComma) {
    LocationDialog dialog(host, "None");
    host.scriptModalAnswer(
        {cmd::OkButton,
         {{LocationDialog::kLatitudeId, "51,48"}, {LocationDialog::kLongitudeId, "-0,1275"}}});
    EXPECT_TRUE(dialog.edit(42.33f, -83.0492f));
    EXPECT_FLOAT_EQ(dialog.latitude(), 51.48f);
    EXPECT_FLOAT_EQ(dialog.longitude(), -0.1275f);
}

TEST_F(DecimalCommaUi, GeoViewToolbarReadsADecimalComma) {
    state.viewMode = ViewMode::Geo;
    writeToolbar(state, window);
    window.type(cmd::AltitudeEntry, "12,5");
    window.type(cmd::AzimuthEntry, "270,25");
    // An empty refusal means readToolbar accepted both entries.
    EXPECT_EQ(readToolbar(state, window).refusal, "");
    EXPECT_DOUBLE_EQ(state.centreAlt, 12.5);
    EXPECT_DOUBLE_EQ(state.centreAz, 270.25);
}

}  // namespace
}  // namespace astrivo
