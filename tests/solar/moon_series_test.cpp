#include <gtest/gtest.h>

#include <cmath>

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

}  // namespace
}  // namespace astrivo
