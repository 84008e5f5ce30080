#pragma once

#include "core/sky_point.h"
#include "core/sky_state.h"

namespace astrivo {

// Altitude (without refraction) and azimuth (from north through east) of a
// place of the map, degrees.
struct HorizonPlace {
    double altitude = 0.0;
    double azimuth = 0.0;
};

// How a place of the map turns into altitude and azimuth the way the map
// draws the horizon. With precise positions in GeoView the map is of date
// and its horizon is the great circle 90 degrees from the zenith of date
// that the horizon frame placed: the altitude is 90 degrees less the
// distance from that zenith and the azimuth the position angle seen from it,
// the exact inverse of the horizon frame's offsets. Otherwise the places are
// taken as true of date at the site and instant (the series conversion).
struct HorizonConversion {
    bool fromZenith = false;
    SkyPoint zenith{0.0f, 0.0f, 0.0f};  // on the map, when fromZenith
    double latitude = 0.0;
    double longitude = 0.0;
    double julianDate = 0.0;  // UT
};

// The conversion of a sky state whose horizon frame is up to date.
HorizonConversion horizonConversionOf(const SkyState& state);

// Altitude and azimuth of a place of the map.
HorizonPlace horizonPlace(const HorizonConversion& conversion, SkyPoint mapPlace);
// The same for a right ascension and declination held as doubles (a body's
// place): the series take them whole; from the zenith they are the map's
// single-precision place, where the map draws it.
HorizonPlace horizonPlace(const HorizonConversion& conversion, double ra, double dec);

}  // namespace astrivo
