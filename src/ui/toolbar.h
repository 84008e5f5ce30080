#pragma once

#include "core/sky_state.h"
#include "platform/command_window.h"

namespace astrivo {

// Shows the sky state in the command pane of its view mode. SkyView: the
// centre's right ascension and declination as sexagesimal text and the
// rotation ("%4.0f"). GeoView: altitude and azimuth ("%6.2f"), the UT time
// ("%2d:%02d"), the date month first ("%02d/%02d/%04d") and the Julian date
// ("%10.2f"). Any other mode writes nothing.
void writeToolbar(const SkyState& state, CommandWindow& window);

// Takes the entries of the command pane of the view mode into the sky state.
// SkyView: only the rotation ("%f"). GeoView: altitude and azimuth ("%f";
// an azimuth below 0.01 becomes 0.01), the time ("%2f:%2f" into hour and
// minute) and the date ("%2f/%2f/%4f" into month, day and year, truncated).
// Each number that does not parse keeps its current value, and so does every
// number after it in the same entry. Only the first 20 characters of an
// entry are read.
void readToolbar(SkyState& state, const CommandWindow& window);

}  // namespace astrivo
