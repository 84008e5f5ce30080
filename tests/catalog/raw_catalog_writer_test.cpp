/*
 * Checks the raw catalogue writer that the parser tests rely on. For each catalogue, 5000
 * generated records must have the fixed record length. Hipparcos and Tycho records must also carry
 * their catalogue letter in column 1 and a bar at every listed column. Further tests count the
 * Bright Star entries generated with no position or magnitude, and check that sexagesimal rounding
 * carries upward and keeps the sign apart.
 */
#include "support/raw_catalog_writer.h"

#include <gtest/gtest.h>

#include <string>

namespace astrivo {
namespace {

using rawgen::Catalogue;

struct LayoutCase {
    const char* name;
    Catalogue catalogue;
    std::size_t length;
    char catalogueFlag;  // column 1 ('\0' for none)
    // 1-based columns that must hold '|' in every record; this stays empty for Bright Star, whose
    // layout has no separators.
    std::vector<int> bars;
};

class GeneratedLayout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(GeneratedLayout, RecordsHaveThePublishedLengthAndSeparators) {
    const LayoutCase& c = GetParam();
    rawgen::StarGenerator generator(c.catalogue, 5000, 42);
    for (int64_t i = 0; i < 5000; ++i) {
        // Seed 42 fixes the sequence, so any failing record can be reproduced.
        const std::string r = rawgen::record(c.catalogue, generator.next(i));
        ASSERT_EQ(r.size(), c.length);
        if (c.catalogueFlag != '\0') {
            ASSERT_EQ(r[0], c.catalogueFlag);
        }
        // Table columns count from 1, hence the index column - 1.
        for (int column : c.bars) ASSERT_EQ(r[column - 1], '|') << "column " << column;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Catalogues, GeneratedLayout,
    ::testing::Values(
        LayoutCase{"brightStar", Catalogue::BrightStar, 197, '\0', {}},
        LayoutCase{
            "hipparcos", Catalogue::Hipparcos, 450, 'H', {2,   15,  17,  29,  41,  47,  49,  51,
                                                          64,  77,  79,  87,  96,  105, 313, 321,
                                                          343, 346, 348, 355, 359, 367, 373, 379,
                                                          388, 390, 397, 435, 448}},
        LayoutCase{
            "tycho", Catalogue::Tycho, 350, 'T', {2,  15, 17,  29,  41,  47,  49,  51,  64,  77, 79,
                                                  87, 96, 105, 295, 297, 299, 302, 309, 316, 349}}),
    [](const ::testing::TestParamInfo<LayoutCase>& info) { return info.param.name; });

TEST(GeneratedBrightStar, NonStellarEntriesHaveNoPositionOrMagnitude) {
    rawgen::StarGenerator generator(Catalogue::BrightStar, rawgen::kBrightStarRecords, 1);
    int blank = 0;
    for (int64_t i = 0; i < rawgen::kBrightStarRecords; ++i) {
        const std::string r = rawgen::brightStarRecord(generator.next(i));
        // Zero-based offsets 75 and 102 are columns 76–90 (J2000 position) and 103–107 (V
        // magnitude), the same fields hr1LikeRecord fills.
        if (r.substr(75, 15) == std::string(15, ' ') && r.substr(102, 5) == "     ") ++blank;
    }
    // Exactly 14 of the generated entries must have both the position and the magnitude blank.
    EXPECT_EQ(blank, 14);
}

TEST(Sexagesimal, RoundingCarriesIntoMinutesAndHours) {
    // 23h59m59.996s rounds to 24h, which wraps to 0h.
    const rawgen::Sexagesimal ra = rawgen::raParts(359.9999833, 2);
    EXPECT_EQ(ra.whole, 0);
    EXPECT_EQ(ra.minutes, 0);
    EXPECT_EQ(ra.seconds, 0.0);
    // -0.5° is 0° 30′. The whole-degrees part is zero and cannot carry a minus, so the sign is
    // held in its own member.
    const rawgen::Sexagesimal dec = rawgen::decParts(-0.5, 1);
    EXPECT_EQ(dec.sign, '-');
    EXPECT_EQ(dec.whole, 0);
    EXPECT_EQ(dec.minutes, 30);
}

}  // namespace
}  // namespace astrivo
