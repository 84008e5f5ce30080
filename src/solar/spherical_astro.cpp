// Degree trigonometry, coordinate conversions, obliquity, ecliptic precession
// and a short nutation, after Montenbruck & Pfleger, "Astronomy on the
// Personal Computer" (IAU 1976 obliquity and precession angles).
#include "solar/spherical_astro.h"

#include <cmath>

#include "solar/solar_constants.h"

namespace astrivo {

double SphericalAstro::sinDeg(double x) {
    return std::sin(x * kRadiansPerDegree);
}

double SphericalAstro::cosDeg(double x) {
    return std::cos(x * kRadiansPerDegree);
}

double SphericalAstro::atan2Deg(double y, double x) {
    if (x == 0.0 && y == 0.0) return 0.0;
    const double ax = std::fabs(x);
    const double ay = std::fabs(y);
    double phi = ax > ay ? std::atan(ay / ax) / kRadiansPerDegree
                         : 90.0 - std::atan(ax / ay) / kRadiansPerDegree;
    if (x < 0.0) phi = 180.0 - phi;
    if (y < 0.0) phi = -phi;
    return phi;
}

void SphericalAstro::toPolar(double x, double y, double z, double& r, double& theta, double& phi) {
    const double rho2 = x * x + y * y;
    r = std::sqrt(rho2 + z * z);
    phi = atan2Deg(y, x);
    if (phi < 0.0) phi += 360.0;
    theta = atan2Deg(z, std::sqrt(rho2));
}

void SphericalAstro::toCartesian(double r, double theta, double phi, double& x, double& y,
                                 double& z) {
    const double rcos = r * cosDeg(theta);
    x = rcos * cosDeg(phi);
    y = rcos * sinDeg(phi);
    z = r * sinDeg(theta);
}

void SphericalAstro::eclipticToEquatorial(double t, double& /*x*/, double& y, double& z) {
    // Mean obliquity of date, IAU 1976; the rotation about the x axis leaves x as it is.
    const double eps = 23.43929111 - (46.815 + (0.00059 - 0.001813 * t) * t) * t / 3600.0;
    const double c = cosDeg(eps);
    const double s = sinDeg(eps);
    const double y1 = c * y - s * z;
    const double z1 = s * y + c * z;
    y = y1;
    z = z1;
}

Matrix3 SphericalAstro::eclipticPrecessionMatrix(double t1, double t2) {
    // IAU 1976 precession angles referred to the ecliptic, in degrees.
    const double dt = t2 - t1;
    const double bigPi = 174.876383889 + ((3289.4789 + 0.60622 * t1) * t1 +
                                          ((-869.8089 - 0.50491 * t1) + 0.03536 * dt) * dt) /
                                             3600.0;
    const double smallPi = ((47.0029 - (0.06603 - 0.000598 * t1) * t1) +
                            ((-0.03302 + 0.000598 * t1) + 0.000060 * dt) * dt) *
                           dt / 3600.0;
    const double p = ((5029.0966 + (2.22226 - 0.000042 * t1) * t1) +
                      ((1.11113 - 0.000042 * t1) - 0.000006 * dt) * dt) *
                     dt / 3600.0;
    const double c1 = cosDeg(bigPi + p);
    const double c2 = cosDeg(smallPi);
    const double c3 = cosDeg(bigPi);
    const double s1 = sinDeg(bigPi + p);
    const double s2 = sinDeg(smallPi);
    const double s3 = sinDeg(bigPi);
    return {c1 * c3 + s1 * c2 * s3,
            c1 * s3 - s1 * c2 * c3,
            -s1 * s2,
            s1 * c3 - c1 * c2 * s3,
            s1 * s3 + c1 * c2 * c3,
            c1 * s2,
            s2 * s3,
            -s2 * c3,
            c2};
}

void SphericalAstro::applyMatrix(const Matrix3& a, double& x, double& y, double& z) {
    const double u = a[0] * x + a[1] * y + a[2] * z;
    const double v = a[3] * x + a[4] * y + a[5] * z;
    const double w = a[6] * x + a[7] * y + a[8] * z;
    x = u;
    y = v;
    z = w;
}

void SphericalAstro::nutateEquatorial(double t, double& x, double& y, double& z) {
    // The five largest terms of the IAU 1980 nutation, applied to the vector.
    const double ls = kTwoPi * fracSigned(0.993133 + 99.997306 * t);
    const double d = kTwoPi * fracSigned(0.827362 + 1236.853087 * t);
    const double f = kTwoPi * fracSigned(0.259089 + 1342.227826 * t);
    const double n = kTwoPi * fracSigned(0.347346 - 5.372447 * t);
    const double eps = 0.4090928 - 0.00022696 * t;
    const double dpsi =
        (-17.2 * std::sin(n) - 1.319 * std::sin(2.0 * (f - d + n)) -
         0.227 * std::sin(2.0 * (f + n)) + 0.206 * std::sin(2.0 * n) + 0.143 * std::sin(ls)) /
        kArcsecondsPerRadian;
    const double deps = (9.203 * std::cos(n) + 0.574 * std::cos(2.0 * (f - d + n)) +
                         0.098 * std::cos(2.0 * (f + n)) - 0.090 * std::cos(2.0 * n)) /
                        kArcsecondsPerRadian;
    const double c = dpsi * std::cos(eps);
    const double s = dpsi * std::sin(eps);
    const double dx = -(c * y + s * z);
    const double dy = c * x - deps * z;
    const double dz = s * x + deps * y;
    x += dx;
    y += dy;
    z += dz;
}

double SphericalAstro::frac(double x) {
    double f = fracSigned(x);
    if (f < 0.0) f += 1.0;
    // A tiny negative part rounds up to exactly 1 when 1 is added; that is the
    // start of the next revolution.
    return f < 1.0 ? f : 0.0;
}

double SphericalAstro::fracSigned(double x) {
    // std::trunc agrees with truncation through a 32-bit integer wherever that
    // is defined and stays defined for any magnitude.
    return x - std::trunc(x);
}

void SphericalAstro::addAngles(double c1, double s1, double c2, double s2, double& c, double& s) {
    const double cSum = c1 * c2 - s1 * s2;
    const double sSum = s1 * c2 + c1 * s2;
    c = cSum;
    s = sSum;
}

}  // namespace astrivo
