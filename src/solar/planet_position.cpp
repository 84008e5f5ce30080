// The planet series chosen by body index.
#include <cstddef>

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
    if (body < 0 || body >= kBodyCount) return;
    const Series series = kSeries[static_cast<std::size_t>(body)];
    if (series != nullptr) (this->*series)(t, l, b, r);
}

}  // namespace astrivo
