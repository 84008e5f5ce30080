// The frame of the horizon view: the zenith's equatorial place from the
// horizon places of the celestial pole and the equinox, then the equatorial
// view centre and the rotation that puts the zenith up.

#include "view/horizon_frame.h"

#include <cmath>
#include <cstdint>

namespace astrivo {

namespace {

constexpr double kDegenerateLength = 1.0e-12;

double acosDegrees(double c) {
    if (c > 1.0) c = 1.0;
    if (c < -1.0) c = -1.0;
    return std::acos(c) * kR2d;
}

// Right ascension and declination (degrees) of the zenith for the horizon
// places of the north celestial pole (p) and of the equinox (e).
SkyPoint zenithFromPoleAndEquinox(const AstroEngine& engine, const Vec3& p, const Vec3& e) {
    const Vec3 z{0.0, 0.0, 1.0};
    const float dec = static_cast<float>(90.0 - acosDegrees(engine.dot(z, p)));

    // The equator's point on the meridian. At a geographic pole the celestial
    // pole is the zenith and the construction gives no direction; its limit
    // is the horizon point at azimuth 180 (north pole) or 0 (south pole).
    Vec3 m = engine.cross(engine.cross(p, z), p);
    if (engine.vectorLength(m) < kDegenerateLength) m = Vec3{p.z > 0.0 ? -1.0 : 1.0, 0.0, 0.0};

    float ra = static_cast<float>(
        acosDegrees(engine.dot(e, m) / (engine.vectorLength(e) * engine.vectorLength(m))));
    // e x m is parallel to the pole; it points away from it when the meridian
    // lies west of the equinox. (Its projection on p has the sign of its x
    // component over p.x wherever p.x is not zero, and stays defined at the
    // geographic poles.)
    if (engine.dot(engine.cross(e, m), p) < 0.0) ra = 360.0f - ra;
    return {ra, dec, 0.0f};
}

}  // namespace

double calendarJulianDate(const SkyState& state, const Novas& novas) {
    return novas.julianFromCalendar(
        static_cast<std::int16_t>(state.year), static_cast<std::int16_t>(state.month),
        static_cast<std::int16_t>(state.day), state.hour + state.minute / 60.0);
}

void updateHorizonFrame(SkyState& state, const AstroEngine& engine) {
    state.julianDate = calendarJulianDate(state, engine.novas());

    double poleAlt, poleAz, equinoxAlt, equinoxAz;
    engine.equatorialToAltAz(state.latitude, state.longitude, state.julianDate, 0.0, 90.0, poleAlt,
                             poleAz);
    engine.equatorialToAltAz(state.latitude, state.longitude, state.julianDate, 0.0, 0.0,
                             equinoxAlt, equinoxAz);
    const Vec3 p = engine.horizonToVector(poleAlt, poleAz);
    const Vec3 e = engine.horizonToVector(equinoxAlt, equinoxAz);
    state.zenith = zenithFromPoleAndEquinox(engine, p, e);

    const float zenithDistance = static_cast<float>(90.0 - state.centreAlt);
    const float azimuth = static_cast<float>(state.centreAz);
    const SkyPoint centre = engine.offsetPosition(state.zenith, zenithDistance, azimuth);
    const SkyPoint higher = engine.offsetPosition(
        state.zenith, static_cast<float>(90.0 - (state.centreAlt + 1.0)), azimuth);

    float rho = static_cast<float>(engine.separationAndAngle(centre, higher).angle);
    if (rho >= 360.0f) rho -= 360.0f;
    state.rotation = 360.0f - rho;

    state.centreDec = centre.dec;
    state.setCentreRa(centre.ra);
}

}  // namespace astrivo
