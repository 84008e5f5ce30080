/*
 * Checks the hand-written number readers against C library parsing. readInt, readFloat and
 * readDouble each take a cursor and an end pointer, skip leading white space and an optional sign,
 * and parse digits. On success they store the value and advance the cursor past what they used. On
 * failure they leave both the value and the cursor untouched. The table cases pin edge cases of
 * consumption and rounding. A randomized run then compares readFloat with strtof on numbers
 * printed in the formats the catalogue uses.
 */
#include "catalog/number_reader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

#include "core/c_locale_scope.h"

namespace astrivo {
namespace {

struct IntCase {
    const char* text;
    bool ok;
    int32_t value;
    int consumed;  // characters read when ok
};

class ReadIntTest : public ::testing::TestWithParam<IntCase> {};

TEST_P(ReadIntTest, ReadsLikeScanfPercentD) {
    const IntCase& c = GetParam();
    const std::string text = c.text;
    const char* p = text.data();
    // -777 is a sentinel: a refused read must leave it in place.
    int32_t value = -777;
    EXPECT_EQ(readInt(p, text.data() + text.size(), value), c.ok) << text;
    if (c.ok) {
        EXPECT_EQ(value, c.value) << text;
        // For example, "   1" uses 4 characters, blanks included, and "-12x" stops at 'x' after 3.
        EXPECT_EQ(p - text.data(), c.consumed) << text;
    } else {
        EXPECT_EQ(value, -777) << text;
        EXPECT_EQ(p, text.data()) << text;
    }
}

// "2147483648" is one past INT32_MAX and is refused outright, not clamped. "12.5" reads 12 and
// stops at the '.'.
INSTANTIATE_TEST_SUITE_P(Cases, ReadIntTest,
                         ::testing::Values(IntCase{"   1", true, 1, 4}, IntCase{"+7 ", true, 7, 2},
                                           IntCase{"-12x", true, -12, 3},
                                           IntCase{"\t\r\n0042", true, 42, 7},
                                           IntCase{"2147483647", true, 2147483647, 10},
                                           IntCase{"-2147483648", true, INT32_MIN, 11},
                                           IntCase{"2147483648", false, 0, 0},
                                           IntCase{"99999999999999999999", false, 0, 0},
                                           IntCase{"", false, 0, 0}, IntCase{"   ", false, 0, 0},
                                           IntCase{"+", false, 0, 0}, IntCase{"- 5", false, 0, 0},
                                           IntCase{"+-5", false, 0, 0}, IntCase{"abc", false, 0, 0},
                                           IntCase{"12.5", true, 12, 2}));

struct FloatCase {
    const char* text;
    bool ok;
    float value;
    int consumed;
};

class ReadFloatTest : public ::testing::TestWithParam<FloatCase> {};

TEST_P(ReadFloatTest, ReadsLikeScanfPercentF) {
    const FloatCase& c = GetParam();
    const std::string text = c.text;
    const char* p = text.data();
    float value = -777.0f;
    EXPECT_EQ(readFloat(p, text.data() + text.size(), value), c.ok) << text;
    if (c.ok) {
        EXPECT_EQ(value, c.value) << text;
        EXPECT_EQ(p - text.data(), c.consumed) << text;
    } else {
        EXPECT_EQ(value, -777.0f) << text;
        EXPECT_EQ(p, text.data()) << text;
    }
}

// "7e" uses only 1 character, because an exponent without digits is left unread. "16777217" lies
// halfway between two floats and rounds to the even 16777216. The extra ".000001" puts it above
// the halfway point, so it rounds up to 16777218, which means every digit must count. "0x10" reads
// only the 0. "1e-50" and "1e40" are out of float range and refused.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReadFloatTest,
    ::testing::Values(
        FloatCase{" 6.70", true, 6.70f, 5}, FloatCase{"+1.5", true, 1.5f, 4},
        FloatCase{"-1.46 ", true, -1.46f, 5}, FloatCase{".5", true, 0.5f, 2},
        FloatCase{"5.", true, 5.0f, 2}, FloatCase{"1e3", true, 1000.0f, 3},
        FloatCase{"+2E-2", true, 0.02f, 5}, FloatCase{"7e", true, 7.0f, 1},
        FloatCase{"45.2292     ", true, 45.2292f, 7}, FloatCase{"12,5", true, 12.0f, 2},
        FloatCase{"16777217", true, 16777216.0f, 8}, FloatCase{"16777219", true, 16777220.0f, 8},
        FloatCase{"16777217.000001", true, 16777218.0f, 15}, FloatCase{"-0.0", true, -0.0f, 4},
        FloatCase{"0x10", true, 0.0f, 1}, FloatCase{"1e-50", false, 0, 0},
        FloatCase{"+-1", false, 0, 0}, FloatCase{"nan", false, 0, 0}, FloatCase{"inf", false, 0, 0},
        FloatCase{"-infinity", false, 0, 0}, FloatCase{"1e40", false, 0, 0},
        FloatCase{"", false, 0, 0}, FloatCase{" \t", false, 0, 0}, FloatCase{"-", false, 0, 0},
        FloatCase{"x1", false, 0, 0}));

TEST(ReadFloat, NeverReadsPastTheEndItIsGiven) {
    const std::string text = "123.456";
    const char* p = text.data();
    float value = 0.0f;
    // The end is set after "123.", so the read stops there with 123 even though digits follow in
    // memory.
    ASSERT_TRUE(readFloat(p, text.data() + 4, value));
    EXPECT_EQ(value, 123.0f);
    EXPECT_EQ(p, text.data() + 4);
}

// Doubles read as strtod reads them in the C locale; what is no finite
// number, or a plus sign followed by a minus, is refused and moves nothing.
TEST(ReadDouble, ReadsLikeStrtodInTheCLocale) {
    const CLocaleScope cLocale;
    for (const char* text : {"2461391.67", "  -.5", "+1e3", "5373484.49", "1e308", "0.1"}) {
        const char* p = text;
        double value = 0.0;
        ASSERT_TRUE(readDouble(p, text + std::strlen(text), value)) << text;
        char* stop = nullptr;
        // Both the value and the stopping point must match strtod exactly.
        EXPECT_EQ(value, std::strtod(text, &stop)) << text;
        EXPECT_EQ(p, stop) << text;
    }
    // "1e400" is beyond the double range. The rest hold no digits, a doubled sign, or a word.
    for (const char* text : {"inf", "nan", "1e400", "+-1", "", " ", "x"}) {
        const char* p = text;
        double value = 7.0;
        EXPECT_FALSE(readDouble(p, text + std::strlen(text), value)) << text;
        EXPECT_EQ(p, text) << text;
        EXPECT_EQ(value, 7.0) << text;
    }
}

// The C library's strtof is correctly rounded; so must ours be, on the
// numbers the condensed formats print.
TEST(ReadFloat, AgreesWithStrtofOnPrintedCatalogueNumbers) {
    // A fixed seed makes every run see the same 400000 numbers. A failure prints the string.
    std::mt19937 random(20240607);
    std::uniform_real_distribution<double> angle(-90.0, 360.0);
    std::uniform_int_distribution<int> scale(-30, 30);
    const char* formats[] = {"%12.8f", "%9.6f", "%8.5f", "%7.4f", "%5.2f",
                             "%.9g",   "%+.3e", "%.15g", "%.17g", "%.8f"};
    char text[64];
    const CLocaleScope cLocale;  // snprintf and strtof use '.' only in the "C" locale
    for (int i = 0; i < 400000; ++i) {
        // The i % 10 < 5 branch pairs plain angles in [-90, 360) with the five fixed formats. The
        // other branch scales values by 10^-30 to 10^30 for the %g, %e and %.8f formats.
        const double x = i % 10 < 5 ? angle(random) : angle(random) * std::pow(10.0, scale(random));
        std::snprintf(text, sizeof text, formats[i % 10], x);
        const std::string s = text;
        const char* p = s.data();
        float ours = 0.0f;
        ASSERT_TRUE(readFloat(p, s.data() + s.size(), ours)) << s;
        // Exact equality: any difference in rounding fails.
        ASSERT_EQ(ours, std::strtof(text, nullptr)) << s;
    }
}

}  // namespace
}  // namespace astrivo
