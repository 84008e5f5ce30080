// The phases of the scene's bodies: the illuminated fraction and the phase
// angle against PyEphem at fifteen instants from 1950 to 2050 (the golden
// table and the command that made it come from tools/gen_phase_golden.py),
// the bright limb against ERFA's position angle of the Sun seen from the
// body, and the Moon's quarters.
#include "sky/body_phase.h"

#include <erfa.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "sky/body_table.h"
#include "sky/sky_scene.h"
#include "solar/body_index.h"
#include "support/comma_numbers.h"
#include "support/sky_state_at.h"

namespace astrivo {
namespace {

using testing::readNumbers;

constexpr double kPi = 3.14159265358979323846;

struct GoldenPhase {
    int year, month, day, hour, minute, body;
    double fraction, phaseAngle;
};

std::vector<GoldenPhase> readGolden() {
    std::vector<GoldenPhase> phases;
    std::ifstream in(std::string(ASTRIVO_TEST_DATADIR) + "/phase_golden.csv");
    std::string line;
    std::getline(in, line);  // header
    while (std::getline(in, line)) {
        std::array<double, 8> f{};
        if (!readNumbers(line, f.data(), 8)) return {};
        phases.push_back({static_cast<int>(f[0]), static_cast<int>(f[1]), static_cast<int>(f[2]),
                          static_cast<int>(f[3]), static_cast<int>(f[4]), static_cast<int>(f[5]),
                          f[6], f[7]});
    }
    return phases;
}

// A GeoView at the default place for a UT instant, seen from the Earth's
// centre as PyEphem's phases are.
SkyState stateAt(int year, int month, int day, int hour, int minute, bool precise,
                 ViewMode mode = ViewMode::Geo) {
    SkyState s = testing::skyStateAt(year, month, day, hour, minute);
    s.topocentric = 0;
    s.precisePositions = precise;
    s.viewMode = mode;
    return s;
}

SkyScene sceneAt(SkyState s) {
    BodyTable table;
    return computeFramedScene(s, table);
}

const SceneBody& bodyOf(const SkyScene& scene, int body) {
    const SceneBody* b = findSceneBody(scene, body);
    EXPECT_NE(b, nullptr) << body;
    static const SceneBody none;
    return b != nullptr ? *b : none;
}

// How far each mode's phase may lie from PyEphem's. Precise positions: the
// planets to 4", the Moon to 1' (PyEphem's own lunar theory and its
// elongation of apparent places). The series: the planets to half a minute
// of arc; the series table gives the Moon of date while the Sun stands in
// the state's equinox (J2000 here), so the Moon's elongation carries the
// precession since 2000, some 0.7 degree at 1950 and 2050.
struct PhaseTolerance {
    bool precise;
    double moonAngle, planetAngle;  // degrees
    double moonFraction, planetFraction;
};

class PhaseAgainstPyEphem : public ::testing::TestWithParam<PhaseTolerance> {};

TEST_P(PhaseAgainstPyEphem, FractionAndPhaseAngleOfTheMoonAndPlanets) {
    const PhaseTolerance& t = GetParam();
    const std::vector<GoldenPhase> golden = readGolden();
    ASSERT_EQ(golden.size(), 15u * 9u);
    for (const GoldenPhase& g : golden) {
        SCOPED_TRACE(::testing::Message() << g.year << "-" << g.month << "-" << g.day << " "
                                          << g.hour << ":" << g.minute << " body " << g.body);
        const SkyScene scene =
            sceneAt(stateAt(g.year, g.month, g.day, g.hour, g.minute, t.precise));
        const SceneBody& b = bodyOf(scene, g.body);
        const bool moon = g.body == kMoon;
        EXPECT_NEAR(b.phaseAngle, g.phaseAngle, moon ? t.moonAngle : t.planetAngle);
        EXPECT_NEAR(b.illuminatedFraction, g.fraction, moon ? t.moonFraction : t.planetFraction);
        EXPECT_NEAR(b.illuminatedFraction, (1.0 + std::cos(b.phaseAngle * kPi / 180.0)) / 2.0,
                    1e-12);
    }
}

INSTANTIATE_TEST_SUITE_P(BothModes, PhaseAgainstPyEphem,
                         ::testing::Values(PhaseTolerance{true, 0.02, 0.002, 2e-4, 1e-5},
                                           PhaseTolerance{false, 1.0, 0.01, 8e-3, 5e-5}));

// The bright limb's position angle is that of the Sun seen from the body,
// in the frame the map draws the body in (of date in GeoView, J2000 in a
// SkyView of the J2000 equinox), for every body at every instant.
TEST(BrightLimb, IsThePositionAngleOfTheSunSeenFromTheBody) {
    const std::vector<GoldenPhase> golden = readGolden();
    ASSERT_FALSE(golden.empty());
    for (const bool precise : {true, false}) {
        for (const ViewMode mode : {ViewMode::Geo, ViewMode::Sky}) {
            for (std::size_t i = 0; i < golden.size(); i += 9) {
                const GoldenPhase& g = golden[i];
                const SkyScene scene =
                    sceneAt(stateAt(g.year, g.month, g.day, g.hour, g.minute, precise, mode));
                const SceneBody& sun = bodyOf(scene, kSun);
                for (const SceneBody& b : scene.bodies) {
                    if (b.body == kSun) continue;
                    SCOPED_TRACE(::testing::Message()
                                 << g.year << "-" << g.month << "-" << g.day << " body " << b.body
                                 << (precise ? " precise" : " series")
                                 << (mode == ViewMode::Geo ? " GeoView" : " SkyView"));
                    double pas = eraPas(b.ra * kPi / 180.0, b.dec * kPi / 180.0,
                                        sun.ra * kPi / 180.0, sun.dec * kPi / 180.0) *
                                 180.0 / kPi;
                    if (pas < 0.0) pas += 360.0;
                    double difference = std::fabs(b.brightLimbAngle - pas);
                    difference = std::fmin(difference, 360.0 - difference);
                    EXPECT_LT(difference, 1e-9);
                    EXPECT_GE(b.brightLimbAngle, 0.0);
                    EXPECT_LT(b.brightLimbAngle, 360.0);
                }
            }
        }
    }
}

// The Moon at its phases of March 2026 (the instants PyEphem gives for
// them): new, first quarter lit on the west (toward the Sun, position
// angles 180 to 360), full (the eclipse of 2026-03-03), last quarter lit on
// the east.
TEST(MoonPhases, NewQuartersAndFullInMarch2026) {
    const struct {
        int day, hour, minute;
        double fraction, within;
        double limbFrom, limbTo;  // where the bright limb's position angle lies
    } cases[] = {
        {3, 11, 38, 1.0, 0.001, 0.0, 360.0},
        {11, 9, 38, 0.5, 0.01, 0.0, 180.0},
        {19, 1, 23, 0.0, 0.001, 0.0, 360.0},
        {25, 19, 18, 0.5, 0.01, 180.0, 360.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "2026-03-" << c.day);
        const SkyScene scene = sceneAt(stateAt(2026, 3, c.day, c.hour, c.minute, true));
        const SceneBody& moon = bodyOf(scene, kMoon);
        EXPECT_NEAR(moon.illuminatedFraction, c.fraction, c.within);
        EXPECT_GT(moon.brightLimbAngle, c.limbFrom);
        EXPECT_LT(moon.brightLimbAngle, c.limbTo);
    }
}

TEST(SunPhase, TheSunIsFull) {
    for (const bool precise : {true, false}) {
        const SkyScene scene = sceneAt(stateAt(2026, 12, 17, 4, 0, precise));
        const SceneBody& sun = bodyOf(scene, kSun);
        EXPECT_EQ(sun.illuminatedFraction, 1.0);
        EXPECT_EQ(sun.phaseAngle, 0.0);
        EXPECT_EQ(sun.brightLimbAngle, 0.0);
    }
}

}  // namespace
}  // namespace astrivo
