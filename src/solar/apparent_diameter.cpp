#include "solar/apparent_diameter.h"

#include <array>
#include <cmath>

#include "solar/body_index.h"

namespace astrivo {

namespace {

constexpr double kKilometresPerAu = 149597870.7;  // IAU 2012 Resolution B2
constexpr double kDegreesPerRadian = 57.29577951308232;

// Equatorial radii in kilometres, by body index. The Sun: the nominal solar
// radius of IAU 2015 Resolution B3. The planets, Pluto and the Moon: the
// report of the IAU Working Group on Cartographic Coordinates and Rotational
// Elements 2015 (Archinal et al., Celest. Mech. Dyn. Astron. 130:22, 2018),
// whose Moon and Pluto are spheres of their mean radius. The Earth, the
// standpoint, has no disc.
constexpr std::array<double, kBodyCount> kEquatorialRadiusKm{
    695700.0,  // Sun
    2440.53,   // Mercury
    6051.8,    // Venus
    0.0,       // Earth
    3396.19,   // Mars
    71492.0,   // Jupiter
    60268.0,   // Saturn
    25559.0,   // Uranus
    24764.0,   // Neptune
    1188.3,    // Pluto
    1737.4,    // Moon
};

}  // namespace

double apparentDiameter(int body, double distanceAu) {
    if (body < 0 || body >= kBodyCount) return 0.0;
    const double ratio = kEquatorialRadiusKm[body] / (distanceAu * kKilometresPerAu);
    if (!(ratio > 0.0 && ratio < 1.0)) return 0.0;
    return 2.0 * std::asin(ratio) * kDegreesPerRadian;
}

}  // namespace astrivo
