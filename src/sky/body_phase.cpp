// The phase of the Moon and the planets (Meeus, Astronomical Algorithms,
// 2nd ed., ch. 41 and 48).
#include "sky/body_phase.h"

#include <cmath>

#include "solar/body_index.h"

namespace astrivo {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kRadians = kPi / 180.0;

double degrees(double radians) {
    return radians / kRadians;
}

// The phase angle (radians) of a planet from the triangle Sun - planet -
// Earth: heliocentric radius r, distance from the Earth delta and the
// Earth's distance from the Sun R (Meeus 41.1).
double triangleAngle(double r, double delta, double sunDistance) {
    const double c = (r * r + delta * delta - sunDistance * sunDistance) / (2.0 * r * delta);
    return std::acos(std::fmax(-1.0, std::fmin(1.0, c)));
}

// The phase angle (radians) from the elongation psi of the body from the
// Sun, its distance delta and the Sun's distance R (Meeus 48.2 and 48.3).
double elongationAngle(double cosPsi, double sinPsi, double delta, double sunDistance) {
    return std::atan2(sunDistance * sinPsi, delta - sunDistance * cosPsi);
}

}  // namespace

BodyPhase bodyPhase(int body, const BodyRecord& record, const BodyRecord& sun) {
    BodyPhase phase;
    if (body == kSun) return phase;
    const double a = record.ra * kRadians, d = record.dec * kRadians;
    const double a0 = sun.ra * kRadians, d0 = sun.dec * kRadians;
    const double cosPsi =
        std::sin(d0) * std::sin(d) + std::cos(d0) * std::cos(d) * std::cos(a0 - a);
    // The position angle of the Sun seen from the body (Meeus 48.5); its
    // numerator and denominator give the elongation's sine too.
    const double y = std::cos(d0) * std::sin(a0 - a);
    const double x = std::sin(d0) * std::cos(d) - std::cos(d0) * std::sin(d) * std::cos(a0 - a);
    const double sinPsi = std::hypot(x, y);
    const bool byTriangle = record.helioRadius > 0.0 && record.distance > 0.0;
    const double angle = byTriangle
                             ? triangleAngle(record.helioRadius, record.distance, sun.distance)
                             : elongationAngle(cosPsi, sinPsi, record.distance, sun.distance);
    phase.phaseAngle = degrees(angle);
    phase.illuminatedFraction = (1.0 + std::cos(angle)) / 2.0;
    double limb = degrees(std::atan2(y, x));
    if (limb < 0.0) limb += 360.0;
    if (limb >= 360.0) limb -= 360.0;
    phase.brightLimbAngle = limb;
    return phase;
}

}  // namespace astrivo
