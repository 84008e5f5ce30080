/*
 * Tests parseBrightStarRecord, parseHipparcosRecord and parseTychoRecord, which turn one raw
 * record into a CondensedStar holding an id, J2000 right ascension and declination in degrees, and
 * a V magnitude. Records come from the HR 1-like fixture or the generator, often with one column
 * range overwritten or the record cut short, so that each test isolates one field. A record
 * without a usable magnitude or position yields magnitude 99.99, keeping its own position when
 * that is intact and (0°, 0°) otherwise. A fuzz test feeds random bytes to all three parsers and
 * requires finite results.
 */
#include "catalog/raw_records.h"

#include <gtest/gtest.h>

#include <string>

#include "raw_catalog_fixtures.h"

namespace astrivo {
namespace {

using catalog_test::hr1LikeRecord;
using catalog_test::overwritten;
using catalog_test::recordOf;
using rawgen::Catalogue;

// Seconds fields are single-precision floats: 1e-7° is far below their 0.1 s.
constexpr double kDeg = 1e-7;

TEST(BrightStarRecord, Hr1GivesItsJ2000PositionAndMagnitude) {
    const CondensedStar s = parseBrightStarRecord(hr1LikeRecord());
    EXPECT_EQ(s.id, 1);
    EXPECT_NEAR(s.ra, 1.29125, kDeg);
    // 45°13′45″ is 45 + 0.21667 + 0.0125 = 45.2291667°.
    EXPECT_NEAR(s.dec, 45.0 + 13.0 / 60.0 + 45.0 / 3600.0, kDeg);
    // The magnitude is compared with 6.70 rounded to float, because the field is read in single
    // precision.
    EXPECT_EQ(s.mag, static_cast<double>(6.70f));
}

TEST(BrightStarRecord, DeclinationMinusZeroDegreesThirtyMinutesIsMinusHalfADegree) {
    // Column 84 holds the sign of the J2000 declination field "000509.9+451345" (columns 76–90),
    // so this writes −00°30′00″.
    const CondensedStar s = parseBrightStarRecord(overwritten(hr1LikeRecord(), 84, "-003000"));
    EXPECT_DOUBLE_EQ(s.dec, -0.5);
}

TEST(BrightStarRecord, MagnitudeSignInColumn103) {
    const CondensedStar s = parseBrightStarRecord(overwritten(hr1LikeRecord(), 103, "-1.46"));
    EXPECT_EQ(s.mag, static_cast<double>(-1.46f));
}

TEST(BrightStarRecord, FiveHoursThirtyMinutesFifteenSeconds) {
    // Column 76 starts the J2000 right ascension as hhmmss.s, here 05h30m15.0s = 82.5625°.
    const CondensedStar s = parseBrightStarRecord(overwritten(hr1LikeRecord(), 76, "053015.0"));
    EXPECT_DOUBLE_EQ(s.ra, 82.5625);
}

struct UnusableCase {
    const char* name;
    Catalogue catalogue;
    int column;
    std::string text;
    bool positionIntact;
};

class UnusableRecord : public ::testing::TestWithParam<UnusableCase> {};

// Records the published files hold without magnitude or position: they are
// written as never-drawn stars, with the position they have or (0°, 0°),
// never with values of the record before.
TEST_P(UnusableRecord, IsWrittenWithMagnitude99Point99) {
    const UnusableCase& c = GetParam();
    const bool brightStar = c.catalogue == Catalogue::BrightStar;
    std::string record =
        brightStar ? hr1LikeRecord() : recordOf(c.catalogue, 7, 82.5625, -0.5, 9.10);
    // Empty text means the record is cut to its first column − 1 characters, so it ends just
    // before that column.
    record = c.text.empty() ? record.substr(0, static_cast<std::size_t>(c.column - 1))
                            : overwritten(record, c.column, c.text);
    const CondensedStar s = brightStar                            ? parseBrightStarRecord(record)
                            : c.catalogue == Catalogue::Hipparcos ? parseHipparcosRecord(record)
                                                                  : parseTychoRecord(record);
    // The comparison is exact, so the value must be 99.99 as a double.
    EXPECT_EQ(s.mag, 99.99);
    // With the position intact the expected values are the fixture's own: HR 1 for Bright Star,
    // and the generated 82.5625°, −0.5° for the others.
    const double ra = !c.positionIntact ? 0.0 : brightStar ? 1.29125 : 82.5625;
    const double dec = !c.positionIntact ? 0.0 : brightStar ? 45.0 + 13.0 / 60 + 45.0 / 3600 : -0.5;
    EXPECT_NEAR(s.ra, ra, kDeg);
    EXPECT_NEAR(s.dec, dec, kDeg);
}

INSTANTIATE_TEST_SUITE_P(
    Records, UnusableRecord,
    ::testing::Values(
        UnusableCase{"brightStarNonStellarEntry", Catalogue::BrightStar, 61, std::string(47, ' '),
                     false},
        UnusableCase{"brightStarBlankMagnitude", Catalogue::BrightStar, 103, "     ", true},
        UnusableCase{"brightStarBlankDeclination", Catalogue::BrightStar, 85, "      ", false},
        UnusableCase{"brightStarEndsBeforeMagnitude", Catalogue::BrightStar, 100, "", true},
        UnusableCase{"hipparcosBlankV", Catalogue::Hipparcos, 42, "     ", true},
        UnusableCase{"hipparcosBlankRightAscension", Catalogue::Hipparcos, 18, "           ",
                     false},
        UnusableCase{"hipparcosEndsAfterPosition", Catalogue::Hipparcos, 41, "", true},
        UnusableCase{"tychoBlankV", Catalogue::Tycho, 42, "     ", true},
        UnusableCase{"tychoNoPositionAtAll", Catalogue::Tycho, 18,
                     "           |           | 9.10| | |            |            ", false}),
    [](const ::testing::TestParamInfo<UnusableCase>& info) { return info.param.name; });

TEST(HipparcosRecord, PositionFromTheSexagesimalFields) {
    const CondensedStar s =
        parseHipparcosRecord(recordOf(Catalogue::Hipparcos, 118218, 82.5625, -0.5, 9.10));
    EXPECT_EQ(s.id, 118218);
    EXPECT_DOUBLE_EQ(s.ra, 82.5625);
    EXPECT_DOUBLE_EQ(s.dec, -0.5);
    EXPECT_EQ(s.mag, static_cast<double>(9.10f));
}

TEST(HipparcosRecord, DeclinationOfTheSouthernSkyKeepsItsSign) {
    const CondensedStar s =
        parseHipparcosRecord(recordOf(Catalogue::Hipparcos, 32349, 101.2875, -16.7161, -1.44));
    // The tolerance of 0.05″ is half the 0.1″ step of the seconds field.
    EXPECT_NEAR(s.dec, -(16.0 + 42.0 / 60.0 + 58.0 / 3600.0), 0.05 / 3600.0);
    EXPECT_EQ(s.mag, static_cast<double>(-1.44f));
}

TEST(TychoRecord, PacksTheIdentifierAndReadsTheDegreeFields) {
    rawgen::StarSpec spec;
    spec.number = 1;
    spec.tyc2 = 8;
    spec.tyc3 = 1;
    spec.ra = 0.00013474;
    spec.dec = 1.13304622;
    spec.vmag = 9.70;
    const std::string record = rawgen::tychoRecord(spec);
    // The identifier parts 1, 8 and 1 are right-aligned in columns 3–14.
    ASSERT_EQ(record.substr(0, 14), "T|   1     8 1");
    const CondensedStar s = parseTychoRecord(record);
    // The parts 1, 8 and 1 are expected to pack into 100081.
    EXPECT_EQ(s.id, 100081);
    EXPECT_EQ(s.ra, static_cast<double>(0.00013474f));
    EXPECT_EQ(s.dec, static_cast<double>(1.13304622f));
    EXPECT_EQ(s.mag, static_cast<double>(9.70f));
}

TEST(TychoRecord, WithoutDegreeFieldsTakesThePositionFromTheSexagesimalFields) {
    rawgen::StarSpec spec;
    spec.ra = 82.5625;
    spec.dec = -0.5;
    spec.vmag = 11.2;
    spec.degreeFields = false;
    const std::string record = rawgen::tychoRecord(spec);
    // Zero-based offset 51 for 12 characters is columns 52–63, which is blank here because
    // degreeFields is false.
    ASSERT_EQ(record.substr(51, 12), "            ");
    const CondensedStar s = parseTychoRecord(record);
    EXPECT_EQ(s.ra, static_cast<double>(82.5625f));
    EXPECT_EQ(s.dec, -0.5);
    EXPECT_EQ(s.mag, static_cast<double>(11.2f));
}

TEST(RawRecords, HostileBytesNeverCrashAParser) {
    rawgen::SplitMix rng(99);
    for (int i = 0; i < 20000; ++i) {
        // Lines are 0 to 499 bytes long. Every second line is limited to digits, signs, points,
        // exponent letters and bars, so that the parsers get past their first checks.
        std::string line(rng.next() % 500, ' ');
        for (char& c : line) c = static_cast<char>(rng.next() % 256);
        if (i % 2 == 0) {
            for (char& c : line) c = "0123456789 +-.eE|"[rng.next() % 17];
        }
        const CondensedStar a = parseBrightStarRecord(line);
        const CondensedStar b = parseHipparcosRecord(line);
        const CondensedStar c = parseTychoRecord(line);
        for (const CondensedStar& s : {a, b, c}) {
            // Only finiteness is checked; the values from garbage are not.
            ASSERT_TRUE(std::isfinite(s.ra) && std::isfinite(s.dec) && std::isfinite(s.mag));
        }
    }
}

}  // namespace
}  // namespace astrivo
