#pragma once

#include "core/display_preferences.h"
#include "qt/preference_file.h"

namespace astrivo {

// Reads the display preferences from the settings (group "Display"). A
// first start, or a value the settings cannot name, gives the desktop's
// defaults: the Modern chart style with the ground, precise positions.
DisplayPreferences loadPreferences(PreferenceFile& settings);

// Writes the display preferences to the settings (group "Display").
void savePreferences(PreferenceFile& settings, const DisplayPreferences& preferences);

}  // namespace astrivo
