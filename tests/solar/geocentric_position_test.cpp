/*
 * Tests SphericalAstro::positionVelocity and geocentricPosition. reduce takes the Sun's series
 * place and the body's heliocentric place, then hands both to geocentricPosition with a mode. The
 * body's place comes from its series; for Earth it is the Sun's place turned round (l + 180, -b,
 * same r), and for the Sun it stays at zero. The results are the body's heliocentric vector, the
 * Sun's geocentric vector, the body's geocentric vector and its distance delta. The tests treat
 * mode 1 as light time alone and mode 2 as also applying aberration.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "solar/body_index.h"
#include "solar/spherical_astro.h"

namespace astrivo {
namespace {

constexpr double kArcsecond = 1.0 / 206264.8062;  // radians

// atan2 of the cross product's length over the dot product keeps arcsecond angles accurate where
// acos of the dot product would lose them, and the vectors need not be unit length.
double angleBetween(double x1, double y1, double z1, double x2, double y2, double z2) {
    const double cx = y1 * z2 - z1 * y2, cy = z1 * x2 - x1 * z2, cz = x1 * y2 - y1 * x2;
    return std::atan2(std::sqrt(cx * cx + cy * cy + cz * cz), x1 * x2 + y1 * y2 + z1 * z2);
}

TEST(PositionVelocityTest, VelocityIsTheDerivativeOfThePosition) {
    const double l = 123.0, b = -4.0, r = 1.7, dl = 0.3, db = -0.05, dr = 0.02;
    double x, y, z, vx, vy, vz;
    SphericalAstro::positionVelocity(l, b, r, dl, db, dr, x, y, z, vx, vy, vz);
    EXPECT_NEAR(x, r * std::cos(b * M_PI / 180) * std::cos(l * M_PI / 180), 1e-14);
    EXPECT_NEAR(z, r * std::sin(b * M_PI / 180), 1e-14);
    // A forward difference: each coordinate is stepped by its rate times h. The angle rates are
    // turned into degrees first because positionVelocity takes degrees, so dl and db read as
    // radians per unit time.
    const double h = 1e-6;
    const double toDeg = 180.0 / M_PI;
    double x2, y2, z2, unused;
    SphericalAstro::positionVelocity(l + dl * h * toDeg, b + db * h * toDeg, r + dr * h, 0, 0, 0,
                                     x2, y2, z2, unused, unused, unused);
    EXPECT_NEAR((x2 - x) / h, vx, 1e-6);
    EXPECT_NEAR((y2 - y) / h, vy, 1e-6);
    EXPECT_NEAR((z2 - z) / h, vz, 1e-6);
}

struct Reduced {
    double xp, yp, zp, xs, ys, zs, x, y, z, delta;
};

Reduced reduce(SphericalAstro& astro, double t, int body, int mode) {
    // l, b and r start at zero, so for the Sun (the default case) the body sits at the
    // heliocentric origin.
    double ls, bs, rs, l = 0.0, b = 0.0, r = 0.0;
    astro.sunPosition(t, ls, bs, rs);
    switch (body) {
        case kMercury:
            astro.mercuryPosition(t, l, b, r);
            break;
        case kEarth:
            l = ls + 180.0, b = -bs, r = rs;
            break;
        case kJupiter:
            astro.jupiterPosition(t, l, b, r);
            break;
        default:
            break;
    }
    Reduced g{};
    SphericalAstro::geocentricPosition(t, l, b, r, ls, bs, rs, body, mode, g.xp, g.yp, g.zp, g.xs,
                                       g.ys, g.zs, g.x, g.y, g.z, g.delta);
    return g;
}

TEST(GeocentricPositionTest, GivesTheGeometricDistancesOfJ2000) {
    SphericalAstro astro;
    EXPECT_NEAR(reduce(astro, 0.0, kSun, 2).delta, 0.983327, 5e-7);
    EXPECT_NEAR(reduce(astro, 0.0, kMercury, 2).delta, 1.415526, 5e-7);
    EXPECT_NEAR(reduce(astro, 0.0, kJupiter, 2).delta, 4.621133, 5e-7);
}

// For Earth the geocentric vector is exactly zero in both modes, and its heliocentric vector
// mirrors the Sun's geocentric one.
TEST(GeocentricPositionTest, PutsTheEarthAtTheOrigin) {
    SphericalAstro astro;
    for (int mode : {1, 2}) {
        const Reduced g = reduce(astro, 0.123, kEarth, mode);
        EXPECT_EQ(g.x, 0.0);
        EXPECT_EQ(g.y, 0.0);
        EXPECT_EQ(g.z, 0.0);
        EXPECT_EQ(g.delta, 0.0);
        // Its heliocentric vector is the Sun's geocentric one reversed.
        EXPECT_NEAR(g.xp, -g.xs, 1e-15);
        EXPECT_NEAR(g.yp, -g.ys, 1e-15);
        EXPECT_NEAR(g.zp, -g.zs, 1e-15);
    }
}

// In mode 1 the Sun at the heliocentric origin gives exactly the Sun's geocentric vector, with no
// light-time shift.
TEST(GeocentricPositionTest, LightTimeAloneLeavesTheSunWhereItIs) {
    SphericalAstro astro;
    const Reduced g = reduce(astro, -0.31, kSun, 1);
    EXPECT_EQ(g.xp, 0.0);
    EXPECT_EQ(g.x, g.xs);
    EXPECT_EQ(g.y, g.ys);
    EXPECT_EQ(g.z, g.zs);
}

TEST(GeocentricPositionTest, AberrationMovesTheSunByAbout20Arcseconds) {
    SphericalAstro astro;
    // Twelve epochs across two centuries, so the check covers many points of the Earth's orbit.
    for (double t = -1.0; t <= 1.0; t += 0.173) {
        const Reduced g = reduce(astro, t, kSun, 2);
        const double shift = angleBetween(g.x, g.y, g.z, g.xs, g.ys, g.zs) / kArcsecond;
        // 20.5" times the Earth's angular speed, which varies by twice the
        // eccentricity (3.3 per cent) over the year.
        EXPECT_NEAR(shift, 20.5, 0.8) << t;
        // Aberration moves the Sun backwards along the ecliptic.
        EXPECT_LT(g.xs * g.y - g.ys * g.x, 0.0) << t;
    }
}

TEST(GeocentricPositionTest, LightTimeMovesMercuryBackAlongItsOrbit) {
    SphericalAstro astro;
    const Reduced geometric = reduce(astro, 0.0, kMercury, 1);
    // Mercury moves about 4 degrees a day; 1.4 AU of light time is 0.0082 days.
    const double shift =
        angleBetween(geometric.x, geometric.y, geometric.z, geometric.xp + geometric.xs,
                     geometric.yp + geometric.ys, geometric.zp + geometric.zs) /
        kArcsecond;
    EXPECT_GT(shift, 10.0);
    EXPECT_LT(shift, 200.0);
}

}  // namespace
}  // namespace astrivo
