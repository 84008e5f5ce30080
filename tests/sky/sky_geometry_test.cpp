/*
 * Tests the spherical helpers used by the sky view: angles to unit vectors and back, horizon
 * vectors, dot and cross products, pixel distance, separation and position angle, offsetPosition
 * and equatorialToAltAz. Results are checked against worked cases, against ERFA routines, and
 * against each other in random round trips with fixed seeds, so failures repeat. Angles are in
 * degrees throughout, and kD2r converts them to the radians ERFA takes.
 */
#include "sky/sky_geometry.h"

#include <erfa.h>
#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace astrivo {
namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kD2r = kPi / 180.0;

// Difference of two angles in degrees, across the 360 wrap.
double angleDifference(double a, double b) {
    // fmod keeps the sign of a - b, so d lies in (-360, 360) and the two shifts bring it into
    // [-180, 180]: a = 359, b = 1 gives 358, then -2; a = 1, b = 359 gives -358, then 2.
    double d = std::fmod(a - b, 360.0);
    if (d > 180.0) d -= 360.0;
    if (d < -180.0) d += 360.0;
    return d;
}

class SkyGeometry : public ::testing::Test {
  protected:
};

TEST_F(SkyGeometry, SkyToVectorIsTheUnitVectorOfTheAngles) {
    for (double lambda : {0.0, 37.5, 180.0, 299.0}) {
        for (double phi : {-90.0, -41.0, 0.0, 12.5, 90.0}) {
            const Vec3 v = skyToVector(lambda, phi);
            EXPECT_NEAR(v.x, std::cos(lambda * kD2r) * std::cos(phi * kD2r), 1e-8);
            EXPECT_NEAR(v.y, std::sin(lambda * kD2r) * std::cos(phi * kD2r), 1e-8);
            EXPECT_NEAR(v.z, std::sin(phi * kD2r), 1e-8);
        }
    }
}

// The first argument is altitude and the second azimuth: azimuth 0 lies along +x, 270 along +y and
// 90 along -y, and altitude -30 gives z = sin(-30 degrees) = -0.5.
TEST_F(SkyGeometry, HorizonVectorPointsNorthWestAndUp) {
    const Vec3 north = horizonToVector(0.0, 0.0);
    const Vec3 west = horizonToVector(0.0, 270.0);
    const Vec3 east = horizonToVector(0.0, 90.0);
    const Vec3 below = horizonToVector(-30.0, 0.0);
    EXPECT_NEAR(north.x, 1.0, 1e-9);
    EXPECT_NEAR(west.y, 1.0, 1e-9);
    EXPECT_NEAR(east.y, -1.0, 1e-9);
    EXPECT_NEAR(below.z, -0.5, 1e-8);
    // At the zenith every azimuth must give the same vector (0, 0, 1).
    EXPECT_NEAR(horizonToVector(90.0, 123.0).z, 1.0, 1e-15);
}

TEST_F(SkyGeometry, VectorToSkyInvertsSkyToVector) {
    std::mt19937 rng(3);
    // Latitudes stop short of the poles, where longitude has no defined value and the round trip
    // could not match.
    std::uniform_real_distribution<double> lambda(0.0, 360.0), phi(-89.9, 89.9);
    for (int i = 0; i < 500; ++i) {
        const double l = lambda(rng), p = phi(rng);
        const Vec3 v = skyToVector(l, p);
        double l2, p2;
        // Scaling by 3 checks that vectorToSky normalises its input, and l2 must come back in [0,
        // 360).
        vectorToSky(3.0 * v.x, 3.0 * v.y, 3.0 * v.z, l2, p2);  // any length
        EXPECT_NEAR(angleDifference(l2, l), 0.0, 1e-6);
        EXPECT_GE(l2, 0.0);
        EXPECT_LT(l2, 360.0);
        EXPECT_NEAR(p2, p, 1e-6);
    }
}

// On the z axis and at the origin the longitude has no value, so the test pins down the definite
// numbers vectorToSky gives there.
TEST_F(SkyGeometry, VectorToSkyGivesDefiniteAnglesOnTheAxisAndAtTheOrigin) {
    double lambda, phi;
    vectorToSky(0.0, 0.0, 2.0, lambda, phi);
    EXPECT_NEAR(lambda, 180.0, 1e-6);  // the undefined longitude becomes arccos(-1)
    EXPECT_NEAR(phi, 90.0, 1e-9);
    vectorToSky(0.0, 0.0, 0.0, lambda, phi);
    EXPECT_EQ(lambda, 0.0);
    EXPECT_EQ(phi, 0.0);
}

TEST_F(SkyGeometry, DotCrossAndLength) {
    const Vec3 x{1, 0, 0}, y{0, 1, 0};
    const Vec3 z = cross(x, y);
    EXPECT_EQ(z.z, 1.0);
    EXPECT_EQ(dot(x, y), 0.0);
    EXPECT_EQ(vectorLength(Vec3{3, 4, 12}), 13.0);
    EXPECT_FLOAT_EQ(pixelDistance(1, 2, 4, 6), 5.0f);
    // The x difference, 2^32 - 1, does not fit in an int; the test asks only that the distance
    // stays finite.
    EXPECT_TRUE(std::isfinite(pixelDistance(-2147483647 - 1, 0, 2147483647, 0)));
}

struct OffsetCase {
    const char* name;
    SkyPoint from, to;
    // Both bounds are inclusive, so a case with equal bounds asks for an exact angle.
    double minAngle, maxAngle;  // expected position angle range, inclusive
};

class PositionAngle : public SkyGeometry, public ::testing::WithParamInterface<OffsetCase> {};

// Position angles run from north through east in [0, 360): due north 0, due south 180, east
// strictly between 0 and 180, and west strictly between 180 and 360. The distance must stay finite
// even for antipodes, where any direction is right.
TEST_P(PositionAngle, LiesInTheExpectedRange) {
    const OffsetCase& c = GetParam();
    const SkyOffset o = separationAndAngle(c.from, c.to);
    EXPECT_GE(o.angle, c.minAngle) << c.name;
    EXPECT_LE(o.angle, c.maxAngle) << c.name;
    EXPECT_TRUE(std::isfinite(o.distance)) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    EdgeCases, PositionAngle,
    ::testing::Values(
        OffsetCase{"dueNorth", {40, 10, 0}, {40, 30, 0}, 0, 0},
        OffsetCase{"dueSouth", {40, 10, 0}, {40, -5, 0}, 180, 180},
        OffsetCase{"eastOnParallel", {40, 10, 0}, {130, 10, 0}, 1e-9, 180 - 1e-9},
        OffsetCase{"westOnParallel", {40, 10, 0}, {310, 10, 0}, 180 + 1e-9, 360 - 1e-9},
        OffsetCase{"acrossZeroIsEast", {359, 0, 0}, {1, 0, 0}, 1e-9, 180 - 1e-9},
        OffsetCase{"acrossZeroIsWest", {1, 0, 0}, {359, 0, 0}, 180 + 1e-9, 360 - 1e-9},
        // From a pole north points toward ra + 180 at the north pole...
        OffsetCase{"northPoleTowardRaPlus180", {30, 90, 0}, {210, 60, 0}, 0, 1e-6},
        OffsetCase{"northPoleTowardRa", {30, 90, 0}, {30, 60, 0}, 180, 180},
        OffsetCase{"northPoleEast", {30, 90, 0}, {120, 60, 0}, 90 - 1e-6, 90 + 1e-6},
        // ...and toward ra itself at the south pole.
        OffsetCase{"southPoleTowardRa", {30, -90, 0}, {30, -60, 0}, 0, 0},
        OffsetCase{"southPoleEast", {30, -90, 0}, {120, -60, 0}, 90 - 1e-6, 90 + 1e-6},
        OffsetCase{"bothOnThePole", {10, 90, 0}, {250, 90, 0}, 0, 0},
        OffsetCase{"antipodes", {10, 20, 0}, {190, -20, 0}, 0, 360 - 1e-9}));

TEST_F(SkyGeometry, PointsCloserThanATenThousandthOfADegreeCoincide) {
    // The points differ by 0.00005 degrees in both ra and dec, about 0.00007 degrees in all, which
    // is below the 0.0001 degree threshold, so both results must be exactly zero.
    const SkyOffset o = separationAndAngle({100.0f, 20.0f, 0}, {100.00005f, 20.00005f, 0});
    EXPECT_EQ(o.distance, 0.0);
    EXPECT_EQ(o.angle, 0.0);
}

TEST_F(SkyGeometry, NearlyCoincidentPointsNeverGiveNaN) {
    // Just above the 0.0001 degree threshold the cosine of step 3 can round above 1.
    std::mt19937 rng(5);
    std::uniform_real_distribution<float> ra(0.0f, 360.0f), dec(-89.0f, 89.0f);
    for (int i = 0; i < 2000; ++i) {
        const SkyPoint a{ra(rng), dec(rng), 0};
        // 0.00011 degrees in ra, scaled by the cosine of dec, lands just above or below the
        // threshold, the range where rounding is most likely.
        const SkyPoint b{a.ra + 0.00011f, a.dec, 0};
        const SkyOffset o = separationAndAngle(a, b);
        ASSERT_TRUE(std::isfinite(o.distance));
        ASSERT_TRUE(std::isfinite(o.angle));
    }
}

// Separations agree with eraSeps to 1e-5 degrees everywhere. Position angles are compared only
// where they are well defined: away from coincident points, antipodes and the poles.
TEST_F(SkyGeometry, SeparationAgreesWithErfa) {
    std::mt19937 rng(9);
    std::uniform_real_distribution<float> ra(0.0f, 360.0f), dec(-90.0f, 90.0f);
    for (int i = 0; i < 500; ++i) {
        const SkyPoint a{ra(rng), dec(rng), 0}, b{ra(rng), dec(rng), 0};
        const SkyOffset o = separationAndAngle(a, b);
        EXPECT_NEAR(o.distance,
                    eraSeps(a.ra * kD2r, a.dec * kD2r, b.ra * kD2r, b.dec * kD2r) / kD2r, 1e-5);
        if (o.distance > 0.01 && o.distance < 179.99 && std::fabs(a.dec) < 89.99) {
            double pa = eraPas(a.ra * kD2r, a.dec * kD2r, b.ra * kD2r, b.dec * kD2r) / kD2r;
            EXPECT_NEAR(angleDifference(o.angle, pa), 0.0, 1e-4) << i;
        }
    }
}

TEST_F(SkyGeometry, OffsetPositionAcrossThePole) {
    // Twenty degrees north from dec 80 passes the pole after 10 degrees and goes 10 further down
    // the far side, at ra 10 + 180 = 190, dec 80.
    const SkyPoint p = offsetPosition({10.0f, 80.0f, 0}, 20.0f, 0.0f);
    EXPECT_NEAR(p.ra, 190.0f, 1e-4f);
    EXPECT_NEAR(p.dec, 80.0f, 1e-4f);
}

TEST_F(SkyGeometry, OffsetPositionTowardNinetyDegreesRaisesTheRightAscension) {
    // Position angle 90 is east, so 10 degrees along the equator raises ra from 50 to 60.
    const SkyPoint p = offsetPosition({50.0f, 0.0f, 0}, 10.0f, 90.0f);
    EXPECT_NEAR(p.ra, 60.0f, 1e-4f);
    EXPECT_NEAR(p.dec, 0.0f, 1e-4f);
}

TEST_F(SkyGeometry, OffsetPositionInvertsSeparationAndAngle) {
    std::mt19937 rng(13);
    std::uniform_real_distribution<float> ra(0.0f, 360.0f), dec(-90.0f, 90.0f);
    for (int i = 0; i < 2000; ++i) {
        // Every 50th start lies exactly on a pole.
        const SkyPoint a{ra(rng), i % 50 == 0 ? (i % 100 == 0 ? 90.0f : -90.0f) : dec(rng), 0};
        const SkyPoint b{ra(rng), dec(rng), 0};
        const SkyOffset o = separationAndAngle(a, b);
        // offsetPosition takes floats, so the double results are narrowed; the 2e-3 degree bound
        // allows for that and for float inputs.
        const SkyPoint back =
            offsetPosition(a, static_cast<float>(o.distance), static_cast<float>(o.angle));
        EXPECT_LT(separationAndAngle(b, back).distance, 2e-3) << i;
    }
}

TEST_F(SkyGeometry, EquatorialToAltAzAgreesWithErfa) {
    std::mt19937 rng(17);
    std::uniform_real_distribution<double> jd(2305447.5, 2524593.5), lat(-89.0, 89.0),
        lon(-180.0, 180.0), ra(0.0, 360.0), dec(-90.0, 90.0);
    for (int i = 0; i < 200; ++i) {
        const double date = jd(rng), phi = lat(rng), lambda = lon(rng), alpha = ra(rng),
                     delta = dec(rng);
        double alt, az;
        // The expected altitude and azimuth come from ERFA: apparent sidereal time (mean plus the
        // equation of the equinoxes), plus the longitude, minus the ra, gives the hour angle for
        // eraHd2ae.
        equatorialToAltAz(phi, lambda, date, alpha, delta, alt, az);
        const double gast = eraGmst82(date, 0.0) + eraEqeq94(date, 0.0);
        double eaz, eel;
        eraHd2ae(gast + (lambda - alpha) * kD2r, delta * kD2r, phi * kD2r, &eaz, &eel);
        EXPECT_NEAR(alt, eel / kD2r, 1e-7);
        // Near the zenith azimuth is ill-conditioned, so it is compared only below altitude 89.9.
        if (alt < 89.9) {
            EXPECT_NEAR(angleDifference(az, eaz / kD2r), 0.0, 1e-7);
        }
    }
}

}  // namespace
}  // namespace astrivo
