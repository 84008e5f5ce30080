/*
 * Checks that the hand-written number writers print byte for byte what snprintf prints in the "C"
 * locale. writeFixed and writeInt write into a caller's buffer and return the end pointer.
 * writeFixed returns null for values it refuses. The tests compare against snprintf on hand-picked
 * edge values, on random values in each condensed field width, and on exact binary ties. They then
 * check that whole Bright Star, Hipparcos and Tycho lines equal their format strings.
 */
#include "catalog/number_writer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

#include "catalog/condensed_lines.h"
#include "core/c_locale_scope.h"
#include "support/raw_catalog_writer.h"

namespace astrivo {
namespace {

// What snprintf writes in the "C" locale: the reference the writers match
// whatever the locale the tests run in.
template <typename... Args>
std::string printedInC(const char* format, Args... args) {
    const CLocaleScope c;
    char text[512];
    std::snprintf(text, sizeof text, format, args...);
    return text;
}

// Width and precision are passed as arguments through "%*.*f".
std::string viaSnprintf(double value, int width, int decimals) {
    return printedInC("%*.*f", width, decimals, value);
}

std::string viaWriteFixed(double value, int width, int decimals) {
    // The marker "<outside>" never equals snprintf output, so a value writeFixed refuses fails the
    // comparison instead of passing unseen.
    char text[kNumberWriterRoom + 8];
    char* end = writeFixed(text, value, width, decimals);
    return end == nullptr ? std::string("<outside>") : std::string(text, end);
}

struct FixedCase {
    const char* name;
    double value;
    int width;
    int decimals;
};

class WriteFixedCase : public ::testing::TestWithParam<FixedCase> {};

TEST_P(WriteFixedCase, MatchesSnprintf) {
    const FixedCase& c = GetParam();
    EXPECT_EQ(viaWriteFixed(c.value, c.width, c.decimals),
              viaSnprintf(c.value, c.width, c.decimals));
}

// Some expected outputs: 0.125 and 0.375 are exact in binary, so they print "0.12" and "0.38".
// 0.5, 2.5 and 1.5 print "0", "2" and "2". -0.001 keeps its minus as "-0.00". 123456.789 overflows
// width 5 as "123456.79". 9.9999999 carries into "10.00000".
INSTANTIATE_TEST_SUITE_P(
    EdgeValues, WriteFixedCase,
    ::testing::Values(FixedCase{"zero", 0.0, 5, 2}, FixedCase{"negativeZero", -0.0, 5, 2},
                      FixedCase{"negativeRoundsToZero", -0.001, 5, 2},
                      FixedCase{"tieToEvenDown", 0.125, 5, 2},
                      FixedCase{"tieToEvenUp", 0.375, 5, 2}, FixedCase{"halfToEvenZero", 0.5, 3, 0},
                      FixedCase{"halfToEvenTwo", 2.5, 3, 0}, FixedCase{"oneAndHalf", 1.5, 3, 0},
                      FixedCase{"brightest", -1.46, 5, 2},
                      FixedCase{"floatMagnitude", static_cast<double>(6.7f), 9, 6},
                      FixedCase{"floatDegrees", static_cast<double>(359.99998f), 12, 8},
                      FixedCase{"southPole", -90.0, 7, 4}, FixedCase{"unplottable", 99.99, 9, 6},
                      FixedCase{"widerThanWidth", 123456.789, 5, 2},
                      FixedCase{"nineDecimals", 0.123456789012, 12, 9},
                      FixedCase{"subnormal", 4.9e-324, 12, 8},
                      FixedCase{"justBelowLimit", 999999999.99, 14, 2},
                      FixedCase{"carryIntoInteger", 9.9999999, 8, 5}),
    [](const ::testing::TestParamInfo<FixedCase>& info) { return info.param.name; });

TEST(WriteFixed, MatchesSnprintfOnRandomValuesOfEveryCondensedField) {
    rawgen::SplitMix rng(20240601);
    const struct {
        int width;
        int decimals;
        double span;
    } kFields[] = {{5, 2, 30.0}, {8, 5, 720.0}, {7, 4, 180.0}, {9, 6, 720.0}, {12, 8, 720.0}};
    for (const auto& field : kFields) {
        for (int i = 0; i < 100000; ++i) {
            const double value = (rng.uniform() - 0.5) * field.span;
            // Single-precision values as the catalogue fields hold them, and
            // values with few decimals, where exact ties occur.
            const double asFloat = static_cast<float>(value);
            // Rounding to three decimals produces values that sit on or next to a rounding tie for
            // the 2-decimal field.
            const double shortDecimal = std::round(value * 1000.0) / 1000.0;
            for (double v : {value, asFloat, shortDecimal}) {
                ASSERT_EQ(viaWriteFixed(v, field.width, field.decimals),
                          viaSnprintf(v, field.width, field.decimals))
                    << "value " << v;
            }
        }
    }
}

TEST(WriteFixed, MatchesSnprintfOnExactBinaryTies) {
    // k / 2^n with n ≤ decimals are exact ties one digit past the last kept.
    for (int decimals = 0; decimals <= 6; ++decimals) {
        for (int k = -4096; k <= 4096; ++k) {
            // For example, with 2 decimals k / 8 gives 3/8 = 0.375, a tie in the third digit.
            // Width 1 keeps padding out of the comparison.
            const double v = std::ldexp(static_cast<double>(k), -(decimals + 1));
            ASSERT_EQ(viaWriteFixed(v, 1, decimals), viaSnprintf(v, 1, decimals)) << v;
        }
    }
}

TEST(WriteFixed, DeclinesValuesOutsideItsRange) {
    char text[kNumberWriterRoom];
    // 1e9 is refused while 999999999.99 is accepted above. 10 decimals is refused while 9 is
    // accepted, which marks both edges of the range.
    EXPECT_EQ(writeFixed(text, 1e9, 5, 2), nullptr);
    EXPECT_EQ(writeFixed(text, std::numeric_limits<double>::infinity(), 5, 2), nullptr);
    EXPECT_EQ(writeFixed(text, std::nan(""), 5, 2), nullptr);
    EXPECT_EQ(writeFixed(text, 1.0, 5, 10), nullptr);
}

TEST(WriteInt, MatchesSnprintf) {
    // The values include INT32_MIN and numbers wider than widths 4 and 6, which must widen as
    // snprintf does.
    for (int32_t v : {0, 1, -1, 9110, 100081, -2147483647 - 1, 2147483647, 953712345}) {
        for (int width : {1, 4, 6, 10}) {
            char expected[32];
            std::snprintf(expected, sizeof expected, "%*d", width, v);
            char text[kNumberWriterRoom];
            EXPECT_EQ(std::string(text, writeInt(text, v, width)), expected);
        }
    }
}

TEST(CondensedLines, EveryLineIsTheBytesOfItsFormatString) {
    rawgen::SplitMix rng(7);
    char line[kCondensedLineRoom];
    // The last values leave the fast range and take the snprintf path.
    const double odd[] = {1e12, -1e30, std::numeric_limits<double>::infinity(), -0.0};
    for (int i = 0; i < 20000; ++i) {
        const auto id = static_cast<int32_t>(rng.next() % 2000000000);
        double ra = 360.0 * rng.uniform();
        double dec = 180.0 * rng.uniform() - 90.0;
        double mag = 16.0 * rng.uniform() - 1.5;
        // The first four iterations put the odd values into ra, and the next four put them into
        // mag.
        if (i < 4) ra = odd[i];
        if (i >= 4 && i < 8) mag = odd[i - 4];
        // id % 10000 and id % 1000000 limit the ids to at most four and six digits.
        std::size_t n = writeBrightStarLine(line, id % 10000, mag, ra, dec);
        ASSERT_EQ(std::string(line, n),
                  printedInC(kBrightStarLineFormat, id % 10000, mag, ra, dec));
        n = writeHipparcosLine(line, id % 1000000, ra, dec, mag);
        ASSERT_EQ(std::string(line, n),
                  printedInC(kHipparcosLineFormat, id % 1000000, ra, dec, mag));
        // Tycho values are first rounded through float.
        const double raF = static_cast<float>(ra);
        const double decF = static_cast<float>(dec);
        const double magF = static_cast<float>(mag);
        n = writeTychoLine(line, id, raF, decF, magF);
        ASSERT_EQ(std::string(line, n), printedInC(kTychoLineFormat, id, raF, decF, magF));
    }
}

}  // namespace
}  // namespace astrivo
