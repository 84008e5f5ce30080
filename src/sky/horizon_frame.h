#pragma once

#include "astrometry/novas.h"
#include "core/sky_state.h"

namespace astrivo {

// The Julian date of the calendar fields, the instant of every GeoView plot.
double calendarJulianDate(const SkyState& state, const Novas& novas);

// GeoView frame: recomputes state.julianDate from the calendar fields, the
// zenith's right ascension and declination, the equatorial view centre from
// centreAlt and centreAz, and the rotation that puts the zenith up.
void updateHorizonFrame(SkyState& state);

}  // namespace astrivo
