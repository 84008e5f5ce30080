// The low-precision lunar series of Montenbruck & Pfleger, "Astronomy on the
// Personal Computer" (MINI_MOON): fourteen terms in longitude, eight in
// latitude, rotated to the equator by a fixed obliquity. Good to a few
// arcminutes.
#include <cmath>

#include "solar/solar_constants.h"
#include "solar/spherical_astro.h"

namespace astrivo {

void SphericalAstro::moonPosition(double t, double& raHours, double& decDeg) {
    // Mean elements: longitude (revolutions), anomalies, elongation and
    // argument of latitude (radians).
    const double l0 = frac(0.606433 + 1336.855225 * t);
    const double l = kTwoPi * frac(0.374897 + 1325.552410 * t);
    const double ls = kTwoPi * frac(0.993133 + 99.997361 * t);
    const double d = kTwoPi * frac(0.827361 + 1236.853086 * t);
    const double f = kTwoPi * frac(0.259086 + 1342.227825 * t);

    // Perturbations in longitude and latitude, arcseconds.
    const double dl =
        22640.0 * std::sin(l) - 4586.0 * std::sin(l - 2.0 * d) + 2370.0 * std::sin(2.0 * d) +
        769.0 * std::sin(2.0 * l) - 668.0 * std::sin(ls) - 412.0 * std::sin(2.0 * f) -
        212.0 * std::sin(2.0 * l - 2.0 * d) - 206.0 * std::sin(l + ls - 2.0 * d) +
        192.0 * std::sin(l + 2.0 * d) - 165.0 * std::sin(ls - 2.0 * d) - 125.0 * std::sin(d) -
        110.0 * std::sin(l + ls) + 148.0 * std::sin(l - ls) - 55.0 * std::sin(2.0 * f - 2.0 * d);
    const double s =
        f + (dl + 412.0 * std::sin(2.0 * f) + 541.0 * std::sin(ls)) / kArcsecondsPerRadian;
    const double h = f - 2.0 * d;
    const double n = -526.0 * std::sin(h) + 44.0 * std::sin(l + h) - 31.0 * std::sin(-l + h) -
                     23.0 * std::sin(ls + h) + 11.0 * std::sin(-ls + h) -
                     25.0 * std::sin(-2.0 * l + f) + 21.0 * std::sin(-l + f);

    const double lambda = kTwoPi * frac(l0 + dl / 1296000.0);
    const double beta = (18520.0 * std::sin(s) + n) / kArcsecondsPerRadian;

    fixedObliquityEquatorial(lambda, beta, raHours, decDeg);
}

void SphericalAstro::fixedObliquityEquatorial(double lambda, double beta, double& raHours,
                                              double& decDeg) {
    // Equatorial unit vector with the obliquity fixed at its J2000 value.
    const double cb = std::cos(beta);
    const double x = cb * std::cos(lambda);
    const double v = cb * std::sin(lambda);
    const double w = std::sin(beta);
    const double y = 0.91748 * v - 0.39778 * w;
    const double z = 0.39778 * v + 0.91748 * w;
    const double rho = std::sqrt(1.0 - z * z);

    decDeg = (360.0 / kTwoPi) * std::atan(z / rho);

    // Half-angle form 2 atan(y / (x + rho)), continuous through 0 hours. The
    // rounded cosine and sine of the obliquity are not of unit length, so rho
    // exceeds the length r of (x, y) by up to a part in a million. Near 12
    // hours x + r tends to zero, and that excess in the denominator would
    // swing the result through 0 hours; so it is scaled by
    // (x + r) / (x + r + kFade r): kept whole away from 12 hours (the result
    // moves by less than 0.001 arcsecond more than 10 degrees from there) and
    // fading out near it, where the form turns into the direction of (x, y).
    constexpr double kFade = 1e-4;
    const double r = std::hypot(x, y);
    const double xr = x + r;
    const double half = xr + (rho - r) * xr / (xr + kFade * r);
    raHours = half > 0.0 ? (48.0 / kTwoPi) * std::atan(y / half) : 12.0;
    if (raHours < 0.0) raHours += 24.0;
    if (raHours >= 24.0) raHours = 0.0;
}

}  // namespace astrivo
