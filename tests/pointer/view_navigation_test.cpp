#include "pointer/view_navigation.h"

#include <gtest/gtest.h>

#include <cmath>

#include "sky/horizon_frame.h"
#include "sky/sky_geometry.h"

namespace astrivo {
namespace {

constexpr int kWidth = 600;
constexpr int kHeight = 500;

// A view of each mode, readied as a plot readies it: SkyView turned by 30
// degrees; GeoView at the default place on 2000-01-01 03:00 UT looking
// south-east.
SkyState viewOf(ViewMode mode, float viewAngle) {
    SkyState s;
    s.viewMode = mode;
    s.viewAngle = viewAngle;
    s.year = 2000;
    s.month = 1;
    s.day = 1;
    s.hour = 3.0;
    s.minute = 0.0;
    s.rotation = 30.0f;
    s.setCentreRa(83.0f);
    s.centreDec = 20.0f;
    s.centreAlt = 35.0;
    s.centreAz = 140.0;
    if (mode == ViewMode::Geo) updateHorizonFrame(s);
    return s;
}

TEST(SteppedViewAngle, StepsByAQuarterAndKeepsToTheLimits) {
    const struct {
        float from;
        int notches;
        float to;
    } cases[] = {
        {90.0f, 1, 72.0f},    {90.0f, -1, 112.5f},  {90.0f, 2, 57.6f},   {90.0f, 0, 90.0f},
        {0.11f, 1, 0.1f},     {0.1f, 3, 0.1f},      {0.05f, 1, 0.05f},   {0.05f, -1, 0.0625f},
        {190.0f, -1, 200.0f}, {300.0f, -1, 300.0f}, {300.0f, 1, 240.0f}, {180.0f, -2, 200.0f},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(steppedViewAngle(c.from, c.notches), c.to, 1e-4 * c.to)
            << c.from << " by " << c.notches;
    }
}

// Zooming about a pixel: the sky point under it before the zoom lands on
// the same pixel afterwards, within a pixel, in both view modes, near the
// centre and near the edges, zooming in and out.
TEST(PlaceSkyPointAt, KeepsTheSkyPointUnderThePointerAcrossAZoom) {
    const struct {
        ViewMode mode;
        float viewAngle;
        int x;
        int y;
        int notches;
    } cases[] = {
        {ViewMode::Sky, 90.0f, 100, 80, 1},   {ViewMode::Sky, 90.0f, 550, 470, -1},
        {ViewMode::Sky, 10.0f, 310, 240, 3},  {ViewMode::Sky, 0.3f, 20, 30, 1},
        {ViewMode::Sky, 150.0f, 580, 20, -1}, {ViewMode::Geo, 90.0f, 100, 80, 1},
        {ViewMode::Geo, 90.0f, 550, 470, -1}, {ViewMode::Geo, 10.0f, 310, 240, 3},
        {ViewMode::Geo, 0.3f, 20, 30, 1},     {ViewMode::Geo, 150.0f, 580, 20, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "mode " << static_cast<int>(c.mode) << " angle "
                                          << c.viewAngle << " at " << c.x << "," << c.y);
        SkyState s = viewOf(c.mode, c.viewAngle);
        const SkyPoint under = stateView(s, kWidth, kHeight).pixelToSky(c.x, c.y);
        s.viewAngle = steppedViewAngle(s.viewAngle, c.notches);
        const float rotation = s.rotation;
        ASSERT_TRUE(placeSkyPointAt(s, horizonConversionOf(s), under, c.x, c.y, kWidth, kHeight));

        EXPECT_FLOAT_EQ(s.viewAngle, steppedViewAngle(c.viewAngle, c.notches));
        if (c.mode == ViewMode::Sky) {
            EXPECT_EQ(s.rotation, rotation);
        }
        const ViewGeometry after = stateView(s, kWidth, kHeight);
        const CanvasCoordinates at =
            after.offsetToCoordinates(separationAndAngle(after.centre, under));
        EXPECT_LT(std::hypot(at.x - c.x, at.y - c.y), 1.0);
        const PixelPoint pixel = after.skyToPixel(under);
        EXPECT_LE(std::abs(pixel.x - c.x), 1);
        EXPECT_LE(std::abs(pixel.y - c.y), 1);
        // And the sky under the pixel now is that point, within a pixel.
        const double pixelDegrees = 1.0 / after.scale();
        EXPECT_LT(separationAndAngle(after.pixelToSky(c.x, c.y), under).distance, pixelDegrees);
    }
}

TEST(PlaceSkyPointAt, LeavesTheStateWhenThePointCannotReachThePixel) {
    SkyState s = viewOf(ViewMode::Sky, 10.0f);
    const float ra = s.centreRaDegrees();
    const float dec = s.centreDec;
    // The antipode of the centre lies 180 degrees away, far beyond the
    // canvas of a 10 degree view.
    const SkyPoint antipode{std::fmod(ra + 180.0f, 360.0f), -dec, 0.0f};
    EXPECT_FALSE(placeSkyPointAt(s, horizonConversionOf(s), antipode, 10, 10, kWidth, kHeight));
    EXPECT_EQ(s.centreRaDegrees(), ra);
    EXPECT_EQ(s.centreDec, dec);
}

// An arrow moves the centre an eighth of the view angle toward its edge:
// the new centre is the point of the old map that far along the canvas's
// axis.
TEST(PanView, MovesTheCentreAnEighthOfTheViewAngleTowardTheEdge) {
    const struct {
        PanDirection direction;
        int dx;
        int dy;
    } directions[] = {{PanDirection::Left, 1, 0},
                      {PanDirection::Right, -1, 0},
                      {PanDirection::Up, 0, 1},
                      {PanDirection::Down, 0, -1}};
    for (ViewMode mode : {ViewMode::Sky, ViewMode::Geo}) {
        for (const auto& d : directions) {
            SCOPED_TRACE(::testing::Message() << "mode " << static_cast<int>(mode) << " direction "
                                              << static_cast<int>(d.direction));
            SkyState s = viewOf(mode, 40.0f);
            const ViewGeometry before = stateView(s, kWidth, kHeight);
            panView(s, horizonConversionOf(s), d.direction, kWidth, kHeight);
            const ViewGeometry after = stateView(s, kWidth, kHeight);
            EXPECT_NEAR(separationAndAngle(before.centre, after.centre).distance, 40.0 / 8.0, 1e-3);
            const CanvasCoordinates at =
                before.offsetToCoordinates(separationAndAngle(before.centre, after.centre));
            const double step = before.cy / 4.0;  // 5 degrees at 250 / 20 pixels a degree
            EXPECT_NEAR(at.x, before.cx - d.dx * step, 0.05);
            EXPECT_NEAR(at.y, before.cy - d.dy * step, 0.05);
            EXPECT_EQ(s.viewAngle, 40.0f);
        }
    }
}

}  // namespace
}  // namespace astrivo
