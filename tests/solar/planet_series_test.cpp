/*
 * Tests the nine heliocentric series of SphericalAstro through a table of member pointers, each
 * run as a parameterised case named by caseName. The cases check places at T = 0 to the published
 * decimals, ranges over six centuries, agreement of the multiple-angle tables built by addition
 * with direct trigonometry, and independence from earlier calls on the same object.
 * SphericalAstroTestAccess calls a private member, so SphericalAstro must grant it access for this
 * file to compile.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "solar/spherical_astro.h"

namespace astrivo {

// Reaches the private last step of Pluto's series.
struct SphericalAstroTestAccess {
    static void plutoPrecession(double t, double& l, double& b) {
        SphericalAstro::plutoPrecession(t, l, b);
    }
};

namespace {

using SeriesFunction = void (SphericalAstro::*)(double, double&, double&, double&);

struct SeriesCase {
    std::string name;
    SeriesFunction series;
    double l;  // degrees, at T = 0 to four decimals
    double b;  // degrees, four decimals
    double r;  // AU, six decimals
};

// Google Test puts this name into each case's full name (for example .../Mars), so names must be
// unique and use only letters, digits or underscores.
std::string caseName(const ::testing::TestParamInfo<SeriesCase>& info) {
    return info.param.name;
}

// Time is in Julian centuries from J2000, as the day conversions by 36525 elsewhere in this file
// show.
const SeriesCase kSeriesAtJ2000[] = {
    {"Sun", &SphericalAstro::sunPosition, 280.3775, 0.0002, 0.983327},
    {"Mercury", &SphericalAstro::mercuryPosition, 253.7830, -3.0225, 0.466472},
    {"Venus", &SphericalAstro::venusPosition, 182.6030, 3.2646, 0.720212},
    {"Mars", &SphericalAstro::marsPosition, 359.4475, -1.4196, 1.391204},
    {"Jupiter", &SphericalAstro::jupiterPosition, 36.2948, -1.1747, 4.965397},
    {"Saturn", &SphericalAstro::saturnPosition, 45.7215, -2.3032, 9.183834},
    {"Uranus", &SphericalAstro::uranusPosition, 316.4170, -0.6848, 19.924066},
    {"Neptune", &SphericalAstro::neptunePosition, 303.9330, 0.2417, 30.120278},
    {"Pluto", &SphericalAstro::plutoPosition, 250.5455, 11.1614, 30.223514},
};

class PlanetSeriesTest : public ::testing::TestWithParam<SeriesCase> {};

TEST_P(PlanetSeriesTest, GivesThePublishedPlaceAtJ2000) {
    const SeriesCase& c = GetParam();
    SphericalAstro astro;
    double l, b, r;
    (astro.*c.series)(0.0, l, b, r);
    EXPECT_NEAR(l, c.l, 0.00005);
    EXPECT_NEAR(b, c.b, 0.00005);
    EXPECT_NEAR(r, c.r, 0.0000005);
}

TEST_P(PlanetSeriesTest, KeepsLongitudeInZeroTo360BeforeAndAfterJ2000) {
    SphericalAstro astro;
    // About 487 epochs between -3 and +3 centuries; latitude and radius bounds also catch a series
    // going wildly wrong.
    for (double t = -3.0; t <= 3.0; t += 0.01234) {
        double l, b, r;
        (astro.*GetParam().series)(t, l, b, r);
        EXPECT_GE(l, 0.0) << t;
        EXPECT_LT(l, 360.0) << t;
        EXPECT_LT(std::fabs(b), 20.0) << t;
        EXPECT_GT(r, 0.3) << t;
    }
}

TEST_P(PlanetSeriesTest, MultipleAnglesByAdditionMatchDirectTrigonometry) {
    // Any fault in building the tables of multiple angles (a sign, a range, a
    // group built otherwise) shows as a difference here.
    SphericalAstro byAddition;
    SphericalAstro direct;
    direct.setMultipleAngles(SphericalAstro::MultipleAngles::DirectTrig);
    for (double t = -2.0; t <= 2.0; t += 0.0731) {
        double l1, b1, r1, l2, b2, r2;
        (byAddition.*GetParam().series)(t, l1, b1, r1);
        (direct.*GetParam().series)(t, l2, b2, r2);
        // remainder folds the difference into [-180, 180], so 359.9999999 and 0.0 count as equal.
        EXPECT_NEAR(std::remainder(l1 - l2, 360.0), 0.0, 1e-9) << t;
        EXPECT_NEAR(b1, b2, 1e-9) << t;
        EXPECT_NEAR(r1, r2, 1e-10) << t;
    }
}

TEST_P(PlanetSeriesTest, DependsOnlyOnItsOwnTime) {
    // The working values left by another series never leak into the next one.
    SphericalAstro fresh;
    SphericalAstro used;
    double l, b, r, lu, bu, ru;
    // Running two other series on the same object first leaves behind any working values a series
    // might wrongly reuse.
    used.marsPosition(1.3, l, b, r);
    used.saturnPosition(-0.4, l, b, r);
    (fresh.*GetParam().series)(0.25, l, b, r);
    (used.*GetParam().series)(0.25, lu, bu, ru);
    EXPECT_EQ(l, lu);
    EXPECT_EQ(b, bu);
    EXPECT_EQ(r, ru);
}

INSTANTIATE_TEST_SUITE_P(NineSeries, PlanetSeriesTest, ::testing::ValuesIn(kSeriesAtJ2000),
                         caseName);

TEST(PlanetSeriesTest, MovesAtTheMeanMotionOfTheBody) {
    // Sidereal-of-date periods: one revolution of the Sun in 365.2422 days.
    SphericalAstro astro;
    double l0, l1, b, r;
    astro.sunPosition(0.0, l0, b, r);
    astro.sunPosition(365.2422 / 36525.0, l1, b, r);
    // 365.2422 days in centuries; after one tropical year the Sun's longitude should return within
    // 0.01 degrees.
    EXPECT_NEAR(std::remainder(l1 - l0, 360.0), 0.0, 0.01);
}

TEST(PlutoPrecessionTest, LeavesB1950PlacesAloneAtB1950) {
    const double places[][2] = {{0.0, 0.0}, {250.5, 11.2}, {359.9, -17.0}, {91.0, 3.5}};
    for (const auto& place : places) {
        double l = place[0], b = place[1];
        // T = -0.5 is half a century before J2000, the epoch the test name calls B1950; there the
        // step must change nothing, across the 0/360 wrap too.
        SphericalAstroTestAccess::plutoPrecession(-0.5, l, b);
        EXPECT_NEAR(std::remainder(l - place[0], 360.0), 0.0, 1e-6);
        EXPECT_NEAR(b, place[1], 1e-6);
    }
}

TEST(PlutoPrecessionTest, AddsHalfACenturyOfGeneralPrecessionAtJ2000) {
    double l = 250.0, b = 0.0;
    SphericalAstroTestAccess::plutoPrecession(0.0, l, b);
    // 0.5 century x 5029.1" per century, give or take the ecliptic's own motion.
    EXPECT_NEAR(l - 250.0, 0.5 * 5029.1 / 3600.0, 0.01);
    EXPECT_NEAR(b, 0.0, 0.01);
}

}  // namespace
}  // namespace astrivo
