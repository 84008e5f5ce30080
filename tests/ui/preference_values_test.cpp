// The preferences the desktop keeps between runs, as texts: what each text
// decodes to, which texts a run writes back, and that every value written
// reads back as itself.

#include "ui/preference_values.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace astrivo {
namespace {

// Every choice set away from its default.
PreferenceValues everyChoiceSet() {
    // The values are built away from the defaults: Classic style, ground and precise positions
    // off, a southern place, negative time-lapse parts, a frame with a negative x, and not
    // maximised.
    PreferenceValues values;
    values.display = {ChartStyle::Classic, false, false};
    // The settings path holds a comma, a space and a non-ASCII letter, so writing and reading must
    // keep the text whole, byte for byte.
    values.choices = {ObserverPlace{-33.8688f, 151.2093f}, ColourScheme::RedOnBlack,
                      TimeLapseStep{-2.5f, 1e-05f, 0.0f, -0.5f},
                      std::string("/home/sky, maps/Südhimmel.sky")};
    values.placement = {WindowFrame{-20, 40, 800, 600}, false};
    return values;
}

TEST(PreferenceValues, WhatARunWritesReadsBackAsItWas) {
    const PreferenceValues values = everyChoiceSet();
    // Against the defaults every choice differs, so one text is written for every key.
    const PreferenceTexts written = changedPreferenceTexts(PreferenceValues{}, values);
    EXPECT_EQ(written.size(), preferenceKeys().size());
    EXPECT_EQ(readPreferenceValues(written), values);
    // Numbers are written with '.' and enough digits to come back exact.
    EXPECT_EQ(written.at("Location/latitude"), "-33.8688011");
    EXPECT_EQ(written.at("MainWindow/geometry"), "-20 40 800 600");
}

TEST(PreferenceValues, NothingReadGivesTheFirstStartDefaults) {
    // With no texts, every optional choice stays empty and the frame is absent, yet maximised is
    // true.
    const PreferenceValues values = readPreferenceValues({});
    EXPECT_EQ(values.display.chartStyle, ChartStyle::Modern);
    EXPECT_TRUE(values.display.ground);
    EXPECT_TRUE(values.display.precisePositions);
    EXPECT_EQ(values.choices, RememberedChoices{});
    EXPECT_FALSE(values.placement.frame);
    EXPECT_TRUE(values.placement.maximised);
}

// Only the choices this run changed are written: the other window's choices
// in the file stay. A place and a time-lapse step are written whole.
TEST(PreferenceValues, OnlyWhatChangedIsWritten) {
    PreferenceValues atStart = everyChoiceSet();
    // Equal values at start and now give no texts at all.
    EXPECT_TRUE(changedPreferenceTexts(atStart, atStart).empty());

    PreferenceValues now = atStart;
    // Only the longitude changes, yet the latitude is written too, since a place is written as a
    // whole.
    now.choices.place->longitude = 2.3522f;
    // Changing only the interval writes all four TimeLapse keys; 1e-05f at nine digits prints as
    // 9.99999975e-06.
    now.choices.timeLapse->intervalSeconds = 10.0f;
    // Only maximised changes, yet the geometry is expected too, so the placement keys go out
    // together.
    now.placement.maximised = true;
    EXPECT_EQ(changedPreferenceTexts(atStart, now),
              (PreferenceTexts{{"Location/latitude", "-33.8688011"},
                               {"Location/longitude", "2.35220003"},
                               {"TimeLapse/days", "-2.5"},
                               {"TimeLapse/hours", "9.99999975e-06"},
                               {"TimeLapse/minutes", "0"},
                               {"TimeLapse/interval", "10"},
                               {"MainWindow/geometry", "-20 40 800 600"},
                               {"MainWindow/maximised", "true"}}));

    now = atStart;
    // Ground and the scheme are written alone: the chart style and the other display flags, left
    // unchanged, are not.
    now.display.ground = true;
    now.choices.colourScheme = ColourScheme::BlackOnWhite;
    EXPECT_EQ(
        changedPreferenceTexts(atStart, now),
        (PreferenceTexts{{"Display/ground", "true"}, {"Display/colourScheme", "blackOnWhite"}}));
}

struct RefusedCase {
    const char* name;
    const char* key;
    const char* text;
};

class RefusedPreferenceTest : public ::testing::TestWithParam<RefusedCase> {};

// A value out of its range, or a text that is no such value, gives the
// default, and leaves every other value as it was read.
TEST_P(RefusedPreferenceTest, ABadValueFallsBackToTheDefault) {
    const RefusedCase& c = GetParam();
    const PreferenceValues set = everyChoiceSet();
    // The test starts from a full set of written texts, so that one key at a time can be spoiled.
    PreferenceTexts texts = changedPreferenceTexts(PreferenceValues{}, set);
    ASSERT_TRUE(texts.contains(c.key));
    texts[c.key] = c.text;
    const PreferenceValues read = readPreferenceValues(texts);

    PreferenceValues expected = set;
    const std::string key = c.key;
    const PreferenceValues defaults;
    // A bad place or time-lapse key drops its whole group: a bad latitude loses the longitude too.
    if (key.starts_with("Location/")) expected.choices.place.reset();
    if (key.starts_with("TimeLapse/")) expected.choices.timeLapse.reset();
    if (key == "Display/colourScheme") expected.choices.colourScheme.reset();
    if (key == "Files/settings") expected.choices.settingsFile.reset();
    // The display flags and the chart style have no empty state, so they fall back to the defaults
    // of a default PreferenceValues.
    if (key == "Display/chartStyle") expected.display.chartStyle = defaults.display.chartStyle;
    if (key == "Display/ground") expected.display.ground = defaults.display.ground;
    if (key == "MainWindow/geometry") expected.placement.frame.reset();
    // A bad maximised text gives true, the first-start default.
    if (key == "MainWindow/maximised") expected.placement.maximised = true;
    EXPECT_EQ(read, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedPreferenceTest,
    ::testing::Values(RefusedCase{"LatitudeBeyondThePole", "Location/latitude", "90.5"},
                      RefusedCase{"LatitudeHuge", "Location/latitude", "1e20"},
                      RefusedCase{"LatitudeNotANumber", "Location/latitude", "nan"},
                      RefusedCase{"LatitudeWithUnit", "Location/latitude", "42.33N"},
                      RefusedCase{"LongitudeBeyondTheDateLine", "Location/longitude", "-180.01"},
                      RefusedCase{"LongitudeEmpty", "Location/longitude", ""},
                      RefusedCase{"DaysBeyondTheStep", "TimeLapse/days", "100001"},
                      RefusedCase{"MinutesInfinite", "TimeLapse/minutes", "inf"},
                      RefusedCase{"IntervalAboveAnHour", "TimeLapse/interval", "3600.5"},
                      RefusedCase{"SchemeUnknown", "Display/colourScheme", "purple"},
                      RefusedCase{"SchemeAsNumber", "Display/colourScheme", "2"},
                      RefusedCase{"StyleUnknown", "Display/chartStyle", "Classic"},
                      RefusedCase{"GroundNoFlag", "Display/ground", "yes"},
                      RefusedCase{"SettingsRelative", "Files/settings", "maps/view.sky"},
                      RefusedCase{"SettingsEmpty", "Files/settings", ""},
                      RefusedCase{"GeometryNegativeWidth", "MainWindow/geometry", "1 2 -300 200"},
                      RefusedCase{"GeometryThreeNumbers", "MainWindow/geometry", "10 20 300"},
                      RefusedCase{"GeometryFractions", "MainWindow/geometry", "10 20 300.5 200"},
                      RefusedCase{"GeometryFarAway", "MainWindow/geometry", "100001 0 300 200"},
                      RefusedCase{"GeometryTooLarge", "MainWindow/geometry", "0 0 300 100001"},
                      RefusedCase{"MaximisedNoFlag", "MainWindow/maximised", "1"}),
    [](const ::testing::TestParamInfo<RefusedCase>& info) { return info.param.name; });

// The settings file name is kept up to its limit, and refused above it.
TEST(PreferenceValues, ASettingsFileNameIsKeptUpToItsLimit) {
    PreferenceTexts texts;
    // A leading '/' makes the name absolute, and the 'a's fill it to exactly
    // kSettingsFileNameMaxBytes bytes; one more byte is refused.
    std::string name = "/" + std::string(kSettingsFileNameMaxBytes - 1, 'a');
    texts["Files/settings"] = name;
    EXPECT_EQ(readPreferenceValues(texts).choices.settingsFile, name);
    texts["Files/settings"] = name + "a";
    EXPECT_FALSE(readPreferenceValues(texts).choices.settingsFile);
}

// The ends of every range are taken, as the dialogs take them.
TEST(PreferenceValues, TheEndsOfEachRangeAreTaken) {
    const PreferenceValues values =
        readPreferenceValues({{"Location/latitude", "-90"},
                              {"Location/longitude", "180"},
                              {"TimeLapse/days", "-100000"},
                              {"TimeLapse/hours", "100000"},
                              {"TimeLapse/minutes", " 0,5 "},
                              {"TimeLapse/interval", "3600"},
                              {"MainWindow/geometry", "-100000 0 1 100000"}});
    EXPECT_EQ(values.choices.place, (ObserverPlace{-90.0f, 180.0f}));
    EXPECT_EQ(values.choices.timeLapse, (TimeLapseStep{-100000.0f, 100000.0f, 0.5f, 3600.0f}));
    EXPECT_EQ(values.placement.frame, (WindowFrame{-100000, 0, 1, 100000}));
}

}  // namespace
}  // namespace astrivo
