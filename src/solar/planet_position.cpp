// The planet series chosen by body index.
#include "solar/body_index.h"
#include "solar/spherical_astro.h"

namespace astrivo {

void SphericalAstro::planetPosition(int body, double t, double& l, double& b, double& r) {
    using Series = void (SphericalAstro::*)(double, double&, double&, double&);
    // By body index; none for the Sun, the Earth and the Moon.
    static constexpr Series kSeries[kBodyCount] = {
        nullptr,
        &SphericalAstro::mercuryPosition,
        &SphericalAstro::venusPosition,
        nullptr,
        &SphericalAstro::marsPosition,
        &SphericalAstro::jupiterPosition,
        &SphericalAstro::saturnPosition,
        &SphericalAstro::uranusPosition,
        &SphericalAstro::neptunePosition,
        &SphericalAstro::plutoPosition,
        nullptr,
    };
    l = b = r = 0.0;
    if (body < 0 || body >= kBodyCount || kSeries[body] == nullptr) return;
    (this->*kSeries[body])(t, l, b, r);
}

}  // namespace astrivo
