#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>

#include "core/command_ids.h"
#include "sky/angle_text.h"
#include "sky/sky_geometry.h"
#include "sky_fixtures.h"
#include "window_rig.h"

namespace astrivo {
namespace {

using testing::plotAt;
using testing::WindowRig;

// A view to navigate: its mode, whether positions are precise, its
// instant (UT) and view angle.
struct NavigationCase {
    ViewMode mode;
    bool precise;
    int year, month, day;
    double hour;
    float viewAngle;
};

// A sky window plotted for the case's instant at the default place; the
// wheel, the keys and the pointer act through the pointer tracker as the
// window system's pane forwards them.
class NavigationTest : public ::testing::TestWithParam<NavigationCase> {
  protected:
    void SetUp() override {
        const NavigationCase& c = GetParam();
        rig.start(nullptr, {}, DisplayPreferences{.precisePositions = c.precise});
        if (c.mode == ViewMode::Sky) rig.window.issueCommand(cmd::SkyView);
        state().viewAngle = c.viewAngle;
        plotAt(rig, c.year, c.month, c.day, c.hour, 0.0);
    }

    // Altitude and azimuth of a place of the map as the map draws the
    // horizon: from the zenith of date with precise positions in GeoView,
    // otherwise by the series.
    void drawnAltAz(SkyPoint p, double& altitude, double& azimuth) {
        if (GetParam().precise && GetParam().mode == ViewMode::Geo) {
            const SkyOffset offset = separationAndAngle(state().zenith, p);
            altitude = 90.0 - offset.distance;
            azimuth = offset.angle;
            return;
        }
        equatorialToAltAz(state().latitude, state().longitude, state().julianDate, p.ra, p.dec,
                          altitude, azimuth);
    }

    SkyState& state() { return rig.sky->state(); }
    SkyCanvas& canvas() { return rig.sky->canvas(); }
    PointerTracker& pointer() { return rig.sky->pointerTracker(); }

    WindowRig rig;
};

// The sky point under the pointer stays under it, within a pixel, across
// wheel turns in and out at several places, and each turn plots.
TEST_P(NavigationTest, TheWheelZoomsAboutThePointUnderThePointer) {
    const struct {
        int x;
        int y;
        int notches;
    } turns[] = {{120, 90, 1}, {480, 400, 2}, {300, 250, -1}, {40, 450, -1}, {560, 60, 3}};
    for (const auto& turn : turns) {
        SCOPED_TRACE(::testing::Message() << turn.x << "," << turn.y << " by " << turn.notches);
        const SkyPoint under = canvas().pixelToSky(turn.x, turn.y);
        const float angle = state().viewAngle;
        const int plots = rig.screenPlots();
        pointer().onWheel(turn.x, turn.y, turn.notches);

        EXPECT_NEAR(state().viewAngle, angle * std::pow(1.25f, -turn.notches),
                    1e-4f * state().viewAngle);
        EXPECT_EQ(rig.screenPlots(), plots + 1);
        // The canvas now shows the new view.
        EXPECT_FLOAT_EQ(2.0f * canvas().view().halfViewAngle, state().viewAngle);
        const PixelPoint pixel = canvas().skyToPixel(under);
        EXPECT_LE(std::abs(pixel.x - turn.x), 1);
        EXPECT_LE(std::abs(pixel.y - turn.y), 1);
    }
}

// The keys pan by an eighth of the view angle toward their edge and zoom
// about the centre by the wheel's step.
TEST_P(NavigationTest, TheKeysPanAndZoom) {
    const struct {
        CanvasKey key;
        int dx;  // where the old centre goes, in eighths of the view angle
        int dy;
    } pans[] = {{CanvasKey::Left, 1, 0},
                {CanvasKey::Right, -1, 0},
                {CanvasKey::Up, 0, 1},
                {CanvasKey::Down, 0, -1}};
    for (const auto& pan : pans) {
        SCOPED_TRACE(static_cast<int>(pan.key));
        const ViewGeometry before = canvas().view();
        const int plots = rig.screenPlots();
        pointer().onKey(pan.key);
        EXPECT_EQ(rig.screenPlots(), plots + 1);
        // The new centre is the point of the old map an eighth of the view
        // angle along the canvas's axis.
        const SkyPoint centre = canvas().view().centre;
        EXPECT_NEAR(separationAndAngle(before.centre, centre).distance, state().viewAngle / 8.0,
                    1e-2);
        const PixelPoint pixel = before.skyToPixel(centre);
        const int step = before.cy / 4;
        EXPECT_LE(std::abs(pixel.x - (before.cx - pan.dx * step)), 1);
        EXPECT_LE(std::abs(pixel.y - (before.cy - pan.dy * step)), 1);
    }

    const SkyPoint centre = canvas().view().centre;
    const float angle = state().viewAngle;
    pointer().onKey(CanvasKey::ZoomIn);
    EXPECT_FLOAT_EQ(state().viewAngle, angle / 1.25f);
    pointer().onKey(CanvasKey::ZoomOut);
    pointer().onKey(CanvasKey::ZoomOut);
    EXPECT_FLOAT_EQ(state().viewAngle, angle / 1.25f * 1.25f * 1.25f);
    EXPECT_LT(separationAndAngle(canvas().view().centre, centre).distance, 1e-3);
}

// The readout follows the pointer in the second field while the first one
// keeps its message, and empties when the pointer leaves the map.
TEST_P(NavigationTest, TheReadoutFollowsThePointer) {
    const std::string status = rig.window.statusText();
    ASSERT_NE(status.find("Stars Plotted:"), std::string::npos);
    for (const auto& [x, y] : {std::pair{300, 250}, std::pair{17, 480}, std::pair{590, 3}}) {
        pointer().onHover(x, y);
        const SkyPoint p = canvas().pixelToSky(x, y);
        double altitude = 0.0, azimuth = 0.0;
        drawnAltAz(p, altitude, azimuth);
        EXPECT_EQ(rig.window.readText(cmd::PointerField),
                  "Alt=" + formatDegrees(altitude) + " Az=" + formatDegrees(azimuth) +
                      "  RA=" + formatHours(p.ra) + " Dec=" + formatDegrees(p.dec) +
                      "  ViewAngle=" + testing::printed("%5.2f", GetParam().viewAngle));
        EXPECT_EQ(rig.window.statusText(), status);
    }
    // A plot under the resting pointer brings the readout up to date.
    pointer().onHover(300, 250);
    pointer().onWheel(300, 250, 1);
    EXPECT_NE(rig.window.readText(cmd::PointerField)
                  .find("  ViewAngle=" + testing::printed("%5.2f", GetParam().viewAngle / 1.25f)),
              std::string::npos);
    pointer().onKey(CanvasKey::Left);
    const SkyPoint p = canvas().pixelToSky(300, 250);
    EXPECT_NE(rig.window.readText(cmd::PointerField).find("  RA=" + formatHours(p.ra) + " "),
              std::string::npos);
    pointer().onLeave();
    EXPECT_EQ(rig.window.readText(cmd::PointerField), "");
}

// Both views in 2000; GeoView with precise positions in 2026 and in 5000,
// when the series' horizon lies up to a minute of arc off the map's of date
// (the readout shows tenths of a second of arc).
INSTANTIATE_TEST_SUITE_P(
    BothViews, NavigationTest,
    ::testing::Values(NavigationCase{ViewMode::Geo, false, 2000, 1, 1, 3.0, 90.0f},
                      NavigationCase{ViewMode::Sky, false, 2000, 1, 1, 3.0, 90.0f},
                      NavigationCase{ViewMode::Geo, true, 2026, 12, 17, 4.0, 90.0f},
                      NavigationCase{ViewMode::Geo, true, 5000, 12, 17, 4.0, 90.0f}));

// The wheel keeps the slow-plot rule: after a plot that took more than half
// a second it waits for Plot.
TEST(NavigationWaitsForPlot, ALargeCatalogueAsksForPlotAfterAWheelTurn) {
    WindowRig rig;
    rig.start();
    rig.reportPlotsTaking(std::chrono::seconds(1));
    testing::loadSmallHipparcos(rig);
    rig.sky->state().magLimit = 8.0f;
    const int plots = rig.screenPlots();
    const float angle = rig.sky->state().viewAngle;
    rig.sky->pointerTracker().onWheel(300, 250, 1);
    EXPECT_FLOAT_EQ(rig.sky->state().viewAngle, angle / 1.25f);
    EXPECT_EQ(rig.screenPlots(), plots);
    EXPECT_EQ(rig.window.statusText(), "Press Plot to RePlot");
}

}  // namespace
}  // namespace astrivo
