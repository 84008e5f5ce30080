/*
 * Tests the fixed-column readers for raw catalogue text. fieldToInt and fieldToFloat read at most
 * n characters, skip leading blanks, take an optional sign and digits, and stop at the first other
 * character. They give 0 for blank text, for text with no number, and, for integers, on overflow.
 * columns and columnChar count from column 1 and treat anything past the line end as missing or
 * blank. readIntFrom and readFloatFrom skip blanks from a start column and report whether they
 * found a number. The sexagesimal helpers turn hours or degrees, minutes and seconds into decimal
 * degrees.
 */
#include "catalog/raw_fields.h"

#include <gtest/gtest.h>

#include <string>

namespace astrivo {
namespace {

struct IntFieldCase {
    const char* name;
    const char* text;
    int n;
    int32_t expected;
};

class FieldToIntCase : public ::testing::TestWithParam<IntFieldCase> {};

TEST_P(FieldToIntCase, ConvertsLikeADecimalInteger) {
    const IntFieldCase& c = GetParam();
    EXPECT_EQ(fieldToInt(c.text, c.n), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Fields, FieldToIntCase,
    ::testing::Values(
        IntFieldCase{"rightAligned", "   1", 4, 1}, IntFieldCase{"allBlank", "    ", 4, 0},
        IntFieldCase{"negative", " -5", 3, -5}, IntFieldCase{"plus", "+7", 2, 7},
        IntFieldCase{"leadingZeros", "09", 2, 9}, IntFieldCase{"stopsAtNonDigit", "12ab", 4, 12},
        IntFieldCase{"readsOnlyItsColumns", "123456", 2, 12}, IntFieldCase{"noNumber", "ab", 2, 0},
        IntFieldCase{"empty", "", 0, 0}, IntFieldCase{"overflowGivesZero", "99999999999", 11, 0}),
    [](const ::testing::TestParamInfo<IntFieldCase>& info) { return info.param.name; });

struct FloatFieldCase {
    const char* name;
    const char* text;
    int n;
    float expected;
};

class FieldToFloatCase : public ::testing::TestWithParam<FloatFieldCase> {};

TEST_P(FieldToFloatCase, ConvertsLikeADecimalReal) {
    const FloatFieldCase& c = GetParam();
    EXPECT_EQ(fieldToFloat(c.text, c.n), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Fields, FieldToFloatCase,
                         ::testing::Values(FloatFieldCase{"magnitude", " 6.70", 5, 6.70f},
                                           FloatFieldCase{"signInFirstColumn", "-1.46", 5, -1.46f},
                                           FloatFieldCase{"seconds", "09.9", 4, 9.9f},
                                           FloatFieldCase{"allBlank", "     ", 5, 0.0f},
                                           FloatFieldCase{"stopsAtBar", " 9.10|", 6, 9.10f},
                                           FloatFieldCase{"readsOnlyItsColumns", "15.25", 4, 15.2f},
                                           FloatFieldCase{"pointFirst", ".012", 4, 0.012f},
                                           FloatFieldCase{"commaIsNoDecimalPoint", "6,70", 4, 6.0f},
                                           FloatFieldCase{"noNumber", "  A1V", 5, 0.0f}),
                         [](const ::testing::TestParamInfo<FloatFieldCase>& info) {
                             return info.param.name;
                         });

TEST(Columns, CountFromOneAndStopAtTheLineEnd) {
    EXPECT_EQ(columns("abcdef", 2, 4), "bcd");
    // Columns 5 to 9 of a six-character line give only "ef". A start past the end, or a start of 0
    // before column 1, gives empty text.
    EXPECT_EQ(columns("abcdef", 5, 9), "ef");
    EXPECT_EQ(columns("abcdef", 7, 9), "");
    EXPECT_EQ(columns("abcdef", 0, 2), "");
    EXPECT_EQ(columnChar("abc-", 4), '-');
    // A column past the line end reads as a blank.
    EXPECT_EQ(columnChar("abc", 4), ' ');
}

TEST(SkipAndRead, SkipsBlanksFromTheStartColumnAndStopsAtTheFirstNonNumber) {
    // Column 3 starts the blank-padded number, column 18 the hours, column 30 the declination sign
    // and column 42 the magnitude.
    const std::string line = "H|      118218| |05 30 15.00|-00 30 00.0| 9.10|";
    int32_t hip = 0;
    float hours = 0.0f, vmag = 0.0f, degrees = 0.0f;
    EXPECT_TRUE(readIntFrom(line, 3, hip));
    EXPECT_EQ(hip, 118218);
    EXPECT_TRUE(readFloatFrom(line, 18, hours));
    // Reading stops at the blank after "05", so only the hours are read.
    EXPECT_EQ(hours, 5.0f);
    EXPECT_TRUE(readFloatFrom(line, 31, degrees));
    // Column 31 lies just after the minus at column 30, so only "00" is read and the value is 0
    // with no sign.
    EXPECT_EQ(degrees, 0.0f);
    EXPECT_TRUE(readFloatFrom(line, 42, vmag));
    EXPECT_EQ(vmag, 9.10f);
    float nothing = 42.0f;
    // Column 8 begins a run of blanks that ends at a bar, so no number is found.
    EXPECT_FALSE(readFloatFrom("H|    |     |", 8, nothing));
    EXPECT_FALSE(readFloatFrom(line, 400, nothing));
    // Failed reads leave the output untouched.
    EXPECT_EQ(nothing, 42.0f);
}

TEST(Sexagesimal, FiveHoursThirtyMinutesFifteenSecondsIs82Point5625Degrees) {
    // 5 + 30/60 + 15/3600 = 5.5041667 h, and × 15 = 82.5625°. Likewise 0h05m09.9s gives 1.29125°.
    EXPECT_DOUBLE_EQ(raDegreesFromHms(5, 30, 15.0), 82.5625);
    EXPECT_DOUBLE_EQ(raDegreesFromHms(0, 5, 9.9), 1.29125);
}

TEST(Sexagesimal, TheSignComesOnlyFromTheSignColumn) {
    EXPECT_DOUBLE_EQ(decDegreesFromDms('-', 0, 30, 0), -0.5);
    EXPECT_DOUBLE_EQ(decDegreesFromDms('+', 0, 30, 0), 0.5);
    EXPECT_DOUBLE_EQ(decDegreesFromDms(' ', 0, 30, 0), 0.5);
    EXPECT_DOUBLE_EQ(decDegreesFromDms('-', 5, 30, 15), -(5.0 + 30.0 / 60.0 + 15.0 / 3600.0));
    // A minus read with the degrees does not flip the sign a second time.
    EXPECT_DOUBLE_EQ(decDegreesFromDms('+', -5, 30, 0), 5.5);
}

}  // namespace
}  // namespace astrivo
