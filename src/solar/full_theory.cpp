// The full planetary and lunar theories through libnova.
#include "solar/full_theory.h"

#include <libnova/earth.h>
#include <libnova/jupiter.h>
#include <libnova/lunar.h>
#include <libnova/mars.h>
#include <libnova/mercury.h>
#include <libnova/neptune.h>
#include <libnova/pluto.h>
#include <libnova/saturn.h>
#include <libnova/uranus.h>
#include <libnova/venus.h>

#include <cmath>

#include "solar/body_index.h"
#include "solar/spherical_astro.h"

namespace astrivo {

namespace {

constexpr double kKilometresPerAu = 149597870.7;
constexpr double kR2d = 57.29577951308232;
constexpr double kMoonTermCut = 1.0e-7;

using HelioFunction = void (*)(double, ln_helio_posn*);

HelioFunction helioFunction(int body) {
    switch (body) {
        case kMercury:
            return ln_get_mercury_helio_coords;
        case kVenus:
            return ln_get_venus_helio_coords;
        case kEarth:
            return ln_get_earth_helio_coords;
        case kMars:
            return ln_get_mars_helio_coords;
        case kJupiter:
            return ln_get_jupiter_helio_coords;
        case kSaturn:
            return ln_get_saturn_helio_coords;
        case kUranus:
            return ln_get_uranus_helio_coords;
        case kNeptune:
            return ln_get_neptune_helio_coords;
        case kPluto:
            return ln_get_pluto_helio_coords;
        default:
            return nullptr;
    }
}

}  // namespace

EclipticPlace heliocentricPlace(int body, double ttJulianDate) {
    const HelioFunction function = helioFunction(body);
    if (function == nullptr) return EclipticPlace{};
    ln_helio_posn place{};
    function(ttJulianDate, &place);
    // Meeus' Pluto series gives its longitude as it accumulates (above 360
    // degrees from about 2080): brought into 0 to 360 like the others.
    return {360.0 * SphericalAstro::frac(place.L / 360.0), place.B, place.R};
}

EclipticPlace moonGeocentricPlace(double ttJulianDate) {
    // Terms below 1e-7 of the series' unit are left out: that moves the Moon
    // by less than 0.8" and takes a thirtieth of the time of the whole series.
    ln_rect_posn km{};
    ln_get_lunar_geo_posn(ttJulianDate, &km, kMoonTermCut);
    const double radius = std::sqrt(km.X * km.X + km.Y * km.Y + km.Z * km.Z);
    return {std::atan2(km.Y, km.X) * kR2d, std::asin(km.Z / radius) * kR2d,
            radius / kKilometresPerAu};
}

}  // namespace astrivo
