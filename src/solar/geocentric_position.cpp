// Reduction of heliocentric series places to geocentric vectors with light
// time and annual aberration, using the mean daily motions of Montenbruck &
// Pfleger, "Astronomy on the Personal Computer" (GEOCEN).
#include <cmath>

#include "solar/body_index.h"
#include "solar/solar_constants.h"
#include "solar/spherical_astro.h"

namespace astrivo {

namespace {

// Daily motion of a body in longitude and latitude (1e-4 radian per day) and
// in radius (1e-4 AU per day).
struct DailyMotion {
    double dl = 0.0;
    double db = 0.0;
    double dr = 0.0;
};

// Turns a and b, in revolutions and revolutions per unit of t, into an angle in radians; frac
// drops the whole turns, so the result stays within one turn.
double meanAnomaly(double t, double a, double b) {
    return kTwoPi * SphericalAstro::frac(a + b * t);
}

// The Sun's rates: dl swings between 166.25 and 177.75 (172 ∓ 5.75) over the Earth's mean anomaly,
// dr by ±2.87, and db is zero.
DailyMotion sunMotion(double t) {
    const double m = meanAnomaly(t, 0.9931266, 99.9973604);
    return {172.00 + 5.75 * std::sin(m), 0.0, 2.87 * std::cos(m)};
}

// Each body's rates are short series in its own mean anomaly. For Mercury, Venus and Mars the
// constants match the body's own anomaly in its inner-planet series, and the Sun's match
// sunPosition's Earth anomaly. Mercury carries harmonics up to 4M, Jupiter to Neptune only one,
// Pluto three.
DailyMotion planetMotion(double t, int body) {
    switch (body) {
        case kMercury: {
            const double m = meanAnomaly(t, 0.4855407, 415.2014314);
            const double c1 = std::cos(m), c2 = std::cos(2 * m), c3 = std::cos(3 * m),
                         c4 = std::cos(4 * m);
            const double s1 = std::sin(m), s2 = std::sin(2 * m), s3 = std::sin(3 * m),
                         s4 = std::sin(4 * m);
            return {714.00 + 292.66 * c1 + 71.96 * c2 + 18.16 * c3 + 4.61 * c4 + 3.81 * s2 +
                        2.43 * s3 + 1.08 * s4,
                    73.40 * c1 + 29.82 * c2 + 10.22 * c3 + 3.28 * c4 - 40.44 * s1 - 16.55 * s2 -
                        5.56 * s3 - 1.72 * s4,
                    55.94 * s1 + 11.36 * s2 + 2.60 * s3};
        }
        case kVenus: {
            const double m = meanAnomaly(t, 0.1400197, 162.5494552);
            return {280.00 + 3.79 * std::cos(m), 9.54 * std::cos(m) - 13.57 * std::sin(m),
                    1.37 * std::sin(m)};
        }
        case kEarth: {
            const DailyMotion sun = sunMotion(t);
            // sunMotion's db is always zero, so negating it leaves the Earth with exactly the
            // Sun's rates.
            return {sun.dl, -sun.db, sun.dr};
        }
        case kMars: {
            const double m = meanAnomaly(t, 0.0538553, 53.1662736);
            return {91.50 + 17.07 * std::cos(m) + 2.03 * std::cos(2 * m),
                    0.83 * std::cos(m) + 2.80 * std::sin(m),
                    12.98 * std::sin(m) + 1.21 * std::sin(2 * m)};
        }
        case kJupiter: {
            const double m = meanAnomaly(t, 0.0565314, 8.4302963);
            return {14.50 + 1.41 * std::cos(m), 0.33 * std::sin(m), 3.66 * std::sin(m)};
        }
        case kSaturn: {
            const double m = meanAnomaly(t, 0.8829867, 3.3947688);
            return {5.84 + 0.65 * std::cos(m), 0.24 * std::cos(m), 3.09 * std::sin(m)};
        }
        case kUranus: {
            const double m = meanAnomaly(t, 0.3967117, 1.1902849);
            return {2.05 + 0.19 * std::cos(m), -0.03 * std::sin(m), 1.86 * std::sin(m)};
        }
        case kNeptune: {
            const double m = meanAnomaly(t, 0.7214906, 0.6068526);
            return {1.04 + 0.02 * std::cos(m), 0.03 * std::sin(m), 0.27 * std::sin(m)};
        }
        case kPluto: {
            const double m = meanAnomaly(t, 0.0385795, 0.4026667);
            return {0.69 + 0.34 * std::cos(m) + 0.12 * std::cos(2 * m) + 0.05 * std::cos(3 * m),
                    -0.08 * std::cos(m) - 0.17 * std::sin(m) - 0.09 * std::sin(2 * m),
                    6.66 * std::sin(m) + 1.64 * std::sin(2 * m)};
        }
        default:  // the Sun stands still at the heliocentric origin
            return {};
    }
}

}  // namespace

// Rectangular position of (l, b, r) and its rate, found by differentiating x = r cos b cos l, y =
// r cos b sin l and z = r sin b. In the products dl and db act as radians per day, so with
// DailyMotion's 1e-4 scale the velocity comes out in 1e-4 AU per day, matching dr.
void SphericalAstro::positionVelocity(double l, double b, double r, double dl, double db, double dr,
                                      double& x, double& y, double& z, double& vx, double& vy,
                                      double& vz) {
    const double cl = cosDeg(l), sl = sinDeg(l);
    const double cb = cosDeg(b), sb = sinDeg(b);
    x = r * cb * cl;
    y = r * cb * sl;
    z = r * sb;
    vx = dr * cb * cl - dl * r * cb * sl - db * r * sb * cl;
    vy = dr * cb * sl + dl * r * cb * cl - db * r * sb * sl;
    vz = dr * sb + db * r * cb;
}

// (xp, yp, zp) is the body's heliocentric vector and (xs, ys, zs) the vector of the Sun's place.
// When that place is the Sun seen from the Earth, their sum (x, y, z) is the body seen from the
// Earth and delta is its distance.
void SphericalAstro::geocentricPosition(double t, double l, double b, double r, double ls,
                                        double bs, double rs, int body, int mode, double& xp,
                                        double& yp, double& zp, double& xs, double& ys, double& zs,
                                        double& x, double& y, double& z, double& delta) {
    const DailyMotion sun = sunMotion(t);
    const DailyMotion planet = planetMotion(t, body);
    double vxs, vys, vzs, vx, vy, vz;
    positionVelocity(ls, bs, rs, sun.dl, sun.db, sun.dr, xs, ys, zs, vxs, vys, vzs);
    positionVelocity(l, b, r, planet.dl, planet.db, planet.dr, xp, yp, zp, vx, vy, vz);

    x = xp + xs;
    y = yp + ys;
    z = zp + zs;
    delta = std::sqrt(x * x + y * y + z * z);
    if (body == kEarth) {
        // The Earth seen from itself has no vector. With delta zero the light-time factor below is
        // zero too, so every mode leaves it at the origin.
        x = y = z = delta = 0.0;
    }

    // Light time of 0.00578 days per AU; the rates are in units of 1e-4.
    const double f = 0.00578 * delta * 1e-4;
    // Mode 1 steps back along the body's own velocity for the light time, mode 2 along its
    // velocity plus the Sun's, and other modes keep the geometric place. At delta = 2 AU, f =
    // 1.156e-6, so a rate of 100 (0.01 AU per day) shifts the place by 1.156e-4 AU.
    if (mode == 1) {
        x -= f * vx;
        y -= f * vy;
        z -= f * vz;
    } else if (mode == 2) {
        // The Earth's own motion adds the annual aberration.
        x -= f * (vx + vxs);
        y -= f * (vy + vys);
        z -= f * (vz + vzs);
    }
}

}  // namespace astrivo
