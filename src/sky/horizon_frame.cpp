// The frame of the horizon view: the zenith's equatorial place from the
// horizon places of the celestial pole and the equinox, then the equatorial
// view centre and the rotation that puts the zenith up.

#include "sky/horizon_frame.h"

#include <cmath>
#include <cstdint>

#include "astrometry/apparent_frame.h"
#include "sky/map_frame.h"
#include "sky/sky_geometry.h"

namespace astrivo {

namespace {

constexpr double kDegenerateLength = 1.0e-12;

// Right ascension and declination (degrees) of the zenith for the horizon
// places of the north celestial pole (p) and of the equinox (e).
SkyPoint zenithFromPoleAndEquinox(const Vec3& p, const Vec3& e) {
    const Vec3 z{0.0, 0.0, 1.0};
    const float dec = static_cast<float>(90.0 - acosDegrees(dot(z, p)));

    // The equator's point on the meridian. At a geographic pole the celestial
    // pole is the zenith and the construction gives no direction; its limit
    // is the horizon point at azimuth 180 (north pole) or 0 (south pole).
    Vec3 m = cross(cross(p, z), p);
    if (vectorLength(m) < kDegenerateLength) m = Vec3{p.z > 0.0 ? -1.0 : 1.0, 0.0, 0.0};

    float ra = static_cast<float>(acosDegrees(dot(e, m) / (vectorLength(e) * vectorLength(m))));
    // e x m is parallel to the pole; it points away from it when the meridian
    // lies west of the equinox. (Its projection on p has the sign of its x
    // component over p.x wherever p.x is not zero, and stays defined at the
    // geographic poles.)
    if (dot(cross(e, m), p) < 0.0) ra = 360.0f - ra;
    return {ra, dec, 0.0f};
}

}  // namespace

double calendarJulianDate(const SkyState& state, const Novas& novas) {
    return novas.julianFromCalendar(
        static_cast<std::int16_t>(state.year), static_cast<std::int16_t>(state.month),
        static_cast<std::int16_t>(state.day), state.hour + state.minute / 60.0);
}

void updateHorizonFrame(SkyState& state) {
    static const Novas novas;  // holds nothing but its constant block
    state.julianDate = calendarJulianDate(state, novas);

    if (state.precisePositions) {
        // The apparent frame of date: the zenith is at the local apparent
        // sidereal time and the geodetic latitude.
        double ra, dec;
        zenithOfDate(apparentFrameOf(state), ra, dec);
        state.zenith = {static_cast<float>(ra), static_cast<float>(dec), 0.0f};
    } else {
        double poleAlt, poleAz, equinoxAlt, equinoxAz;
        equatorialToAltAz(state.latitude, state.longitude, state.julianDate, 0.0, 90.0, poleAlt,
                          poleAz);
        equatorialToAltAz(state.latitude, state.longitude, state.julianDate, 0.0, 0.0, equinoxAlt,
                          equinoxAz);
        const Vec3 p = horizonToVector(poleAlt, poleAz);
        const Vec3 e = horizonToVector(equinoxAlt, equinoxAz);
        state.zenith = zenithFromPoleAndEquinox(p, e);
    }

    const float zenithDistance = static_cast<float>(90.0 - state.centreAlt);
    const float azimuth = static_cast<float>(state.centreAz);
    const SkyPoint centre = offsetPosition(state.zenith, zenithDistance, azimuth);
    const SkyPoint higher =
        offsetPosition(state.zenith, static_cast<float>(90.0 - (state.centreAlt + 1.0)), azimuth);

    float rho = static_cast<float>(separationAndAngle(centre, higher).angle);
    if (rho >= 360.0f) rho -= 360.0f;
    state.rotation = 360.0f - rho;

    state.centreDec = centre.dec;
    state.setCentreRa(centre.ra);
}

}  // namespace astrivo
