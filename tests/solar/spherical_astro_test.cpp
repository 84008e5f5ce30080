/*
 * Tests the static helpers of SphericalAstro: degree trigonometry and atan2Deg, polar and
 * Cartesian conversion, frac and fracSigned, addAngles, the ecliptic-to-equatorial rotation,
 * ecliptic precession matrices with applyMatrix, and nutateEquatorial. Expected values are worked
 * numbers or published constants, with tolerances suited to each routine. Here kArcsecond is in
 * degrees, so tolerances read directly as arcseconds of angle.
 */
#include "solar/spherical_astro.h"

#include <gtest/gtest.h>

#include <cmath>

namespace astrivo {
namespace {

constexpr double kArcsecond = 1.0 / 3600.0;  // degrees

struct Atan2Case {
    double y;
    double x;
    double expected;
};

class Atan2DegTest : public ::testing::TestWithParam<Atan2Case> {};

TEST_P(Atan2DegTest, GivesTheDirectionInDegrees) {
    const Atan2Case& c = GetParam();
    // Results lie in (-180, 180], as the -135, -90 and -30 cases show.
    EXPECT_NEAR(SphericalAstro::atan2Deg(c.y, c.x), c.expected, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Quadrants, Atan2DegTest,
                         ::testing::Values(Atan2Case{0.0, 0.0, 0.0},   // undefined: 0
                                           Atan2Case{1.0, 1.0, 45.0},  // equal: second branch
                                           Atan2Case{0.0, -1.0, 180.0},
                                           Atan2Case{-1.0, -1.0, -135.0}, Atan2Case{1.0, 0.0, 90.0},
                                           Atan2Case{-1.0, 0.0, -90.0},
                                           Atan2Case{1.0, std::sqrt(3.0), 30.0},
                                           Atan2Case{std::sqrt(3.0), -1.0, 120.0},
                                           Atan2Case{-1.0, std::sqrt(3.0), -30.0}));

TEST(SphericalAstroTest, DegreeTrigonometryTakesDegrees) {
    EXPECT_NEAR(SphericalAstro::sinDeg(30.0), 0.5, 1e-15);
    EXPECT_NEAR(SphericalAstro::cosDeg(60.0), 0.5, 1e-15);
    EXPECT_NEAR(SphericalAstro::sinDeg(-90.0), -1.0, 1e-15);
}

TEST(SphericalAstroTest, ToPolarOfTheZeroVectorIsZero) {
    // The -1 starting values show that every output is written, even for the zero vector.
    double r = -1, theta = -1, phi = -1;
    SphericalAstro::toPolar(0.0, 0.0, 0.0, r, theta, phi);
    EXPECT_EQ(r, 0.0);
    EXPECT_EQ(theta, 0.0);
    EXPECT_EQ(phi, 0.0);
}

TEST(SphericalAstroTest, ToPolarPutsLongitudeInZeroTo360) {
    double r, theta, phi;
    // toPolar returns radius, latitude and longitude in that order; (0, -1, 0) must give longitude
    // 270, not -90.
    SphericalAstro::toPolar(0.0, -1.0, 0.0, r, theta, phi);
    EXPECT_NEAR(r, 1.0, 1e-15);
    EXPECT_NEAR(theta, 0.0, 1e-12);
    EXPECT_NEAR(phi, 270.0, 1e-12);
}

TEST(SphericalAstroTest, ToCartesianAndToPolarAreInverse) {
    const double cases[][3] = {
        {1.0, 0.0, 0.0}, {2.5, 40.0, 123.0}, {0.3, -75.0, 359.0}, {7.0, 89.0, 10.0}};
    for (const auto& c : cases) {
        double x, y, z, r, theta, phi;
        SphericalAstro::toCartesian(c[0], c[1], c[2], x, y, z);
        SphericalAstro::toPolar(x, y, z, r, theta, phi);
        EXPECT_NEAR(r, c[0], 1e-12);
        EXPECT_NEAR(theta, c[1], 1e-10);
        EXPECT_NEAR(phi, c[2], 1e-10);
    }
}

// frac works like x - floor(x): -0.25 gives 0.75 and -3.0 gives 0.0.
TEST(SphericalAstroTest, FracKeepsResultsInZeroToOne) {
    EXPECT_DOUBLE_EQ(SphericalAstro::frac(-0.25), 0.75);
    EXPECT_DOUBLE_EQ(SphericalAstro::frac(2.5), 0.5);
    EXPECT_DOUBLE_EQ(SphericalAstro::frac(0.0), 0.0);
    EXPECT_DOUBLE_EQ(SphericalAstro::frac(-3.0), 0.0);
    // Adding 1 to a tiny negative part rounds to 1; that is 0 of the next turn.
    EXPECT_EQ(SphericalAstro::frac(-1e-18), 0.0);
    // Far outside the range of a 32-bit integer the result is still defined.
    EXPECT_DOUBLE_EQ(SphericalAstro::frac(5e9 + 0.5), 0.5);
}

// fracSigned keeps the sign of its input, like fmod: -7.75 gives -0.75.
TEST(SphericalAstroTest, FracSignedKeepsTheSign) {
    EXPECT_DOUBLE_EQ(SphericalAstro::fracSigned(-0.25), -0.25);
    EXPECT_DOUBLE_EQ(SphericalAstro::fracSigned(-7.75), -0.75);
    EXPECT_DOUBLE_EQ(SphericalAstro::fracSigned(3.125), 0.125);
}

TEST(SphericalAstroTest, AddAnglesGivesCosineAndSineOfTheSum) {
    double c, s;
    // cos(a + b) = cos a cos b - sin a sin b and sin(a + b) = sin a cos b + cos a sin b, here with
    // 0.3 + 1.1 = 1.4.
    SphericalAstro::addAngles(std::cos(0.3), std::sin(0.3), std::cos(1.1), std::sin(1.1), c, s);
    EXPECT_NEAR(c, std::cos(1.4), 1e-15);
    EXPECT_NEAR(s, std::sin(1.4), 1e-15);
}

TEST(SphericalAstroTest, AddAnglesMayWriteOverItsInputs) {
    double c = std::cos(0.5), s = std::sin(0.5);
    // The outputs alias both inputs, so addAngles must read all four inputs before writing either
    // output; 0.5 doubled gives 1.0.
    SphericalAstro::addAngles(c, s, c, s, c, s);
    EXPECT_NEAR(c, std::cos(1.0), 1e-15);
    EXPECT_NEAR(s, std::sin(1.0), 1e-15);
}

TEST(SphericalAstroTest, EclipticPoleTiltsByTheObliquityOfJ2000) {
    double x = 0.0, y = 0.0, z = 1.0;
    // The pole (0, 0, 1) turns about the x axis by the obliquity at T = 0: y = -sin 23.439 degrees
    // = -0.39777716 and z = cos 23.439 degrees = 0.91748206, while x stays exactly 0.
    SphericalAstro::eclipticToEquatorial(0.0, x, y, z);
    EXPECT_EQ(x, 0.0);
    EXPECT_NEAR(y, -0.39777716, 5e-9);
    EXPECT_NEAR(z, 0.91748206, 5e-9);
}

TEST(SphericalAstroTest, ObliquityDecreasesByAbout47ArcsecondsPerCentury) {
    double x = 0.0, y = 0.0, z = 1.0;
    SphericalAstro::eclipticToEquatorial(1.0, x, y, z);
    // The obliquity is read back from the turned pole as atan2(-y, z), in degrees.
    const double eps = std::atan2(-y, z) * 180.0 / M_PI;
    EXPECT_NEAR(eps, 23.43929111 - 46.8154 * kArcsecond, 0.01 * kArcsecond);
}

class PrecessionMatrixTest : public ::testing::TestWithParam<double> {};

TEST_P(PrecessionMatrixTest, IsTheIdentityForEqualEpochs) {
    const Matrix3 a = SphericalAstro::eclipticPrecessionMatrix(GetParam(), GetParam());
    // With a row-major 3 x 3 matrix, indices 0, 4 and 8 (those with i % 4 == 0) are the diagonal.
    for (int i = 0; i < 9; ++i) EXPECT_NEAR(a[i], i % 4 == 0 ? 1.0 : 0.0, 1e-15) << i;
}

TEST_P(PrecessionMatrixTest, IsARotationUndoneByTheReverseMatrix) {
    const double t1 = GetParam();
    const Matrix3 forth = SphericalAstro::eclipticPrecessionMatrix(t1, t1 + 0.7);
    const Matrix3 back = SphericalAstro::eclipticPrecessionMatrix(t1 + 0.7, t1);
    // Each basis vector must keep unit length under the forward matrix and return to itself under
    // the reverse one.
    for (int column = 0; column < 3; ++column) {
        double v[3] = {0.0, 0.0, 0.0};
        v[column] = 1.0;
        SphericalAstro::applyMatrix(forth, v[0], v[1], v[2]);
        EXPECT_NEAR(std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]), 1.0, 1e-14);
        SphericalAstro::applyMatrix(back, v[0], v[1], v[2]);
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(v[i], i == column ? 1.0 : 0.0, 1e-9);
    }
}

INSTANTIATE_TEST_SUITE_P(Epochs, PrecessionMatrixTest,
                         ::testing::Values(-2.0, -0.5, 0.0, 0.37, 1.0));

TEST(SphericalAstroTest, PrecessionMovesTheEquinoxBy5029ArcsecondsPerCentury) {
    // A point at longitude 90 degrees on the J2000 ecliptic, a century later.
    double x = 0.0, y = 1.0, z = 0.0;
    SphericalAstro::applyMatrix(SphericalAstro::eclipticPrecessionMatrix(0.0, 1.0), x, y, z);
    double r, lat, lon;
    SphericalAstro::toPolar(x, y, z, r, lat, lon);
    EXPECT_NEAR(lon - 90.0, 5029.0966 * kArcsecond, 5.0 * kArcsecond);
    // Latitude is allowed 50 arcseconds because over a century the ecliptic itself moves.
    EXPECT_NEAR(lat, 0.0, 50.0 * kArcsecond);
}

TEST(SphericalAstroTest, ApplyMatrixMultipliesRowByRow) {
    // Row by row: x = 1 - 2 + 6 = 5, y = 4 - 5 + 12 = 11, z = 7 - 8 + 20 = 19.
    const Matrix3 a = {1, 2, 3, 4, 5, 6, 7, 8, 10};
    double x = 1.0, y = -1.0, z = 2.0;
    SphericalAstro::applyMatrix(a, x, y, z);
    EXPECT_EQ(x, 5.0);
    EXPECT_EQ(y, 11.0);
    EXPECT_EQ(z, 19.0);
}

TEST(SphericalAstroTest, NutationAtJ2000MatchesTheIau1980Values) {
    // IAU 1980 nutation at J2000.0: dpsi = -13.92339", deps = -5.77381". The
    // five terms kept here reproduce them to a few tenths of an arcsecond.
    const double eps = 0.4090928;
    double x = 1.0, y = 0.0, z = 0.0;
    SphericalAstro::nutateEquatorial(0.0, x, y, z);
    // At the equinox a longitude shift dpsi along the ecliptic gives an equatorial y of dpsi cos
    // eps, so y is divided by cos eps and turned into arcseconds (206264.8062 per radian).
    const double dpsi = y / std::cos(eps) * 206264.8062;
    EXPECT_NEAR(dpsi, -13.92339, 0.5);
    double x2 = 0.0, y2 = -std::sin(eps), z2 = std::cos(eps);  // the ecliptic pole
    SphericalAstro::nutateEquatorial(0.0, x2, y2, z2);
    // The ecliptic pole turns about the x axis by the change of obliquity.
    const double deps = -(y2 + std::sin(eps)) / std::cos(eps) * 206264.8062;
    EXPECT_NEAR(deps, -5.77381, 0.5);
    EXPECT_NEAR(x2, 0.0, 1e-15);
}

TEST(SphericalAstroTest, NutationKeepsTheLengthAndStaysSmall) {
    for (double t = -2.0; t <= 2.0; t += 0.0137) {
        // (0.6, -0.48, 0.64) is a unit vector, since 0.36 + 0.2304 + 0.4096 = 1.
        double x = 0.6, y = -0.48, z = 0.64;
        SphericalAstro::nutateEquatorial(t, x, y, z);
        const double dx = x - 0.6, dy = y + 0.48, dz = z - 0.64;
        const double shift = std::sqrt(dx * dx + dy * dy + dz * dz) * 206264.8062;
        // The bound is the sum of nine constants, 29.06 arcseconds.
        EXPECT_LE(shift, 17.2 + 1.319 + 0.227 + 0.206 + 0.143 + 9.203 + 0.574 + 0.098 + 0.090);
        EXPECT_NEAR(std::sqrt(x * x + y * y + z * z), 1.0, 1e-8);
    }
}

}  // namespace
}  // namespace astrivo
