#pragma once

#include <string>

#include "core/sky_point.h"
#include "sky/horizon_place.h"

namespace astrivo {

// The status bar's pointer readout for the place of the map `pointer` under
// the pointer: its altitude and azimuth by the map's horizon conversion,
// its right ascension and declination, and the view angle of the map shown
// (degrees), as in "Alt=12:30:00.0 Az=180:00:00.0  RA=05:30:00.00
// Dec=-10:00:00.0  ViewAngle=90.00".
std::string pointerReadoutText(const HorizonConversion& horizon, SkyPoint pointer,
                               double viewAngle);

}  // namespace astrivo
