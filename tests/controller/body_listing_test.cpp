// The chart maker's body listing (astrivo-chart --list-bodies --csv) against
// independent values: PyEphem's topocentric places of date, altitudes and
// azimuths and heliocentric places for a few instants and places, from
// tools/gen_listing_golden.py. Both the program's own series and the
// precise positions are compared; the Earth's line tells the direction of
// the Earth's centre from the observer: the nadir.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "controller/chart_maker.h"
#include "controller/chart_options.h"
#include "core/point_print.h"
#include "solar/body_index.h"
#include "support/angular_separation.h"
#include "support/comma_numbers.h"

namespace astrivo {
namespace {

using testing::readNumbers;
using testing::separation;

constexpr double kArcminute = 1.0 / 60.0;  // degrees

// One line of the golden file: the instant (UT) and place, and one body.
struct GoldenLine {
    int year, month, day, hour, minute;
    double latitude, longitude;
    int body;
    double raHours, dec, altitude, azimuth;  // NaN where the line has none
    double helioLongitude, helioLatitude, helioDistance;
};

std::vector<GoldenLine> readGolden() {
    std::vector<GoldenLine> golden;
    std::ifstream in(std::string(ASTRIVO_TEST_DATADIR) + "/body_listing_golden.csv");
    std::string line;
    std::getline(in, line);  // header
    while (std::getline(in, line)) {
        double f[15];
        if (!readNumbers(line, f, 15)) return {};
        golden.push_back({static_cast<int>(f[0]), static_cast<int>(f[1]), static_cast<int>(f[2]),
                          static_cast<int>(f[3]), static_cast<int>(f[4]), f[5], f[6],
                          static_cast<int>(f[7]), f[8], f[9], f[10], f[11], f[12], f[13], f[14]});
    }
    return golden;
}

// A body's line of the CSV listing.
struct Listed {
    double raHours, dec, altitude, azimuth, helioLongitude, helioLatitude, helioDistance;
};

// The listing of the chart maker for the golden line's instant and place:
// topocentric places of the equinox of date, by the series or precise.
std::vector<Listed> listing(const GoldenLine& g, bool precise) {
    char time[64];
    std::snprintf(time, sizeof time, "%04d-%02d-%02dT%02d:%02dZ", g.year, g.month, g.day, g.hour,
                  g.minute);
    char lat[32], lon[32];
    pointSnprintf(lat, sizeof lat, "%.4f", g.latitude);
    pointSnprintf(lon, sizeof lon, "%.4f", g.longitude);
    const std::vector<std::string_view> arguments = {"--list-bodies", "--csv", "--time", time,
                                                     "--lat",         lat,     "--lon",  lon};
    ChartParse parse = parseChartOptions(arguments, SkyState{});
    EXPECT_EQ(parse.error, "");
    parse.request.state.precisePositions = precise;
    parse.request.state.equinoxMode = 0;
    const std::string csv = chartBodyListing(parse.request);
    std::vector<Listed> rows;
    std::size_t at = csv.find('\n') + 1;
    while (at < csv.size()) {
        const std::size_t end = csv.find('\n', at);
        const std::string_view row(csv.data() + at, end - at);
        at = end + 1;
        double f[7];
        const std::size_t comma = row.find(',');
        if (comma == std::string_view::npos || !readNumbers(row.substr(comma + 1), f, 7)) return {};
        rows.push_back({f[0], f[1], f[2], f[3], f[4], f[5], f[6]});
    }
    return rows;
}

// How far a listing may stand from PyEphem, in degrees (distances in AU).
struct Tolerance {
    double place;     // right ascension and declination, altitude and azimuth
    double helio;     // heliocentric longitude and latitude (of date)
    double distance;  // from the Sun
};

// The program's own series: the Sun and planets to 15" at most, the Moon
// to 4' (its short series), Mercury's heliocentric place to 1'; the Earth's
// line is the nadir itself.
Tolerance seriesTolerance(int body) {
    if (body == kMoon) return {5.0 * kArcminute, 0.0, 0.0};
    if (body == kEarth) return {1.0 / 3600.0, 1.5 * kArcminute, 1e-4};
    return {0.5 * kArcminute, 1.5 * kArcminute, body >= kUranus ? 1e-3 : 1e-4};
}

// Precise positions: within 1" of PyEphem (the Moon 15", Pluto 20" in
// 2095, where delta T is extrapolated). The Earth's centre lies off the
// nadir by the angle between the geodetic and the geocentric vertical, at
// most 0.19 degree. The heliocentric places are of J2000 here (by up to 1.3
// degrees off PyEphem's of date in 2095): only their distance is compared.
Tolerance preciseTolerance(int body) {
    if (body == kMoon) return {20.0 / 3600.0, 0.0, 0.0};
    if (body == kEarth) return {0.25, -1.0, 5e-5};
    if (body == kPluto) return {30.0 / 3600.0, -1.0, 2e-3};
    return {3.0 / 3600.0, -1.0, 5e-5};
}

class BodyListing : public ::testing::TestWithParam<bool> {};

// Every body's line against PyEphem at each instant and place: a listing
// that took its topocentric places from another observer than the one
// asked for, or its nadir from another zenith, stands off by degrees or
// tens of minutes.
TEST_P(BodyListing, AgreesWithPyEphemAtEachInstantAndPlace) {
    const bool precise = GetParam();
    const std::vector<GoldenLine> golden = readGolden();
    ASSERT_EQ(golden.size(), 99u);  // 9 instants and places, 11 bodies
    for (const GoldenLine& g : golden) {
        SCOPED_TRACE(std::to_string(g.year) + "-" + std::to_string(g.month) + "-" +
                     std::to_string(g.day) + " " + std::to_string(g.latitude) + " " +
                     std::to_string(g.longitude) + " body " + std::to_string(g.body));
        const std::vector<Listed> rows = listing(g, precise);
        ASSERT_EQ(rows.size(), static_cast<std::size_t>(kBodyCount));
        const Listed& r = rows[static_cast<std::size_t>(g.body)];
        const Tolerance t = precise ? preciseTolerance(g.body) : seriesTolerance(g.body);
        EXPECT_LE(separation(r.raHours * 15.0, r.dec, g.raHours * 15.0, g.dec), t.place);
        if (std::isnan(g.azimuth)) {  // the nadir: its azimuth means nothing
            EXPECT_NEAR(r.altitude, g.altitude, t.place);
        } else {
            EXPECT_LE(separation(r.azimuth, r.altitude, g.azimuth, g.altitude), t.place);
        }
        if (std::isnan(g.helioDistance)) continue;  // the Sun and the Moon
        if (t.helio > 0.0) {
            EXPECT_LE(
                separation(r.helioLongitude, r.helioLatitude, g.helioLongitude, g.helioLatitude),
                t.helio);
        }
        EXPECT_NEAR(r.helioDistance, g.helioDistance, t.distance);
        // Longitudes are given within 0 to 360 degrees, Pluto's too; the
        // series give the Earth's as the Sun's plus 180 degrees, unreduced.
        if (precise || g.body != kEarth) {
            EXPECT_GE(r.helioLongitude, 0.0);
            EXPECT_LT(r.helioLongitude, 360.0);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Positions, BodyListing, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "Precise" : "Series");
                         });

}  // namespace
}  // namespace astrivo
