// The planet series chosen by body index.
#include "solar/body_index.h"
#include "solar/spherical_astro.h"

namespace astrivo {

void SphericalAstro::planetPosition(int body, double t, double& l, double& b, double& r) {
    l = b = r = 0.0;
    switch (body) {
        case kMercury:
            mercuryPosition(t, l, b, r);
            break;
        case kVenus:
            venusPosition(t, l, b, r);
            break;
        case kMars:
            marsPosition(t, l, b, r);
            break;
        case kJupiter:
            jupiterPosition(t, l, b, r);
            break;
        case kSaturn:
            saturnPosition(t, l, b, r);
            break;
        case kUranus:
            uranusPosition(t, l, b, r);
            break;
        case kNeptune:
            neptunePosition(t, l, b, r);
            break;
        case kPluto:
            plutoPosition(t, l, b, r);
            break;
        default:
            break;  // the Sun, the Earth, the Moon
    }
}

}  // namespace astrivo
