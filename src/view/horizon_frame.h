#pragma once

#include "core/sky_state.h"
#include "view/astro_engine.h"

namespace astrivo {

// GeoView frame: recomputes state.julianDate from the calendar fields, the
// zenith's right ascension and declination, the equatorial view centre from
// centreAlt and centreAz, and the rotation that puts the zenith up.
void updateHorizonFrame(SkyState& state, const AstroEngine& engine);

}  // namespace astrivo
