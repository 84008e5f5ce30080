#include "qt/desktop_preferences.h"

namespace astrivo {

namespace {

constexpr const char* kGroup = "Display";
constexpr const char* kChartStyleKey = "chartStyle";
constexpr const char* kGroundKey = "ground";
constexpr const char* kPreciseKey = "precisePositions";

}  // namespace

DisplayPreferences loadPreferences(PreferenceFile& settings) {
    DisplayPreferences preferences;
    settings.beginGroup(QLatin1String(kGroup));
    const QString style = settings.value(QLatin1String(kChartStyleKey)).toString();
    preferences.chartStyle =
        style == QLatin1String("classic") ? ChartStyle::Classic : ChartStyle::Modern;
    preferences.ground = settings.value(QLatin1String(kGroundKey), true).toBool();
    preferences.precisePositions = settings.value(QLatin1String(kPreciseKey), true).toBool();
    settings.endGroup();
    return preferences;
}

void savePreferences(PreferenceFile& settings, const DisplayPreferences& preferences) {
    settings.beginGroup(QLatin1String(kGroup));
    settings.setValue(QLatin1String(kChartStyleKey), preferences.chartStyle == ChartStyle::Classic
                                                         ? QStringLiteral("classic")
                                                         : QStringLiteral("modern"));
    settings.setValue(QLatin1String(kGroundKey), preferences.ground);
    settings.setValue(QLatin1String(kPreciseKey), preferences.precisePositions);
    settings.endGroup();
}

}  // namespace astrivo
