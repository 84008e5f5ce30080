// The display choices the desktop keeps between runs: what a first start
// gets with nothing saved, and that a saved choice is taken up again.

#include "qt/desktop_preferences.h"

#include <gtest/gtest.h>

#include <QFile>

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
    const DisplayPreferences loaded = loadPreferences(settings);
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
            savePreferences(settings, {ChartStyle::Classic, false, precise});
        }
        PreferenceFile settings(path);
        const DisplayPreferences loaded = loadPreferences(settings);
        EXPECT_EQ(loaded.precisePositions, precise);
        EXPECT_EQ(loaded.chartStyle, ChartStyle::Classic);
        EXPECT_FALSE(loaded.ground);
    }
    QFile::remove(path);
}

}  // namespace
}  // namespace astrivo
