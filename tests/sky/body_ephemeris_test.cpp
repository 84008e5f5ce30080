// Compares the body positions with an independent ephemeris (astronomy-engine,
// VSOP87 and ELP based) at 233 dates from 1900 to 2100; the golden file and
// the command that made it come from tools/gen_ephemeris_golden.cjs.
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
#include "support/angular_separation.h"

namespace astrivo {
namespace {

using testing::separation;

constexpr double kArcsecond = 1.0 / 3600.0;  // degrees

struct GoldenPlace {
    double jd = 0.0;
    int body = 0;
    double raDate = 0.0, decDate = 0.0;    // apparent, true equinox of date, degrees
    double raJ2000 = 0.0, decJ2000 = 0.0;  // astrometric, J2000, degrees
};

// Parses "jd,body,ra_date,dec_date,ra_j2000,dec_j2000"; false on any flaw.
bool parseLine(std::string_view line, GoldenPlace& place) {
    double fields[6];
    const char* p = line.data();
    const char* end = line.data() + line.size();
    for (int i = 0; i < 6; ++i) {
        const auto [next, error] = std::from_chars(p, end, fields[i]);
        if (error != std::errc()) return false;
        p = next;
        if (i < 5) {
            if (p == end || *p != ',') return false;
            ++p;
        }
    }
    place = {fields[0], static_cast<int>(fields[1]), fields[2], fields[3], fields[4], fields[5]};
    return p == end && place.body >= 0 && place.body < kBodyCount;
}

std::vector<GoldenPlace> readGolden() {
    std::vector<GoldenPlace> places;
    std::ifstream in(std::string(ASTRIVO_TEST_DATADIR) + "/solar_ephemeris_golden.csv");
    std::string line;
    std::getline(in, line);  // header
    while (std::getline(in, line)) {
        GoldenPlace place;
        if (!parseLine(line, place)) return {};
        places.push_back(place);
    }
    return places;
}

// Tolerances: the Sun's series is good to a few arcseconds, the planets' to
// some tens, the short lunar series to a few arcminutes.
double tolerance(int body) {
    if (body == kSun) return 10.0 * kArcsecond;
    if (body == kMoon) return 0.1;
    return 40.0 * kArcsecond;
}

const char* bodyName(int body) {
    static const char* const names[kBodyCount] = {"Sun",     "Mercury", "Venus",  "Earth",
                                                  "Mars",    "Jupiter", "Saturn", "Uranus",
                                                  "Neptune", "Pluto",   "Moon"};
    return names[body];
}

class BodyEphemerisTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { golden_ = readGolden(); }
    static std::vector<GoldenPlace> golden_;
};

std::vector<GoldenPlace> BodyEphemerisTest::golden_;

TEST_F(BodyEphemerisTest, GoldenFileCoversTwoCenturiesOfEveryBody) {
    ASSERT_GE(golden_.size(), 100u * 10u);
    EXPECT_LE(golden_.front().jd, 2415020.5);  // 1900
    EXPECT_GE(golden_.back().jd, 2488069.5);   // 2100
}

// Runs one frame over the golden dates and reports the largest difference per body.
void compareFrame(const std::vector<GoldenPlace>& golden, int frame) {
    BodyTable bodies;
    std::array<double, kBodyCount> largest{};
    double lastJd = -1.0;
    for (const GoldenPlace& g : golden) {
        if (g.jd != lastJd) {
            bodies.computeBodyPositions(g.jd, frame, 0, 0.0, 0.0, 0.0f, 0.0f);
            lastJd = g.jd;
        }
        const BodyRecord r = bodies.bodyRecord(g.body);
        // The Moon is referred to the equinox of date in both frames.
        const bool ofDate = frame == 0 || g.body == kMoon;
        const double diff = ofDate ? separation(r.ra, r.dec, g.raDate, g.decDate)
                                   : separation(r.ra, r.dec, g.raJ2000, g.decJ2000);
        EXPECT_LE(diff, tolerance(g.body))
            << bodyName(g.body) << " at JD " << g.jd << ": " << diff / kArcsecond << "\"";
        largest[g.body] = std::fmax(largest[g.body], diff);
    }
    for (int body = 0; body < kBodyCount; ++body) {
        if (body == kEarth) continue;
        std::printf("  %s %-8s largest difference %8.2f\"%s\n", frame == 0 ? "date " : "J2000",
                    bodyName(body), largest[body] / kArcsecond,
                    frame == 1 && body == kMoon ? " (against its place of date)" : "");
    }
}

TEST_F(BodyEphemerisTest, ApparentPlacesOfDateAgree) {
    ASSERT_FALSE(golden_.empty());
    compareFrame(golden_, 0);
}

TEST_F(BodyEphemerisTest, AstrometricJ2000PlacesAgree) {
    ASSERT_FALSE(golden_.empty());
    compareFrame(golden_, 1);
}

}  // namespace
}  // namespace astrivo
