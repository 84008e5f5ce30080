/*
 * Checks SkyState's defaults for view and observer, and how setCentreRa turns degrees into whole
 * hours and minutes of time.
 */
#include "core/sky_state.h"

#include <gtest/gtest.h>

namespace astrivo {
namespace {

TEST(SkyState, DefaultsDescribeTheSouthernSkyFromDetroit) {
    SkyState s;
    EXPECT_FLOAT_EQ(s.centreRaHours, 13.0f);
    EXPECT_FLOAT_EQ(s.centreDec, 55.0f);
    EXPECT_FLOAT_EQ(s.viewAngle, 90.0f);
    EXPECT_FLOAT_EQ(s.magLimit, 7.0f);
    EXPECT_EQ(s.viewMode, ViewMode::Geo);
    EXPECT_DOUBLE_EQ(s.centreAlt, 45.0);
    EXPECT_DOUBLE_EQ(s.centreAz, 180.0);
    EXPECT_FLOAT_EQ(s.latitude, 42.33f);
    EXPECT_FLOAT_EQ(s.longitude, -83.0492f);
    // The date is packed as YYYYMMDD so that the three fields are compared at once.
    EXPECT_EQ(s.year * 10000 + s.month * 100 + s.day, 19991101);
    EXPECT_EQ(s.starStyle, StarStyle::DiscLevel2);
    EXPECT_FLOAT_EQ(s.targetStyle, 10.0f);
    EXPECT_EQ(s.equinoxMode, 1);
    EXPECT_EQ(s.topocentric, 1);
    EXPECT_EQ(s.timeLapsePeriodMs, 2000);
    EXPECT_DOUBLE_EQ(s.timeLapseStepDays, 1.0);
    // 13 hours of right ascension times 15 gives 195 degrees.
    EXPECT_FLOAT_EQ(s.centreRaDegrees(), 195.0f);
}

struct CentreCase {
    const char* name;
    float degrees;
    float hours;
    float minutes;
};

class SetCentreRa : public ::testing::TestWithParam<CentreCase> {};

TEST_P(SetCentreRa, SplitsIntoTruncatedHoursAndMinutesOfTime) {
    SkyState s;
    s.setCentreRa(GetParam().degrees);
    EXPECT_FLOAT_EQ(s.centreRaHours, GetParam().hours);
    EXPECT_NEAR(s.centreRaMinutes, GetParam().minutes, 1e-3);
    EXPECT_GE(s.centreRaMinutes, 0.0f);
}

// A negative angle wraps into the day before, so -15 degrees is 23h 0m and -0.25 degrees is 23h
// 59m, and the minutes never go negative.
INSTANTIATE_TEST_SUITE_P(Angles, SetCentreRa,
                         ::testing::Values(CentreCase{"zero", 0.0f, 0.0f, 0.0f},
                                           CentreCase{"minus15", -15.0f, 23.0f, 0.0f},
                                           CentreCase{"fractional", 83.63308f, 5.0f, 34.53232f},
                                           CentreCase{"justBelow360", 359.9f, 23.0f, 59.6f},
                                           CentreCase{"negativeFraction", -0.25f, 23.0f, 59.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace astrivo
