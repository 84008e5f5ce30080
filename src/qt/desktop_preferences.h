#pragma once

#include <QSettings>

#include "core/display_preferences.h"

namespace astrivo {

// Reads the display preferences from the settings (group "Display"). A
// first start, or a value the settings cannot name, gives the desktop's
// defaults: the Modern chart style with the ground, precise positions.
DisplayPreferences loadPreferences(QSettings& settings);

// Writes the display preferences to the settings (group "Display").
void savePreferences(QSettings& settings, const DisplayPreferences& preferences);

}  // namespace astrivo
