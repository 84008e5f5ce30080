// Compares the precise body places with PyEphem at 233 dates from 1900 to
// 2100; the golden file and the command that made it come from
// tools/gen_precise_golden.py. Both sides are handed Terrestrial Time, so
// delta T plays no part here. The Sun's distance is compared with ERFA.
#include "view/precise_bodies.h"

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

namespace astrivo {
namespace {

constexpr double kArcsecond = 1.0 / 3600.0;  // degrees

struct GoldenPlace {
    double jdTt = 0.0;
    int body = 0;
    double ra = 0.0, dec = 0.0;  // apparent geocentric, true equinox of date, degrees
    double distance = 0.0;       // AU
};

// Reads `count` comma-separated numbers that make up the whole line.
bool readNumbers(std::string_view line, double* out, int count) {
    const char* p = line.data();
    const char* end = p + line.size();
    for (int i = 0; i < count; ++i) {
        const auto [next, error] = std::from_chars(p, end, out[i]);
        if (error != std::errc()) return false;
        p = next;
        if (i + 1 < count) {
            if (p == end || *p != ',') return false;
            ++p;
        }
    }
    return p == end;
}

std::vector<GoldenPlace> readGolden() {
    std::vector<GoldenPlace> places;
    std::ifstream in(std::string(ASTRIVO_TEST_DATADIR) + "/precise_ephemeris_golden.csv");
    std::string line;
    std::getline(in, line);  // header
    while (std::getline(in, line)) {
        double f[5];
        if (!readNumbers(line, f, 5)) return {};
        const int body = static_cast<int>(f[1]);
        if (body < 0 || body >= kBodyCount) return {};
        places.push_back({f[0], body, f[2], f[3], f[4]});
    }
    return places;
}

double separation(double ra1, double dec1, double ra2, double dec2) {
    const double d = M_PI / 180.0;
    const double sDec = std::sin((dec1 - dec2) * d / 2.0);
    const double sRa = std::sin((ra1 - ra2) * d / 2.0);
    const double h = sDec * sDec + std::cos(dec1 * d) * std::cos(dec2 * d) * sRa * sRa;
    return 2.0 * std::asin(std::sqrt(std::fmin(1.0, h))) / d;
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

}  // namespace
}  // namespace astrivo
