// The choices the desktop keeps between runs: what a first start gets with
// nothing saved, that a saved choice is taken up again, that two windows
// running at once keep each other's changes, and that a value out of its
// range in the file is not taken.

#include "qt/desktop_preferences.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <string>

#include "qt/preference_file.h"
#include "qt_application.h"

namespace astrivo {
namespace {

struct PreferenceCase {
    const char* name;
    const char* saved;  // the settings file's text; empty for a first start
    DisplayPreferences expected;
};

class DesktopPreferencesTest : public ::testing::TestWithParam<PreferenceCase> {
  protected:
    static void SetUpTestSuite() { testing::ensureQtApplication(); }
};

// A first start computes precise positions in the Modern style with the
// ground; a saved choice, precise positions off among them, is respected.
TEST_P(DesktopPreferencesTest, LoadsTheSavedChoiceOrTheFirstStartDefaults) {
    const PreferenceCase& c = GetParam();
    const QString path =
        QStringLiteral(ASTRIVO_TEST_WORKDIR "/preferences_%1.conf").arg(QLatin1String(c.name));
    QFile::remove(path);
    if (c.saved[0] != '\0') {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.saved);
    }
    PreferenceFile settings(path);
    const DisplayPreferences loaded = loadPreferenceValues(settings).display;
    EXPECT_EQ(loaded.precisePositions, c.expected.precisePositions);
    EXPECT_EQ(loaded.chartStyle, c.expected.chartStyle);
    EXPECT_EQ(loaded.ground, c.expected.ground);
    QFile::remove(path);
}

INSTANTIATE_TEST_SUITE_P(
    SavedOrNot, DesktopPreferencesTest,
    ::testing::Values(
        PreferenceCase{"firstStart", "", {ChartStyle::Modern, true, true}},
        PreferenceCase{
            "otherGroupsOnly", "[MainWindow]\nmaximised=true\n", {ChartStyle::Modern, true, true}},
        PreferenceCase{"preciseSavedOff",
                       "[Display]\nchartStyle=modern\nground=true\nprecisePositions=false\n",
                       {ChartStyle::Modern, true, false}},
        PreferenceCase{"preciseSavedOn",
                       "[Display]\nchartStyle=classic\nground=false\nprecisePositions=true\n",
                       {ChartStyle::Classic, false, true}},
        PreferenceCase{"styleSavedAlone",
                       "[Display]\nchartStyle=classic\n",
                       {ChartStyle::Classic, true, true}}),
    [](const ::testing::TestParamInfo<PreferenceCase>& info) { return info.param.name; });

// What a run saves, the next run loads, precise positions off included.
TEST(DesktopPreferencesRoundTrip, SavedChoicesComeBack) {
    const QString path = QStringLiteral(ASTRIVO_TEST_WORKDIR "/preferences_round_trip.conf");
    for (const bool precise : {false, true}) {
        QFile::remove(path);
        {
            PreferenceFile settings(path);
            PreferenceValues now;
            now.display = {ChartStyle::Classic, false, precise};
            savePreferenceChanges(settings, PreferenceValues{}, now);
        }
        PreferenceFile settings(path);
        const DisplayPreferences loaded = loadPreferenceValues(settings).display;
        EXPECT_EQ(loaded.precisePositions, precise);
        EXPECT_EQ(loaded.chartStyle, ChartStyle::Classic);
        EXPECT_FALSE(loaded.ground);
    }
    QFile::remove(path);
}

// A preferences file in a folder of the test's own.
class PreferenceFileFolder : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { testing::ensureQtApplication(); }
    void SetUp() override { ASSERT_TRUE(folder_.isValid()); }

    QString path() const { return folder_.filePath(QStringLiteral("Astrivo.conf")); }
    void write(const char* text) const {
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
    }

    QTemporaryDir folder_;
};

// Every choice a run changed comes back at the next start through the file,
// a settings file name with a comma and letters beyond ASCII included.
TEST_F(PreferenceFileFolder, EveryChoiceComesBackAtTheNextStart) {
    PreferenceValues now;
    now.display = {ChartStyle::Classic, false, false};
    now.choices = {ObserverPlace{51.4779f, -0.0015f}, ColourScheme::WhiteOnBlack,
                   TimeLapseStep{0.0f, 6.0f, 0.0f, 2.5f}, std::string("/srv/sky, Süd/winter.sky")};
    now.placement = {WindowFrame{15, 25, 640, 480}, false};
    {
        PreferenceFile settings(path());
        const PreferenceValues atStart = loadPreferenceValues(settings);
        ASSERT_EQ(atStart, PreferenceValues{});
        ASSERT_TRUE(savePreferenceChanges(settings, atStart, now));
    }
    PreferenceFile settings(path());
    EXPECT_EQ(loadPreferenceValues(settings), now);
}

// Two windows run at once: one changes the colour scheme, the other the
// place (and both leave the rest as they found it). Whichever ends last, both
// changes are kept.
TEST_F(PreferenceFileFolder, TwoWindowsKeepEachOthersChanges) {
    write("[Display]\ncolourScheme=normal\n[Location]\nlatitude=10\nlongitude=20\n");
    PreferenceFile first(path());
    PreferenceFile second(path());
    const PreferenceValues firstAtStart = loadPreferenceValues(first);
    const PreferenceValues secondAtStart = loadPreferenceValues(second);
    ASSERT_EQ(firstAtStart.choices.place, (ObserverPlace{10.0f, 20.0f}));

    PreferenceValues firstNow = firstAtStart;
    firstNow.choices.colourScheme = ColourScheme::RedOnBlack;
    PreferenceValues secondNow = secondAtStart;
    secondNow.choices.place = ObserverPlace{-33.87f, 151.21f};
    secondNow.choices.settingsFile = "/tmp/second.sky";
    ASSERT_TRUE(savePreferenceChanges(first, firstAtStart, firstNow));
    ASSERT_TRUE(savePreferenceChanges(second, secondAtStart, secondNow));

    PreferenceFile next(path());
    const PreferenceValues kept = loadPreferenceValues(next);
    EXPECT_EQ(kept.choices.colourScheme, ColourScheme::RedOnBlack);
    EXPECT_EQ(kept.choices.place, (ObserverPlace{-33.87f, 151.21f}));
    EXPECT_EQ(kept.choices.settingsFile, "/tmp/second.sky");
    // Nothing either window left as it found it was written.
    EXPECT_FALSE(kept.choices.timeLapse);
    EXPECT_FALSE(kept.placement.frame);
}

struct BadFileCase {
    const char* name;
    const char* text;
};

class BadPreferenceTest : public PreferenceFileFolder,
                          public ::testing::WithParamInterface<BadFileCase> {};

// A value out of its range, or of another kind than text, is not taken:
// the default stands in for it, and the good values beside it are taken.
TEST_P(BadPreferenceTest, ABadValueGivesTheDefault) {
    write(GetParam().text);
    PreferenceFile settings(path());
    const PreferenceValues read = loadPreferenceValues(settings);
    EXPECT_EQ(read.choices.place, std::nullopt);
    EXPECT_EQ(read.choices.timeLapse, std::nullopt);
    EXPECT_EQ(read.choices.colourScheme, ColourScheme::BlackOnWhite);
    EXPECT_EQ(read.choices.settingsFile, std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadPreferenceTest,
    ::testing::Values(BadFileCase{"LatitudeHuge",
                                  "[Location]\nlatitude=1e20\nlongitude=0\n[TimeLapse]\ndays=1e6\n"
                                  "hours=0\nminutes=1\ninterval=0\n[Files]\nsettings=view.sky\n"
                                  "[Display]\ncolourScheme=blackOnWhite\n"},
                      BadFileCase{
                          "LongitudeAList",
                          "[Location]\nlatitude=10\nlongitude=1,2\n[TimeLapse]\ndays=0\nhours=0\n"
                          "minutes=1\ninterval=3601\n[Files]\nsettings=@ByteArray(/a.sky)\n"
                          "[Display]\ncolourScheme=blackOnWhite\n"},
                      BadFileCase{"NotText",
                                  "[Location]\nlatitude=@Rect(1 2 3 4)\nlongitude=0\n[TimeLapse]\n"
                                  "days=@Invalid()\nhours=0\nminutes=1\ninterval=0\n"
                                  "[Display]\ncolourScheme=blackOnWhite\n"}),
    [](const ::testing::TestParamInfo<BadFileCase>& info) { return info.param.name; });

// A geometry kept as a rectangle by an earlier version is still taken.
TEST_F(PreferenceFileFolder, AGeometryKeptAsARectangleIsTaken) {
    write("[MainWindow]\ngeometry=@Rect(40 30 500 400)\nmaximised=false\n");
    PreferenceFile settings(path());
    const SavedPlacement placement = loadPreferenceValues(settings).placement;
    EXPECT_EQ(placement.frame, (WindowFrame{40, 30, 500, 400}));
    EXPECT_FALSE(placement.maximised);
}

}  // namespace
}  // namespace astrivo
