/*
 * Checks EntryScanner, which reads numbers and single characters one after another from one text,
 * as scanf's %f does, with an optional field width. The parameterised suite gives number() one
 * text at a time and compares its result and output value. The plain tests chain number(),
 * literal(), wholeNumber() and atEnd() on one scanner. They show that each read moves the position
 * on, that a failed read leaves its output alone and makes the later reads fail too, and that
 * atEnd() holds only after good reads followed by white space.
 */
#include "ui/entry_scanner.h"

#include <gtest/gtest.h>

#include <string>

namespace astrivo {
namespace {

// One call of number(): the text, the field width, whether it should parse and the value expected.
// In these cases a width of 0 lets the number run as far as it goes, as in "1.5e2".
struct NumberCase {
    const char* name;
    std::string text;
    std::size_t width;
    bool parses;
    // Compared only when parses is true; refusals write 0 here as a placeholder.
    float value;
};

class EntryScannerNumber : public ::testing::TestWithParam<NumberCase> {};

TEST_P(EntryScannerNumber, ReadsLikeScanfF) {
    const NumberCase& c = GetParam();
    // The sentinel -777 shows whether a refused read wrote anything: after a refusal value must
    // still hold it.
    float value = -777.0f;
    EXPECT_EQ(EntryScanner(c.text).number(value, c.width), c.parses);
    EXPECT_FLOAT_EQ(value, c.parses ? c.value : -777.0f);
}

// Width cases traced: "1230" with width 2 reads "12", giving 12; "-530" with width 2 reads "-5",
// because the sign uses one of the two characters; "   1230" skips the blanks before it counts.
// The lambda names each instance after its name field, so every name must be a unique identifier.
INSTANTIATE_TEST_SUITE_P(
    Cases, EntryScannerNumber,
    ::testing::Values(NumberCase{"plain", "42.33", 0, true, 42.33f},
                      NumberCase{"leadingBlanksSkipped", "   -83.0492", 0, true, -83.0492f},
                      NumberCase{"plusSign", "+7.5", 0, true, 7.5f},
                      NumberCase{"trailingGarbageIgnored", "12abc", 0, true, 12.0f},
                      NumberCase{"exponent", "1.5e2", 0, true, 150.0f},
                      NumberCase{"leadingPoint", ".5", 0, true, 0.5f},
                      NumberCase{"widthCutsDigits", "1230", 2, true, 12.0f},
                      NumberCase{"widthCountsTheSign", "-530", 2, true, -5.0f},
                      NumberCase{"widthStartsAfterBlanks", "   1230", 2, true, 12.0f},
                      NumberCase{"commaIsTheDecimalPoint", "3,5", 0, true, 3.5f},
                      NumberCase{"letters", "abc", 0, false, 0.0f},
                      NumberCase{"empty", "", 0, false, 0.0f},
                      NumberCase{"blanksOnly", "   ", 0, false, 0.0f},
                      NumberCase{"signOnly", "-", 0, false, 0.0f},
                      NumberCase{"plusMinus", "+-3", 0, false, 0.0f},
                      NumberCase{"infinityRefused", "inf", 0, false, 0.0f},
                      NumberCase{"nanRefused", "nan", 0, false, 0.0f},
                      NumberCase{"overflowRefused", "1e99", 0, false, 0.0f}),
    [](const auto& info) { return std::string(info.param.name); });

// The && chain stops at the first failed read; width 2 makes the hour stop at "14" before the
// colon.
TEST(EntryScanner, ReadsTimeWithColon) {
    EntryScanner scan("14:05");
    double hour = 0.0, minute = 0.0;
    EXPECT_TRUE(scan.number(hour, 2) && scan.literal(':') && scan.number(minute, 2));
    EXPECT_EQ(hour, 14.0);
    EXPECT_EQ(minute, 5.0);
}

// Width 2 reads "12" from "1230"; the next character is '3', not ':', so literal fails. The
// following number() fails as well, though "30" is left, and minute keeps 33.
TEST(EntryScanner, StopsAtTheFirstMismatch) {
    EntryScanner scan("1230");
    double hour = 0.0, minute = 33.0;
    EXPECT_TRUE(scan.number(hour, 2));
    EXPECT_FALSE(scan.literal(':'));
    EXPECT_FALSE(scan.number(minute, 2));
    EXPECT_EQ(hour, 12.0);
    EXPECT_EQ(minute, 33.0);
}

// "x" stops the first read. The second read also fails although " 5" follows, because a failure
// sticks to the scanner.
TEST(EntryScanner, NothingIsReadAfterAFailedNumber) {
    EntryScanner scan("x 5");
    float first = 1.0f, second = 2.0f;
    EXPECT_FALSE(scan.number(first));
    EXPECT_FALSE(scan.number(second));
    EXPECT_EQ(first, 1.0f);
    EXPECT_EQ(second, 2.0f);
}

// Width 4 on "1999.99" reads "1999". "-2.9" is refused because it has a fraction. "3e10" is
// 30,000,000,000, beyond the int maximum of 2,147,483,647. value is reset to 9 first so the checks
// show that neither refusal writes it.
TEST(EntryScanner, TakesOnlyWholeNumbersWithinTheIntRange) {
    int value = 9;
    EXPECT_TRUE(EntryScanner("-2").wholeNumber(value));
    EXPECT_EQ(value, -2);
    EXPECT_TRUE(EntryScanner("1999.99").wholeNumber(value, 4));  // "1999"
    EXPECT_EQ(value, 1999);
    value = 9;
    EXPECT_FALSE(EntryScanner("-2.9").wholeNumber(value));
    EXPECT_FALSE(EntryScanner("3e10").wholeNumber(value));
    EXPECT_EQ(value, 9);
}

// atEnd is false at first even though the text is only " 12:30  ". After the reads only blanks are
// left, so it turns true. A leftover "x" keeps it false, and so does a failed read.
TEST(EntryScanner, IsAtTheEndOnlyAfterGoodReadsAndWhiteSpace) {
    EntryScanner good(" 12:30  ");
    double hour = 0.0, minute = 0.0;
    EXPECT_FALSE(good.atEnd());
    EXPECT_TRUE(good.number(hour) && good.literal(':') && good.number(minute));
    EXPECT_TRUE(good.atEnd());
    EntryScanner trailing("12x");
    EXPECT_TRUE(trailing.number(hour));
    EXPECT_FALSE(trailing.atEnd());
    EntryScanner failed("x");
    EXPECT_FALSE(failed.number(hour));
    EXPECT_FALSE(failed.atEnd());
}

// The double overload keeps every digit. In a float the spacing near 2.46 million is 0.25, so
// 2461391.67 would become 2461391.75.
TEST(EntryScanner, ReadsADoubleToFullPrecision) {
    double julian = 0.0;
    EXPECT_TRUE(EntryScanner("2461391.67").number(julian));
    EXPECT_EQ(julian, 2461391.67);
}

}  // namespace
}  // namespace astrivo
