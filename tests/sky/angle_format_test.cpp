/*
 * Tests formatHours and formatDegrees, which turn an angle in degrees into hours:minutes:seconds
 * or degrees:minutes:seconds text, both into a caller's buffer and as a returned string. It also
 * tests the split helpers degreesToHms and degreesToDms, and checks that no input writes past the
 * given buffer size. The cases show the formats: single-digit leading fields are padded with a
 * space, seconds are not zero-padded, negatives wrap by 360 for hours, and rounding carries into
 * minutes, hours and degrees.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "sky/angle_text.h"

namespace astrivo {
namespace {

// An input angle in degrees and the exact text both forms of the formatter must give.
struct FormatCase {
    double degrees;
    const char* text;
};

class FormatHours : public ::testing::TestWithParam<FormatCase> {};
class FormatDegrees : public ::testing::TestWithParam<FormatCase> {};

// 83.63308 degrees is 5.5755387 h, so 5 h; the remaining 0.5755387 times 60 is 34.5323 min, so 34
// min; the rest times 60 is 31.9392 s, printed as 31.94.
TEST_P(FormatHours, WritesTheExactText) {
    char text[kAngleTextSize];
    formatHours(GetParam().degrees, text, sizeof text);
    EXPECT_STREQ(text, GetParam().text);
    EXPECT_EQ(formatHours(GetParam().degrees), GetParam().text);
}

TEST_P(FormatDegrees, WritesTheExactText) {
    char text[kAngleTextSize];
    formatDegrees(GetParam().degrees, text, sizeof text);
    EXPECT_STREQ(text, GetParam().text);
    EXPECT_EQ(formatDegrees(GetParam().degrees), GetParam().text);
}

// -15 wraps to 345 degrees, giving 23 h. 359.9999 is 23 h 59 min 59.976 s, shown as 59.98, while
// 359.99999 rounds its seconds up to 60 and carries to 24 h, which wraps to 0.
INSTANTIATE_TEST_SUITE_P(
    EdgeCases, FormatHours,
    ::testing::Values(FormatCase{0.0, " 0:00:0.00"}, FormatCase{-15.0, "23:00:0.00"},
                      FormatCase{83.63308, " 5:34:31.94"},
                      FormatCase{359.99999, " 0:00:0.00"},  // wraps to 0h
                      FormatCase{101.25, " 6:45:0.00"}, FormatCase{101.2875, " 6:45:9.00"},
                      // 0h59m59.99998s carries into the hour
                      FormatCase{14.9999999, " 1:00:0.00"}, FormatCase{-0.0000001, " 0:00:0.00"},
                      FormatCase{360.0, " 0:00:0.00"}, FormatCase{359.9999, "23:59:59.98"}));

INSTANTIATE_TEST_SUITE_P(
    EdgeCases, FormatDegrees,
    ::testing::Values(FormatCase{-0.5, "- 0:30:0.0"}, FormatCase{22.0145, "22:00:52.2"},
                      FormatCase{-16.7161, "-16:42:58.0"}, FormatCase{0.0, " 0:00:0.0"},
                      FormatCase{89.99999, "90:00:0.0"}, FormatCase{-89.99999, "-90:00:0.0"},
                      FormatCase{44.99999999, "45:00:0.0"}, FormatCase{-44.99999999, "-45:00:0.0"},
                      FormatCase{59.99995 / 3600.0, " 0:01:0.0"},
                      FormatCase{-0.0000001, " 0:00:0.0"}, FormatCase{44.9999, "44:59:59.6"}));

// The hours and minutes are whole numbers cut down, not rounded; the seconds keep the fraction.
TEST(DegreesToHms, SplitsIntoTruncatedHoursAndMinutes) {
    float h, m, s;
    degreesToHms(83.63308, h, m, s);
    EXPECT_EQ(h, 5.0f);
    EXPECT_EQ(m, 34.0f);
    EXPECT_NEAR(s, 31.9392f, 1e-4f);
    degreesToHms(-15.0, h, m, s);  // raised by 360 once
    EXPECT_EQ(h, 23.0f);
    EXPECT_EQ(m, 0.0f);
    EXPECT_NEAR(s, 0.0f, 1e-6f);
}

TEST(DegreesToDms, SplitsIntoTruncatedDegreesAndMinutes) {
    float d, m, s;
    degreesToDms(16.7161, d, m, s);
    EXPECT_EQ(d, 16.0f);
    EXPECT_EQ(m, 42.0f);
    EXPECT_NEAR(s, 57.96f, 1e-3f);
    // The sign is not kept here: -0.5 becomes 359.5, which is 359 degrees and 30 minutes.
    degreesToDms(-0.5, d, m, s);  // raised by 360 once
    EXPECT_EQ(d, 359.0f);
    EXPECT_EQ(m, 30.0f);
}

// Huge, NaN and infinite inputs, at sizes down to 1, must leave a string shorter than the size and
// the byte just past the size still '#'.
TEST(AngleFormatters, NeverWritePastTheCallerBuffer) {
    const double values[] = {-1e300,
                             1e300,
                             -123456789.0,
                             std::numeric_limits<double>::quiet_NaN(),
                             std::numeric_limits<double>::infinity(),
                             -83.63308};
    for (double v : values) {
        for (std::size_t size : {std::size_t{1}, std::size_t{2}, std::size_t{5}, kAngleTextSize}) {
            // Eight spare bytes keep buffer[size] inside the array even when size equals
            // kAngleTextSize.
            char buffer[kAngleTextSize + 8];
            std::memset(buffer, '#', sizeof buffer);
            formatHours(v, buffer, size);
            EXPECT_LT(std::strlen(buffer), size);
            EXPECT_EQ(buffer[size], '#');
            std::memset(buffer, '#', sizeof buffer);
            formatDegrees(v, buffer, size);
            EXPECT_LT(std::strlen(buffer), size);
            EXPECT_EQ(buffer[size], '#');
        }
    }
}

}  // namespace
}  // namespace astrivo
