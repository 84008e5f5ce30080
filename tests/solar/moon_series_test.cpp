#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "solar/spherical_astro.h"

namespace astrivo {
namespace {

struct MoonCase {
    double t;
    double raHours;
    double decDeg;
};

class MoonSeriesTest : public ::testing::TestWithParam<MoonCase> {};

TEST_P(MoonSeriesTest, GivesThePublishedPlace) {
    double ra, dec;
    SphericalAstro::moonPosition(GetParam().t, ra, dec);
    EXPECT_NEAR(ra, GetParam().raHours, 0.000005);
    EXPECT_NEAR(dec, GetParam().decDeg, 0.000005);
}

INSTANTIATE_TEST_SUITE_P(Epochs, MoonSeriesTest,
                         ::testing::Values(MoonCase{0.0, 14.82996, -10.90363},
                                           MoonCase{0.1, 6.96189, 23.50826}));

TEST(MoonSeriesTest, StaysInRangeAndMovesSmoothlyThroughZeroHours) {
    double previousRa = -1.0;
    double previousDec = 0.0;
    const double step = 0.1 / 36525.0;  // 0.1 day: the Moon moves about 1.3 degrees
    for (double t = -0.01; t <= 0.01; t += step) {
        double ra, dec;
        SphericalAstro::moonPosition(t, ra, dec);
        ASSERT_GE(ra, 0.0);
        ASSERT_LT(ra, 24.0);
        ASSERT_LT(std::fabs(dec), 29.0);
        if (previousRa >= 0.0) {
            const double dRa = std::remainder(ra - previousRa, 24.0);
            EXPECT_GT(dRa, 0.0) << t;  // always eastwards
            EXPECT_LT(dRa, 0.25) << t;
            EXPECT_LT(std::fabs(dec - previousDec), 1.0) << t;
        }
        previousRa = ra;
        previousDec = dec;
    }
}

// Right ascensions (hours, 0..24) of one ecliptic direction turned to the
// equator with the series' rounded obliquity pair: by the half-angle form
// 2 atan(y / (x + rho)), rho = sqrt(1 - z^2), and by the direction of (x, y).
struct RaForms {
    double halfAngle;
    double direction;
};

RaForms raForms(double lambda, double beta) {
    const double x = std::cos(beta) * std::cos(lambda);
    const double v = std::cos(beta) * std::sin(lambda);
    const double w = std::sin(beta);
    const double y = 0.91748 * v - 0.39778 * w;
    const double z = 0.39778 * v + 0.91748 * w;
    const double rho = std::sqrt(1.0 - z * z);
    const double hoursPerRadian = 24.0 / 6.283185307;
    return {std::fmod(2.0 * hoursPerRadian * std::atan(y / (x + rho)) + 24.0, 24.0),
            std::fmod(hoursPerRadian * std::atan2(y, x) + 24.0, 24.0)};
}

// Arcseconds of arc between two right ascensions in hours.
double raArcseconds(double a, double b) {
    return std::fabs(std::remainder(a - b, 24.0)) * 15.0 * 3600.0;
}

// More than 10 degrees from 12 hours the result is the half-angle form's to
// 0.1 arcsecond; nearer, where that form swings through 0 hours, it follows
// the direction of (x, y), which differs from the half-angle form by less
// than 0.1 arcsecond at 10 degrees.
TEST(MoonSeriesTest, FollowsTheHalfAngleFormAwayFromTwelveHoursAndTheDirectionNearIt) {
    constexpr double kDeg = 3.14159265358979323846 / 180.0;
    int far = 0;
    int near = 0;
    for (double betaDeg : {-5.4, -3.0, 0.0, 0.001, 1.5, 5.4}) {
        // Every 0.1 degree, and every 0.0001 degree within 0.05 degree of 180.
        std::vector<double> lambdas;
        for (int i = 0; i < 3600; ++i) lambdas.push_back(i * 0.1);
        for (int i = -500; i <= 500; ++i) lambdas.push_back(180.0 + i * 0.0001);
        for (double lambdaDeg : lambdas) {
            const RaForms forms = raForms(lambdaDeg * kDeg, betaDeg * kDeg);
            double ra, dec;
            SphericalAstro::fixedObliquityEquatorial(lambdaDeg * kDeg, betaDeg * kDeg, ra, dec);
            ASSERT_GE(ra, 0.0);
            ASSERT_LT(ra, 24.0);
            if (raArcseconds(forms.halfAngle, 12.0) > 10.0 * 3600.0) {
                ASSERT_LT(raArcseconds(ra, forms.halfAngle), 0.1) << lambdaDeg << " " << betaDeg;
                ++far;
            } else {
                ASSERT_LT(raArcseconds(ra, forms.direction), 0.2) << lambdaDeg << " " << betaDeg;
                ++near;
            }
        }
    }
    EXPECT_GT(far, 6 * 3000);
    EXPECT_GT(near, 6 * 1000);
}

TEST(MoonSeriesTest, CrossesTwelveHoursWithoutAJump) {
    // Days from J2000 at which the Moon passes 12 hours of right ascension
    // (2000 January 24 and August 3); each scan runs half a day either side
    // in steps of ten seconds, in which the Moon moves about 0.0004 hours.
    for (double crossingDay : {23.75, 215.01}) {
        SCOPED_TRACE(crossingDay);
        const double step = 10.0 / 86400.0;
        double previous = -1.0;
        double first = 0.0;
        for (double day = crossingDay - 0.5; day <= crossingDay + 0.5; day += step) {
            double ra, dec;
            SphericalAstro::moonPosition(day / 36525.0, ra, dec);
            if (previous < 0.0) {
                first = ra;
            } else {
                const double dRa = ra - previous;
                ASSERT_GT(dRa, 0.0) << day;
                ASSERT_LT(dRa, 0.001) << day;
            }
            previous = ra;
        }
        EXPECT_LT(first, 12.0);
        EXPECT_GT(previous, 12.0);
    }
}

}  // namespace
}  // namespace astrivo
