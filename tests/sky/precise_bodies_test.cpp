// Compares the precise body places with PyEphem at 233 dates from 1900 to
// 2100; the golden file and the command that made it come from
// tools/gen_precise_golden.py. Both sides are handed Terrestrial Time, so
// delta T plays no part here. The Sun's distance is compared with ERFA.
// Then topocentric places, horizon places, apparent diameters and the
// listing's frames against PyEphem at ten instants and places
// (tools/gen_topocentric_golden.py).
#include "sky/precise_bodies.h"

#include <erfa.h>
#include <gtest/gtest.h>

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "sky/body_table.h"
#include "sky/sky_scene.h"
#include "support/angular_separation.h"
#include "support/comma_numbers.h"

namespace astrivo {
namespace {

using testing::readNumbers;
using testing::separation;

constexpr double kArcsecond = 1.0 / 3600.0;  // degrees

struct GoldenPlace {
    double jdTt = 0.0;
    int body = 0;
    double ra = 0.0, dec = 0.0;  // apparent geocentric, true equinox of date, degrees
    double distance = 0.0;       // AU
};

// The lines of a golden file of the test data after its header, N numbers
// each with a body index in column `bodyColumn`; none when a line is not so.
template <std::size_t N>
std::vector<std::array<double, N>> readGoldenLines(const char* name, std::size_t bodyColumn) {
    std::vector<std::array<double, N>> lines;
    std::ifstream in(std::string(ASTRIVO_TEST_DATADIR) + "/" + name);
    std::string line;
    std::getline(in, line);  // header
    while (std::getline(in, line)) {
        std::array<double, N> f{};
        if (!readNumbers(line, f.data(), static_cast<int>(N))) return {};
        if (!(f[bodyColumn] >= 0.0 && f[bodyColumn] < kBodyCount)) return {};
        lines.push_back(f);
    }
    return lines;
}

std::vector<GoldenPlace> readGolden() {
    std::vector<GoldenPlace> places;
    for (const auto& f : readGoldenLines<5>("precise_ephemeris_golden.csv", 1)) {
        places.push_back({f[0], static_cast<int>(f[1]), f[2], f[3], f[4]});
    }
    return places;
}

// The measures: the Sun and the planets to 2", Pluto (a short theory on both
// sides) to 30", the Moon to 10".
double tolerance(int body) {
    if (body == kPluto) return 30.0 * kArcsecond;
    if (body == kMoon) return 10.0 * kArcsecond;
    return 2.0 * kArcsecond;
}

const char* bodyName(int body) {
    static const char* const names[kBodyCount] = {"Sun",     "Mercury", "Venus",  "Earth",
                                                  "Mars",    "Jupiter", "Saturn", "Uranus",
                                                  "Neptune", "Pluto",   "Moon"};
    return names[body];
}

TEST(PreciseBodiesTest, ApparentGeocentricPlacesAndDistancesAgreeWithPyEphem) {
    const std::vector<GoldenPlace> golden = readGolden();
    ASSERT_GE(golden.size(), 200u * 10u);
    EXPECT_LE(golden.front().jdTt, 2415020.5);  // 1900
    EXPECT_GE(golden.back().jdTt, 2488069.5);   // 2100

    std::array<BodyRecord, kBodyCount> records{};
    SphericalAstro series;
    std::array<double, kBodyCount> largest{}, largestDistance{};
    double lastJd = -1.0;
    for (const GoldenPlace& g : golden) {
        if (g.jdTt != lastJd) {
            // UT = TT only turns the Earth: geocentric places do not depend on it.
            computePreciseBodies(apparentFrameFor(g.jdTt, g.jdTt, GeodeticSite{}), 0, 0, series,
                                 records);
            lastJd = g.jdTt;
        }
        const BodyRecord& r = records[g.body];
        const double diff = separation(r.ra, r.dec, g.ra, g.dec);
        EXPECT_LE(diff, tolerance(g.body))
            << bodyName(g.body) << " at JD " << g.jdTt << ": " << diff / kArcsecond << "\"";
        largest[g.body] = std::fmax(largest[g.body], diff);
        if (g.body == kSun) {
            // The Earth's distance from the Sun against ERFA's own ephemeris
            // of the Earth, good to far better than 1e-6 AU.
            double heliocentric[2][3], barycentric[2][3];
            eraEpv00(g.jdTt, 0.0, heliocentric, barycentric);
            const double erfa = std::sqrt(heliocentric[0][0] * heliocentric[0][0] +
                                          heliocentric[0][1] * heliocentric[0][1] +
                                          heliocentric[0][2] * heliocentric[0][2]);
            EXPECT_NEAR(r.distance, erfa, 1.0e-6) << "at " << g.jdTt;
            largestDistance[kSun] = std::fmax(largestDistance[kSun], std::fabs(r.distance - erfa));
        } else if (g.body != kMoon && g.body != kPluto) {
            // PyEphem's distances (single precision, its own planetary
            // series) wander from the full theory's by up to 2.4e-5 AU
            // (Neptune); the Sun's shows the theory itself far closer.
            EXPECT_NEAR(r.distance, g.distance, 3.0e-5) << bodyName(g.body) << " at " << g.jdTt;
            largestDistance[g.body] =
                std::fmax(largestDistance[g.body], std::fabs(r.distance - g.distance));
        }
    }
    for (int body = 0; body < kBodyCount; ++body) {
        if (body == kEarth) continue;
        std::printf("  %-8s largest difference %6.2f\"  distance %.1e AU\n", bodyName(body),
                    largest[body] / kArcsecond, largestDistance[body]);
    }
}

// ---- Topocentric places, horizon places and apparent diameters ----

// One line of tests/data/topocentric_golden.csv (tools/gen_topocentric_golden.py):
// a body seen from a site at sea level without refraction, by PyEphem.
struct GoldenSighting {
    double utJd = 0.0, ttJd = 0.0;  // the instant; TT = UT + PyEphem's delta T
    double latitude = 0.0, longitude = 0.0;
    int body = 0;
    double raTopo = 0.0, decTopo = 0.0;  // apparent topocentric place of date
    double alt = 0.0, az = 0.0;
    double raJ2000 = 0.0, decJ2000 = 0.0;  // astrometric geocentric place of J2000
    double distance = 0.0;                 // geocentric, AU
    double pyephemSize = 0.0;              // PyEphem's diameter from its own radii, arcseconds
    double iauSize = 0.0;                  // 2 asin(R / distance), IAU radii, arcseconds
};

std::vector<GoldenSighting> readSightings() {
    std::vector<GoldenSighting> sightings;
    for (const auto& f : readGoldenLines<14>("topocentric_golden.csv", 4)) {
        sightings.push_back({f[0], f[1], f[2], f[3], static_cast<int>(f[4]), f[5], f[6], f[7], f[8],
                             f[9], f[10], f[11], f[12], f[13]});
    }
    return sightings;
}

// The precise records of every body for the sighting's instant and site.
std::array<BodyRecord, kBodyCount> preciseRecords(const GoldenSighting& g, int equinoxFrame,
                                                  int standpoint) {
    std::array<BodyRecord, kBodyCount> records{};
    SphericalAstro series;
    computePreciseBodies(apparentFrameFor(g.utJd, g.ttJd, GeodeticSite{g.latitude, g.longitude}),
                         equinoxFrame, standpoint, series, records);
    return records;
}

// The Moon where the observer sees it: its topocentric apparent place of
// date and its altitude and azimuth, as every other body's, agree with
// PyEphem's (pressure 0: the program has no refraction). The Moon's
// parallax reaches a degree, so a geocentric Moon or one off in its frame
// by the 0.35 degree of precession since J2000 fails at once.
TEST(PreciseBodiesTest, TopocentricPlacesAndHorizonPlacesAgreeWithPyEphem) {
    const std::vector<GoldenSighting> golden = readSightings();
    ASSERT_EQ(golden.size(), 100u);
    std::array<double, kBodyCount> largest{};
    for (const GoldenSighting& g : golden) {
        const BodyRecord r = preciseRecords(g, 0, 1)[g.body];
        // An altitude and azimuth pair as a place on the sphere.
        const double onSky = separation(r.ra, r.dec, g.raTopo, g.decTopo);
        const double onHorizon = separation(r.azimuth, r.altitude, g.az, g.alt);
        EXPECT_LE(onSky, tolerance(g.body))
            << bodyName(g.body) << " at UT " << g.utJd << ": " << onSky / kArcsecond << "\"";
        EXPECT_LE(onHorizon, tolerance(g.body))
            << bodyName(g.body) << " at UT " << g.utJd << ": " << onHorizon / kArcsecond << "\"";
        largest[g.body] = std::fmax(largest[g.body], std::fmax(onSky, onHorizon));
    }
    for (int body = 0; body < kBodyCount; ++body) {
        if (body != kEarth)
            std::printf("  %-8s topocentric %5.2f\"\n", bodyName(body), largest[body] / kArcsecond);
    }
}

// In the J2000 frame every body, the Moon included, is its astrometric
// place of J2000: the frame the listing's heading "Equinox J2000" names.
TEST(PreciseBodiesTest, J2000PlacesAreAstrometricForTheMoonAsForEveryBody) {
    const std::vector<GoldenSighting> golden = readSightings();
    ASSERT_FALSE(golden.empty());
    for (const GoldenSighting& g : golden) {
        const BodyRecord r = preciseRecords(g, 1, 0)[g.body];
        const double diff = separation(r.ra, r.dec, g.raJ2000, g.decJ2000);
        EXPECT_LE(diff, tolerance(g.body))
            << bodyName(g.body) << " at UT " << g.utJd << ": " << diff / kArcsecond << "\"";
    }
}

// Each body's apparent diameter from its IAU equatorial radius and its
// distance from the observer, against the same formula on PyEphem's
// distance, which is the observer's too (the Sun's, below the horizon, is
// larger than the geocentric by the Earth's radius times the sine of its
// depth): Jupiter's 41" in December 2026 and near 49.5" at its opposition
// of 2023. The program takes the distance the light came (a planet's
// light-time place), PyEphem the geometric one: they differ by the body's
// radial speed over that of light, up to 2e-4.
TEST(PreciseBodiesTest, DiametersFollowTheRadiiAndTheDistancesFromTheObserver) {
    const std::vector<GoldenSighting> golden = readSightings();
    ASSERT_FALSE(golden.empty());
    for (const GoldenSighting& g : golden) {
        const double diameter = preciseRecords(g, 0, 1)[g.body].diameter / kArcsecond;
        // Pluto's theories differ more between the two programs.
        const double relative = g.body == kPluto ? 1e-3 : 2.5e-4;
        EXPECT_NEAR(diameter, g.iauSize, g.iauSize * relative)
            << bodyName(g.body) << " at UT " << g.utJd << " (PyEphem's own " << g.pyephemSize
            << "\")";
    }
    const GoldenSighting& jupiter2026 = golden[kJupiter - 1];  // the first instant's Jupiter
    ASSERT_EQ(jupiter2026.body, kJupiter);
    EXPECT_NEAR(preciseRecords(jupiter2026, 0, 1)[kJupiter].diameter / kArcsecond, 41.1, 0.1);
}

// Seen from the site the Moon is nearer by about the Earth's radius times
// the sine of its altitude (its augmentation): some 0.5" more per degree of
// altitude near the horizon, 1.7% larger at the zenith than at the horizon.
TEST(PreciseBodiesTest, TheTopocentricMoonGrowsWithItsAltitude) {
    const std::vector<GoldenSighting> golden = readSightings();
    constexpr double kEarthRadiiPerAu = 149597870.7 / 6371.0;
    int seen = 0;
    for (const GoldenSighting& g : golden) {
        if (g.body != kMoon) continue;
        const BodyRecord geocentric = preciseRecords(g, 0, 0)[kMoon];
        const BodyRecord topocentric = preciseRecords(g, 0, 1)[kMoon];
        const double expected =
            1.0 + std::sin(topocentric.altitude * M_PI / 180.0) / (g.distance * kEarthRadiiPerAu);
        EXPECT_NEAR(topocentric.diameter / geocentric.diameter, expected, 3e-4)
            << "altitude " << topocentric.altitude;
        ++seen;
    }
    EXPECT_EQ(seen, 10);
}

// The listing's Moon stands in the frame its heading names, whatever the
// view: of date, PyEphem's topocentric apparent place; of J2000, that place
// carried back by ERFA's bias-precession-nutation matrix (IAU 2006/2000A),
// which leaves in only the diurnal aberration, under 0.32". The program's
// own delta T differs from PyEphem's by up to 5.4 s (the Moon moves 0.55" a
// second), hence 5" more than the Moon's 10".
TEST(ListedBodiesTest, TheMoonStandsInTheFrameTheListingsHeadingNames) {
    const std::vector<GoldenSighting> golden = readSightings();
    int seen = 0;
    for (const GoldenSighting& g : golden) {
        if (g.body != kMoon) continue;
        ++seen;
        SkyState state;
        state.viewMode = ViewMode::Geo;
        state.precisePositions = true;
        state.topocentric = 1;
        state.latitude = static_cast<float>(g.latitude);
        state.longitude = static_cast<float>(g.longitude);
        state.julianDate = g.utJd;
        for (const int frame : {0, 1}) {
            state.equinoxMode = frame;
            BodyTable listed;
            computeListedBodies(state, listed);
            const std::string heading = std::string("Topocentric Planet Positions:\n") +
                                        (frame == 0 ? "Equinox of Date\n" : "Equinox J2000\n");
            EXPECT_EQ(std::string(listed.planetListing()).rfind(heading, 0), 0u);
            double ra = g.raTopo, dec = g.decTopo;
            if (frame == 1) {
                double toDate[3][3], ofDate[3], gcrs[3];
                eraPnm06a(g.ttJd, 0.0, toDate);
                eraS2c(g.raTopo * M_PI / 180.0, g.decTopo * M_PI / 180.0, ofDate);
                eraTrxp(toDate, ofDate, gcrs);
                eraC2s(gcrs, &ra, &dec);
                ra = eraAnp(ra) * 180.0 / M_PI;
                dec *= 180.0 / M_PI;
            }
            const BodyRecord moon = listed.bodyRecord(kMoon);
            const double diff = separation(moon.ra, moon.dec, ra, dec);
            EXPECT_LE(diff, 15.0 * kArcsecond)
                << "frame " << frame << " at UT " << g.utJd << ": " << diff / kArcsecond << "\"";
        }
    }
    EXPECT_EQ(seen, 10);
}

// The series give each planet its diameter from its radius and the series'
// distance: geocentric here, within 2e-4 of the same formula on PyEphem's
// distance from the observer (Venus at 0.29 AU is nearer to the observer
// by up to 1.5e-4; Pluto's short series 1e-3). The Sun and the Moon keep
// the series' fixed half degree (the Moon's series gives no distance).
TEST(SeriesDiametersTest, PlanetsFollowTheirRadiiAndTheSeriesDistances) {
    const std::vector<GoldenSighting> golden = readSightings();
    ASSERT_FALSE(golden.empty());
    for (const GoldenSighting& g : golden) {
        BodyTable series;
        // The series take their Julian date as dynamical time.
        series.computeBodyPositions(g.ttJd, 0, 0, g.latitude, g.longitude, 0.0f, 0.0f);
        const double diameter = series.bodyRecord(g.body).diameter;
        if (g.body == kSun || g.body == kMoon) {
            EXPECT_EQ(diameter, 0.5);
            continue;
        }
        const double relative = g.body == kPluto ? 1e-3 : 2e-4;
        EXPECT_NEAR(diameter / kArcsecond, g.iauSize, g.iauSize * relative)
            << bodyName(g.body) << " at TT " << g.ttJd;
    }
}

}  // namespace
}  // namespace astrivo
