/*
 * Checks splitSexagesimal, which turns a value into a sign, a whole part, minutes, seconds and an
 * integer fraction of the last decimal place. It rounds to the requested decimals before
 * splitting, so carries ripple up through seconds and minutes into the whole part. The cases cover
 * carries at minute, degree and pole boundaries, and the wrap of a whole part equal to the wrap
 * value back to zero. They also cover the sign dropped when a value rounds to zero, and the
 * refusal of non-finite, oversized or out-of-range-precision input.
 */
#include "core/sexagesimal.h"

#include <gtest/gtest.h>

#include <limits>

namespace astrivo {
namespace {

struct SplitCase {
    double value;
    int decimals;
    // Zero means no wrap; 24 turns a whole part that rounds up to 24 into 0, as the hour cases
    // use.
    int wrap;
    bool negative;
    int whole, minutes, seconds;
    // The digits after the decimal point of the seconds as an integer; for example, 59.99996 s at
    // 5 decimals gives 99996.
    int64_t fraction;
};

class SplitSexagesimal : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitSexagesimal, RoundsBeforeItSplits) {
    const SplitCase& c = GetParam();
    const std::optional<SexagesimalParts> parts = splitSexagesimal(c.value, c.decimals, c.wrap);
    ASSERT_TRUE(parts.has_value());
    EXPECT_EQ(parts->negative, c.negative);
    EXPECT_EQ(parts->whole, c.whole);
    EXPECT_EQ(parts->minutes, c.minutes);
    EXPECT_EQ(parts->seconds, c.seconds);
    EXPECT_EQ(parts->fraction, c.fraction);
}

INSTANTIATE_TEST_SUITE_P(
    EdgeCases, SplitSexagesimal,
    ::testing::Values(
        // 44°59'59.99996": the seconds round up into the minute, the minute into the degree.
        SplitCase{44.99999999, 1, 0, false, 45, 0, 0, 0},
        SplitCase{44.99999999, 3, 0, false, 45, 0, 0, 0},
        SplitCase{44.99999999, 5, 0, false, 44, 59, 59, 99996},
        SplitCase{-44.99999999, 1, 0, true, 45, 0, 0, 0},
        // 0°00'59.99995"
        SplitCase{59.99995 / 3600.0, 0, 0, false, 0, 1, 0, 0},
        SplitCase{59.99995 / 3600.0, 2, 0, false, 0, 1, 0, 0},
        SplitCase{59.99995 / 3600.0, 4, 0, false, 0, 1, 0, 0},
        SplitCase{59.99994 / 3600.0, 4, 0, false, 0, 0, 59, 9999},
        // A value that rounds to zero has no sign.
        SplitCase{-0.0000001, 1, 0, false, 0, 0, 0, 0},
        SplitCase{-0.0000001, 6, 0, true, 0, 0, 0, 360}, SplitCase{-0.5, 1, 0, true, 0, 30, 0, 0},
        // 359.99999° as hours: 23h59m59.9976s rounds to 24h, which is 0h.
        SplitCase{359.99999 / 15.0, 2, 24, false, 0, 0, 0, 0},
        SplitCase{359.99999 / 15.0, 2, 0, false, 24, 0, 0, 0},
        SplitCase{359.99999 / 15.0, 4, 24, false, 23, 59, 59, 9976},
        // Declinations at the poles.
        SplitCase{89.99999, 1, 0, false, 90, 0, 0, 0},
        SplitCase{-89.99999, 1, 0, true, 90, 0, 0, 0},
        SplitCase{-89.99999, 2, 0, true, 89, 59, 59, 96},
        // Ordinary values are unchanged by the carry.
        SplitCase{83.63308 / 15.0, 2, 24, false, 5, 34, 31, 94},
        SplitCase{-16.7161, 1, 0, true, 16, 42, 58, 0}));

// Twice the largest whole part is refused, while the largest itself, negative and at the most
// decimals, still splits with its sign.
TEST(SplitSexagesimal, RefusesWhatCannotBeSplit) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_FALSE(splitSexagesimal(nan, 1, 0).has_value());
    EXPECT_FALSE(splitSexagesimal(inf, 1, 0).has_value());
    EXPECT_FALSE(splitSexagesimal(-inf, 2, 24).has_value());
    EXPECT_FALSE(splitSexagesimal(2.0 * kMaxSexagesimalWhole, 1, 0).has_value());
    EXPECT_FALSE(splitSexagesimal(1.0, -1, 0).has_value());
    EXPECT_FALSE(splitSexagesimal(1.0, kMaxSexagesimalDecimals + 1, 0).has_value());
    const std::optional<SexagesimalParts> largest =
        splitSexagesimal(-kMaxSexagesimalWhole, kMaxSexagesimalDecimals, 0);
    ASSERT_TRUE(largest.has_value());
    EXPECT_EQ(largest->whole, 1000000000);
    EXPECT_TRUE(largest->negative);
}

// Just before and after every minute of a degree and at every precision: no
// field reaches 60 and the parts give back the value to half a unit of the
// last place.
TEST(SplitSexagesimal, NoFieldReachesSixtyAroundAnyMinute) {
    // The unit is one step in the last place of the seconds, such as 0.01 s at two decimals; the
    // nudges fall just either side of half a unit around each minute up to 2 degrees.
    for (int decimals = 0; decimals <= kMaxSexagesimalDecimals; ++decimals) {
        double unit = 1.0;
        for (int i = 0; i < decimals; ++i) unit /= 10.0;
        for (int minute = 1; minute <= 120; ++minute) {
            for (double nudge : {-0.6, -0.5001, -0.4999, -1e-3, 1e-3, 0.4999}) {
                const double value = minute / 60.0 + nudge * unit / 3600.0;
                const std::optional<SexagesimalParts> parts = splitSexagesimal(value, decimals, 0);
                ASSERT_TRUE(parts.has_value());
                EXPECT_LT(parts->minutes, 60) << value << " " << decimals;
                EXPECT_LT(parts->seconds, 60) << value << " " << decimals;
                const double back = parts->whole + parts->minutes / 60.0 +
                                    (parts->seconds + parts->fraction * unit) / 3600.0;
                // The tolerance is half a unit plus a small margin, since rounding can move the
                // value by up to half the last place.
                EXPECT_NEAR(back, value, 0.5001 * unit / 3600.0) << value << " " << decimals;
            }
        }
    }
}

}  // namespace
}  // namespace astrivo
