/*
 * Turns places of the map into altitude and azimuth the way the map draws its horizon.
 * horizonConversionOf copies from a sky state the few fields needed, so that state must already
 * hold the zenith and Julian date of its plot. Both horizonPlace overloads then take one of two
 * paths from that copy: the inverse of the zenith offsets, or the series conversion at the site
 * and instant.
 */
#include "sky/horizon_place.h"

#include "sky/sky_geometry.h"

namespace astrivo {

namespace {
constexpr double kZenithAltitude = 90.0;
}  // namespace

HorizonConversion horizonConversionOf(const SkyState& state) {
    HorizonConversion conversion;
    conversion.fromZenith = state.precisePositions && state.viewMode == ViewMode::Geo;
    conversion.zenith = state.zenith;
    conversion.latitude = state.latitude;
    conversion.longitude = state.longitude;
    conversion.julianDate = state.julianDate;
    return conversion;
}

HorizonPlace horizonPlace(const HorizonConversion& c, SkyPoint mapPlace) {
    return horizonPlace(c, mapPlace.ra, mapPlace.dec);
}

HorizonPlace horizonPlace(const HorizonConversion& c, double ra, double dec) {
    HorizonPlace place;
    if (c.fromZenith) {
        // updateHorizonFrame places (alt, az) at offsetPosition(zenith,
        // 90 - alt, az): the distance and position angle from the zenith
        // give them back.
        const SkyPoint p{static_cast<float>(ra), static_cast<float>(dec), 0.0f};
        const SkyOffset offset = separationAndAngle(c.zenith, p);
        // A place 30 degrees from the zenith gives altitude 60; one 100 degrees away gives -10,
        // below the horizon.
        place.altitude = kZenithAltitude - offset.distance;
        place.azimuth = offset.angle;
    } else {
        equatorialToAltAz(c.latitude, c.longitude, c.julianDate, ra, dec, place.altitude,
                          place.azimuth);
    }
    return place;
}

}  // namespace astrivo
