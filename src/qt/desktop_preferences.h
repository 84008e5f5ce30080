#pragma once

#include "qt/preference_file.h"
#include "ui/preference_values.h"

namespace astrivo {

// Reads the text of every preference key (preferenceKeys()) from the file
// and decodes it with readPreferenceValues: a first start, a file that is
// not used, or a value that reads as none in its range gives the defaults.
// A window geometry kept as a rectangle by earlier versions reads as its
// four numbers.
PreferenceValues loadPreferenceValues(PreferenceFile& settings);

// Writes to the file the texts of what changed between the start of the run
// and now (changedPreferenceTexts), leaving every other key as the file has
// it then, and syncs; false when the file could not be written or is not
// used.
bool savePreferenceChanges(PreferenceFile& settings, const PreferenceValues& atStart,
                           const PreferenceValues& now);

}  // namespace astrivo
