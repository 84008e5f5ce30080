/*
 * Tests BodyTable. computeBodyPositions takes a Julian date, a frame code, a standpoint code, the
 * observer's place and a zenith, and fills one BodyRecord per body index. Those records are read
 * through bodyRecord, and a text listing is read through planetListing. Each test computes a fresh
 * table first. The checks cover published places at J2000, the fixed fields of the Sun, Earth and
 * Moon records, topocentric parallax, horizon coordinates compared with ERFA, indices outside the
 * table, and the listing's layout and buffer bound.
 */
#include <erfa.h>
#include <erfam.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "core/point_print.h"
#include "sky/angle_text.h"
#include "sky/body_table.h"
#include "support/angular_separation.h"

namespace astrivo {
namespace {

using testing::separation;

// Julian date of the J2000 epoch.
constexpr double kJ2000 = 2451545.0;
constexpr double kArcsecond = 1.0 / 3600.0;  // degrees
constexpr double kMetresPerAu = 149597870000.0;
constexpr double kEarthRadiusMetres = 6378140.0;
constexpr double kLatitude = 42.33;
// East-positive, since it is added to Greenwich sidereal time in the horizon test, so this place
// lies west of Greenwich.
constexpr double kLongitude = -83.0492;
// Frame and standpoint codes as computeBodyPositions takes them, plain ints.
constexpr int kOfDate = 0;
constexpr int kJ2000Frame = 1;
constexpr int kGeocentric = 0;
constexpr int kTopocentric = 1;

struct PlaceCase {
    const char* name;
    int frame;
    int body;
    double ra;        // degrees, four decimals
    double dec;       // degrees, four decimals
    // Expected values are rounded, so each check allows half a unit in the last listed decimal.
    double distance;  // AU, six decimals; negative where none is given
};

std::string placeName(const ::testing::TestParamInfo<PlaceCase>& info) {
    return info.param.name;
}

class BodyPlacesAtJ2000Test : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(BodyPlacesAtJ2000Test, MatchThePublishedGeocentricPlaces) {
    const PlaceCase& c = GetParam();
    BodyTable bodies;
    bodies.computeBodyPositions(kJ2000, c.frame, kGeocentric, kLatitude, kLongitude, 0.0f, 0.0f);
    const BodyRecord record = bodies.bodyRecord(c.body);
    EXPECT_NEAR(record.ra, c.ra, 0.00005);
    EXPECT_NEAR(record.dec, c.dec, 0.00005);
    if (c.distance >= 0.0) {
        EXPECT_NEAR(record.distance, c.distance, 0.0000005);
    }
}

// The Moon has the same expected place in both frames, since its record is not moved to J2000.
INSTANTIATE_TEST_SUITE_P(
    BothFrames, BodyPlacesAtJ2000Test,
    ::testing::Values(PlaceCase{"SunOfDate", kOfDate, kSun, 281.2774, -23.0325, 0.983327},
                      PlaceCase{"MercuryOfDate", kOfDate, kMercury, 272.0733, -24.4188, 1.415526},
                      PlaceCase{"JupiterOfDate", kOfDate, kJupiter, 23.8682, 8.5943, 4.621133},
                      PlaceCase{"MoonOfDate", kOfDate, kMoon, 222.4494, -10.9036, -1.0},
                      PlaceCase{"SunJ2000", kJ2000Frame, kSun, 281.2878, -23.0334, 0.983327},
                      PlaceCase{"JupiterJ2000", kJ2000Frame, kJupiter, 23.8702, 8.5959, 4.621133},
                      PlaceCase{"MoonJ2000", kJ2000Frame, kMoon, 222.4494, -10.9036, -1.0}),
    placeName);

// The Sun's record keeps the heliocentric origin as zeros and a fixed 0.5 degree diameter, while
// its distance is the real geocentric one.
TEST(BodyPositionsTest, SunRecordHoldsTheHeliocentricOriginAndItsGeocentricPlace) {
    BodyTable bodies;
    bodies.computeBodyPositions(kJ2000, kOfDate, kGeocentric, kLatitude, kLongitude, 0.0f, 0.0f);
    const BodyRecord sun = bodies.bodyRecord(kSun);
    EXPECT_EQ(sun.helioLongitude, 0.0);
    EXPECT_EQ(sun.helioLatitude, 0.0);
    EXPECT_EQ(sun.helioRadius, 0.0);
    EXPECT_EQ(sun.diameter, 0.5);
    EXPECT_NEAR(sun.distance, 0.983327, 0.0000005);
}

TEST(BodyPositionsTest, PlanetRecordsCarryTheSeriesPlace) {
    BodyTable bodies;
    bodies.computeBodyPositions(kJ2000, kOfDate, kGeocentric, kLatitude, kLongitude, 0.0f, 0.0f);
    const BodyRecord mercury = bodies.bodyRecord(kMercury);
    EXPECT_NEAR(mercury.helioLongitude, 253.7830, 0.00005);
    EXPECT_NEAR(mercury.helioLatitude, -3.0225, 0.00005);
    EXPECT_NEAR(mercury.helioRadius, 0.466472, 0.0000005);
    // 2 asin(R / distance) with Mercury's IAU radius of 2440.53 km at 1.415526 AU.
    EXPECT_NEAR(mercury.diameter * 3600.0, 4.7544, 0.0001);
    const BodyRecord pluto = bodies.bodyRecord(kPluto);
    EXPECT_NEAR(pluto.helioLongitude, 250.5455, 0.00005);
    EXPECT_NEAR(pluto.helioRadius, 30.223514, 0.0000005);
}

// 280.3775 + 180 gives 460.3775, which the listing prints as L=460.38.
TEST(BodyPositionsTest, EarthIsAtTheCentreOppositeTheSun) {
    BodyTable bodies;
    bodies.computeBodyPositions(kJ2000, kOfDate, kGeocentric, kLatitude, kLongitude, 0.0f, 0.0f);
    const BodyRecord earth = bodies.bodyRecord(kEarth);
    EXPECT_EQ(earth.ra, 0.0);
    EXPECT_EQ(earth.dec, 0.0);
    EXPECT_EQ(earth.distance, 0.0);
    EXPECT_EQ(earth.diameter, 0.0);
    // The Sun's geocentric series place turned by 180 degrees, not reduced to 0..360.
    EXPECT_NEAR(earth.helioLongitude, 280.3775 + 180.0, 0.00005);
    EXPECT_NEAR(earth.helioLatitude, -0.0002, 0.00005);
    EXPECT_NEAR(earth.helioRadius, 0.983327, 0.0000005);
}

// The nadir is opposite the zenith: RA 101.25 + 180 = 281.25 and Dec -42.33.
TEST(BodyPositionsTest, TopocentricEarthLiesAtTheObserversNadir) {
    BodyTable bodies;
    const float zenithRa = 101.25f, zenithDec = 42.33f;
    bodies.computeBodyPositions(kJ2000 + 0.3, kOfDate, kTopocentric, kLatitude, kLongitude,
                                zenithRa, zenithDec);
    const BodyRecord earth = bodies.bodyRecord(kEarth);
    EXPECT_NEAR(earth.ra, zenithRa + 180.0, 1e-6);
    EXPECT_NEAR(earth.dec, -zenithDec, 1e-6);
    EXPECT_EQ(earth.distance, 0.0);
}

// The distance is a fixed 60 Earth radii: 60 times 6378140 m over the metres per AU is about
// 0.002558 AU.
TEST(BodyPositionsTest, MoonRecordHasNoSeriesPlaceAndItsMeanDistance) {
    BodyTable bodies;
    bodies.computeBodyPositions(kJ2000, kOfDate, kGeocentric, kLatitude, kLongitude, 0.0f, 0.0f);
    const BodyRecord moon = bodies.bodyRecord(kMoon);
    EXPECT_EQ(moon.helioLongitude, 0.0);
    EXPECT_EQ(moon.helioLatitude, 0.0);
    EXPECT_EQ(moon.helioRadius, 0.0);
    EXPECT_EQ(moon.diameter, 0.5);
    EXPECT_NEAR(moon.distance, 60.0 * kEarthRadiusMetres / kMetresPerAu, 1e-12);
}

TEST(BodyPositionsTest, MoonPlaceWrapsTheLunarSeriesInDegrees) {
    BodyTable bodies;
    double ra, dec, diameter;
    // 3652.5 days after J2000 is ten Julian years later.
    bodies.moonPlace(kJ2000 + 3652.5, ra, dec, diameter);
    // The expected place is in hours, so both it and its tolerance are scaled by 15 to degrees.
    EXPECT_NEAR(ra, 6.96189 * 15.0, 0.000005 * 15.0);
    EXPECT_NEAR(dec, 23.50826, 0.000005);
    EXPECT_EQ(diameter, 0.5);
}

TEST(BodyPositionsTest, MoonKeepsItsPlaceOfDateInTheJ2000Frame) {
    BodyTable ofDate, j2000;
    // 2469807.5 is 18262.5 days, fifty Julian years, after J2000.
    ofDate.computeBodyPositions(2469807.5, kOfDate, kGeocentric, kLatitude, kLongitude, 0, 0);
    j2000.computeBodyPositions(2469807.5, kJ2000Frame, kGeocentric, kLatitude, kLongitude, 0, 0);
    EXPECT_EQ(ofDate.bodyRecord(kMoon).ra, j2000.bodyRecord(kMoon).ra);
    EXPECT_EQ(ofDate.bodyRecord(kMoon).dec, j2000.bodyRecord(kMoon).dec);
    // Fifty years of precession move everything else by about 0.7 degrees.
    EXPECT_GT(separation(ofDate.bodyRecord(kSun).ra, ofDate.bodyRecord(kSun).dec,
                         j2000.bodyRecord(kSun).ra, j2000.bodyRecord(kSun).dec),
              0.5);
}

// Geocentric and topocentric tables at the same instant and zenith differ only by parallax.
TEST(BodyPositionsTest, TopocentricPlacesShiftByTheParallax) {
    const double jd = 2455000.75;
    const float zenithRa = 300.0f, zenithDec = 10.0f;
    BodyTable geo, topo;
    geo.computeBodyPositions(jd, kOfDate, kGeocentric, kLatitude, kLongitude, zenithRa, zenithDec);
    topo.computeBodyPositions(jd, kOfDate, kTopocentric, kLatitude, kLongitude, zenithRa,
                              zenithDec);
    for (int body = 0; body < kBodyCount; ++body) {
        if (body == kEarth) continue;
        const BodyRecord g = geo.bodyRecord(body);
        const BodyRecord t = topo.bodyRecord(body);
        const double shift = separation(g.ra, g.dec, t.ra, t.dec);
        // The parallax moves the body away from the zenith by up to asin(1/distance).
        const double zenithDistance = separation(g.ra, g.dec, zenithRa, zenithDec);
        // The distance in Earth radii, about 60 for the Moon, which caps its shift near
        // asin(1/60), about 0.95 degree.
        const double distanceInRadii = g.distance * kMetresPerAu / kEarthRadiusMetres;
        const double expected =
            std::asin(std::sin(zenithDistance * M_PI / 180.0) / distanceInRadii) * 180.0 / M_PI;
        // Allows 2 percent of the expected shift, plus a thousandth of an arcsecond so bodies with
        // almost no parallax still pass.
        EXPECT_NEAR(shift, expected, 0.02 * expected + 0.001 * kArcsecond) << body;
        EXPECT_GE(separation(t.ra, t.dec, zenithRa, zenithDec), zenithDistance) << body;
        if (body == kMoon) {
            EXPECT_LT(shift, 1.0);
            EXPECT_GT(shift, 0.5);
        } else {
            EXPECT_LT(shift, 1.0 / 60.0) << body;
        }
        // The topocentric standpoint leaves the recorded distance unchanged.
        EXPECT_EQ(t.distance, g.distance) << body;
    }
}

TEST(BodyPositionsTest, HorizonPlacesAgreeWithErfa) {
    // ERFA: IAU 1982 sidereal time with the equation of the equinoxes, and
    // the hour angle turned into azimuth (north through east) and altitude.
    BodyTable bodies;
    for (double jd : {2451545.25, 2440000.1, 2470000.8}) {
        bodies.computeBodyPositions(jd, kOfDate, kGeocentric, kLatitude, kLongitude, 0, 0);
        // Local sidereal time in radians; subtracting RA gives the hour angle that eraHd2ae needs.
        const double last = eraGst94(jd, 0.0) + kLongitude * ERFA_DD2R;
        for (int body = 0; body < kBodyCount; ++body) {
            if (body == kEarth) continue;
            const BodyRecord r = bodies.bodyRecord(body);
            double az, el;
            eraHd2ae(last - r.ra * ERFA_DD2R, r.dec * ERFA_DD2R, kLatitude * ERFA_DD2R, &az, &el);
            EXPECT_NEAR(r.altitude, el * ERFA_DR2D, kArcsecond) << jd << " " << body;
            // std::remainder folds the azimuth difference into -180 to 180, and the tolerance
            // grows as 1/cos(el) because azimuth changes fast near the zenith.
            EXPECT_NEAR(std::remainder(r.azimuth - az * ERFA_DR2D, 360.0), 0.0,
                        kArcsecond / std::cos(el))
                << jd << " " << body;
        }
    }
}

TEST(BodyPositionsTest, BodyRecordOutsideTheTableIsZero) {
    BodyTable bodies;
    bodies.computeBodyPositions(kJ2000, kOfDate, kGeocentric, kLatitude, kLongitude, 0, 0);
    // Negative, one past the end and far out of range, each of which gives an all-zero record.
    for (int body : {-1, kBodyCount, 1000}) {
        const BodyRecord r = bodies.bodyRecord(body);
        EXPECT_EQ(r.ra, 0.0);
        EXPECT_EQ(r.distance, 0.0);
        EXPECT_EQ(r.helioRadius, 0.0);
    }
}

// ---- The listing ----

std::string listing(int frame, int standpoint, double jd = kJ2000) {
    // Each call builds a fresh table with the zenith at 100, 42.33 and returns the listing as a
    // string.
    BodyTable bodies;
    bodies.computeBodyPositions(jd, frame, standpoint, kLatitude, kLongitude, 100.0f, 42.33f);
    return bodies.planetListing();
}

TEST(PlanetListingTest, StartsWithTheHeadingsAndTheSunsName) {
    // rfind with position 0 tests for a prefix. The geocentric heading starts with a space, so it
    // is as long as "Topocentric".
    EXPECT_EQ(listing(kJ2000Frame, kGeocentric)
                  .rfind(" Geocentric Planet Positions:\nEquinox J2000\nSun         RA=", 0),
              0u);
    EXPECT_EQ(listing(kOfDate, kTopocentric)
                  .rfind("Topocentric Planet Positions:\nEquinox of Date\nSun         RA=", 0),
              0u);
}

TEST(PlanetListingTest, GivesEachBodyTwoLinesInIndexOrder) {
    // The padded widths differ from name to name, and "RA=" must follow each padded name directly.
    const char* names[kBodyCount] = {"Sun         ", "Mercury ",      "Venus     ",  "Earth     ",
                                     "Mars       ",  "Jupiter    ",   "Saturn     ", "Uranus    ",
                                     "Neptune  ",    "Pluto        ", "Moon       "};
    const std::string text = listing(kOfDate, kGeocentric);
    // Starts just after the two heading lines.
    std::size_t lineStart = text.find('\n', text.find('\n') + 1) + 1;  // after the headings
    for (int body = 0; body < kBodyCount; ++body) {
        ASSERT_EQ(text.compare(lineStart, std::strlen(names[body]), names[body]), 0) << body;
        ASSERT_EQ(text.compare(lineStart + std::strlen(names[body]), 3, "RA="), 0) << body;
        const std::size_t second = text.find('\n', lineStart) + 1;
        ASSERT_EQ(text.compare(second, 3, " L="), 0) << body;
        lineStart = text.find('\n', second) + 1;
    }
    // The Moon's second line ends the text, with nothing after it.
    EXPECT_EQ(lineStart, text.size());
}

TEST(PlanetListingTest, SpellsTheSunsLinesWithTheirFormats) {
    BodyTable bodies;
    bodies.computeBodyPositions(kJ2000, kOfDate, kGeocentric, kLatitude, kLongitude, 0, 0);
    const BodyRecord sun = bodies.bodyRecord(kSun);
    char numbers[64];
    // Builds the Sun's expected lines from the same formatters and pointSnprintf, so only the
    // layout is being tested.
    pointSnprintf(numbers, sizeof numbers, " Alt=%-6.2f Az=%-6.2f\n", sun.altitude, sun.azimuth);
    const std::string expected = std::string(" Geocentric Planet Positions:\nEquinox of Date\n") +
                                 "Sun         RA=" + formatHours(sun.ra) +
                                 "  Dec=" + formatDegrees(sun.dec) + numbers +
                                 " L=0.00   B=0.00   R=0.0000\n";
    EXPECT_EQ(std::string(bodies.planetListing()).substr(0, expected.size()), expected);
}

TEST(PlanetListingTest, PrintsTheEarthsZeroPlaceAndTheMoonsZeroSeriesPlace) {
    BodyTable bodies;
    bodies.computeBodyPositions(kJ2000, kOfDate, kGeocentric, kLatitude, kLongitude, 0, 0);
    const std::string text = bodies.planetListing();
    const std::string earth =
        "Earth     RA=" + formatHours(0.0) + "  Dec=" + formatDegrees(0.0) + " Alt=";
    EXPECT_NE(text.find(earth), std::string::npos);
    // The Earth's latitude of -0.0002 rounds to -0.00 and keeps its minus sign.
    EXPECT_NE(text.find(" L=460.38 B=-0.00  R=0.9833\n"), std::string::npos);
    const std::size_t moon = text.find("Moon       RA=");
    ASSERT_NE(moon, std::string::npos);
    const std::size_t moonSecond = text.find('\n', moon) + 1;
    EXPECT_EQ(text.substr(moonSecond), " L=0.00   B=0.00   R=0.0000\n");
}

TEST(PlanetListingTest, FitsItsBufferAndIsRewrittenByEveryPass) {
    BodyTable bodies;
    // The listing is empty before any computation.
    EXPECT_STREQ(bodies.planetListing(), "");
    bodies.computeBodyPositions(kJ2000, kOfDate, kTopocentric, kLatitude, kLongitude, 0, 0);
    const std::string first = bodies.planetListing();
    bodies.computeBodyPositions(kJ2000, kOfDate, kTopocentric, kLatitude, kLongitude, 0, 0);
    // A second pass with the same input gives the same text, so each pass rewrites the listing
    // rather than adding to it.
    EXPECT_EQ(first, bodies.planetListing());
    EXPECT_LT(first.size(), 1200u);
    // Far from the series' range the numbers grow long; the text is cut, never overrun.
    bodies.computeBodyPositions(1e12, kJ2000Frame, kTopocentric, kLatitude, kLongitude, 0, 0);
    EXPECT_LT(std::strlen(bodies.planetListing()), kPlanetListingSize);
}

}  // namespace
}  // namespace astrivo
