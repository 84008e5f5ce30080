#pragma once

#include <optional>
#include <string>

#include "core/sky_state.h"
#include "platform/command_window.h"

namespace astrivo {

// Shows the sky state in the command pane of its view mode. SkyView: the
// centre's right ascension and declination as sexagesimal text and the
// rotation ("%4.0f"). GeoView: altitude and azimuth ("%6.2f"), the UT time
// ("%2d:%02d"), the date month first ("%02d/%02d/%04d") and the Julian date
// ("%10.2f"). Any other mode writes nothing. The entries written lose any
// invalid mark.
void writeToolbar(const SkyState& state, CommandWindow& window);

// What reading the command pane found.
struct ToolbarReading {
    // The accepted form of the first entry whose text was refused (say
    // "GMT: hh:mm, 00:00 to 23:59"); empty when every entry was taken.
    std::string refusal;
    // GeoView: a Julian date typed in place of the one shown, which the
    // caller applies in place of the typed time and date.
    std::optional<double> julianDate;
};

// Takes the entries of the command pane of the view mode into the sky state
// when every one reads as a valid value (entry_values.h); otherwise changes
// nothing. Each entry read is marked invalid or valid in the window.
// SkyView: the rotation, and the right ascension and declination when their
// texts differ from what writeToolbar shows for the state. GeoView:
// altitude and azimuth (an azimuth below 0.01 becomes 0.01), the time and
// the date, and the Julian date when its text differs from the one shown.
// Only the first 20 characters of an entry are read.
ToolbarReading readToolbar(SkyState& state, CommandWindow& window);

}  // namespace astrivo
