/*
 * Tests how ViewGeometry maps sky positions in degrees to pixels on a canvas and back again. Each
 * test builds a geometry through the fixture's view helper, which calls setView and then setSize.
 * It then checks skyToPixel, pixelToSky, isInside, lineEnd and the size helpers against worked
 * numbers, a random round trip, and undefined input such as NaN, a zero view angle and an empty
 * canvas. scale() turns degrees into pixels, so pixel bounds here are also bounds on angular
 * error.
 */
#include "sky/projection.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "sky/sky_geometry.h"

namespace astrivo {
namespace {

class Projection : public ::testing::Test {
  protected:
    // A 90-degree view on a 600 x 500 canvas: cx = 300, cy = 250, s = 250/45.
    ViewGeometry view(float ra, float dec, float rotation, float viewAngle = 90.0f) const {
        // Every test geometry is built the same way: the view first, then a 600 x 500 canvas.
        ViewGeometry g;
        g.setView(ra, dec, rotation, viewAngle);
        g.setSize(600, 500);
        return g;
    }
};

TEST_F(Projection, SetViewAndSetSizeDeriveTheCentreAndScale) {
    const ViewGeometry g = view(120.0f, 30.0f, 15.0f);
    EXPECT_EQ(g.cx, 300);
    EXPECT_EQ(g.cy, 250);
    EXPECT_EQ(g.halfViewAngle, 45.0f);
    EXPECT_EQ(g.centre.mag, 0.0f);
    EXPECT_DOUBLE_EQ(g.scale(), 250.0 / 45.0);
}

TEST_F(Projection, StarTenDegreesNorthIsDrawnAboveTheCentre) {
    // Ten degrees at 250/45 pixels per degree is 55.6 pixels, and y grows downwards, so north
    // lands above the centre row.
    const PixelPoint p = view(120.0f, 30.0f, 0.0f).skyToPixel({120.0f, 40.0f, 3.0f});
    EXPECT_EQ(p.x, 300);
    EXPECT_EQ(p.y, 194);  // 250 - 55.6, truncated
    EXPECT_TRUE(p.inside);
}

TEST_F(Projection, EastIsLeftAndRotationTurnsCounterClockwise) {
    // Ten degrees east of the centre on the equator must fall left of column 300, as on a map of
    // the sky seen from below.
    const PixelPoint east = view(120.0f, 0.0f, 0.0f).skyToPixel({130.0f, 0.0f, 0});
    EXPECT_LT(east.x, 300);
    EXPECT_NEAR(east.y, 250, 1);  // the sky map's d2r leaves cos 90 a hair above 0
    const PixelPoint north = view(120.0f, 0.0f, 90.0f).skyToPixel({120.0f, 10.0f, 0});
    EXPECT_LT(north.x, 300);  // with rotation 90 north points to the left
    EXPECT_NEAR(north.y, 250, 1);
}

// Only columns 1..599 and rows 1..499 count as inside: zero and the width or height themselves are
// both rejected.
TEST_F(Projection, RowAndColumnZeroAreOutside) {
    const ViewGeometry g = view(0.0f, 0.0f, 0.0f);
    EXPECT_FALSE(g.isInside(0, 10));
    EXPECT_FALSE(g.isInside(10, 0));
    EXPECT_FALSE(g.isInside(600, 10));
    EXPECT_FALSE(g.isInside(10, 500));
    EXPECT_TRUE(g.isInside(1, 1));
    EXPECT_TRUE(g.isInside(599, 499));
}

TEST_F(Projection, CentrePixelGivesTheViewCentre) {
    const SkyPoint c = view(77.0f, -12.0f, 33.0f).pixelToSky(300, 250);
    EXPECT_FLOAT_EQ(c.ra, 77.0f);
    EXPECT_FLOAT_EQ(c.dec, -12.0f);
}

// Random views, including views on each pole, with points placed at up to 0.95 of the half view
// angle so that every point should land on the canvas; ASSERT stops the loop at the first point
// that does not.
TEST_F(Projection, PixelToSkyInvertsSkyToPixelWithinAPixel) {
    std::mt19937 rng(21);
    std::uniform_real_distribution<float> ra(0.0f, 360.0f), dec(-90.0f, 90.0f),
        rotation(-180.0f, 360.0f), viewAngle(1.0f, 170.0f), along(0.0f, 360.0f), reach(0.0f, 0.95f);
    for (int i = 0; i < 2000; ++i) {
        // Every 40th view is centred exactly on a pole.
        const float centreDec = i % 40 == 0 ? (i % 80 == 0 ? 90.0f : -90.0f) : dec(rng);
        const ViewGeometry g = view(ra(rng), centreDec, rotation(rng), viewAngle(rng));
        const SkyPoint p = offsetPosition(g.centre, reach(rng) * g.halfViewAngle, along(rng));
        const PixelPoint pixel = g.skyToPixel(p);
        ASSERT_TRUE(pixel.inside) << i;
        const SkyPoint back = g.pixelToSky(pixel.x, pixel.y);
        // The angular error of the round trip, in degrees, is turned into pixels so that one bound
        // fits every view angle.
        const double pixels = separationAndAngle(p, back).distance * g.scale();
        EXPECT_LT(pixels, 1.5) << i;  // both coordinates truncated: at most sqrt(2)
    }
}

// With a 60 degree view, nearCentre holds for points closer than the full 60 degrees, not the 30
// degree half: dec 59 passes, dec 60 fails, and ra 300 on the equator is 60 degrees away, so it
// fails too.
TEST_F(Projection, LineEndsNearTheCentreLieWithinTheFullViewAngle) {
    const ViewGeometry g = view(0.0f, 0.0f, 0.0f, 60.0f);
    EXPECT_TRUE(g.lineEnd({10.0f, 0.0f, 0}).nearCentre);
    EXPECT_TRUE(g.lineEnd({0.0f, 59.0f, 0}).nearCentre);
    EXPECT_FALSE(g.lineEnd({0.0f, 60.0f, 0}).nearCentre);
    EXPECT_FALSE(g.lineEnd({300.0f, 0.0f, 0}).nearCentre);
    // Its pixel is the point's own.
    const PixelPoint expected = g.skyToPixel({10.0f, 5.0f, 0});
    const PixelPoint pixel = g.lineEnd({10.0f, 5.0f, 0}).pixel;
    EXPECT_EQ(pixel.x, expected.x);
    EXPECT_EQ(pixel.y, expected.y);
}

TEST_F(Projection, DiscAndCircleSizesFollowTheScale) {
    // Here 250 pixels over a 5 degree half angle gives 50 pixels per degree: 0.5 degrees is 25
    // pixels and 0.53 is 26.5, truncated to 26, while circlePixelRadius keeps the fraction.
    const ViewGeometry g = view(0.0f, 0.0f, 0.0f, 10.0f);  // 500 pixels span 10 degrees
    EXPECT_EQ(g.discPixels(0.5), 25);
    EXPECT_EQ(g.discPixels(0.53), 26);  // 26.5 truncated
    EXPECT_DOUBLE_EQ(g.circlePixelRadius(2.0), 100.0);
}

TEST_F(Projection, UndefinedValuesNeverBecomePixelsInside) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // A NaN position must not yield a pixel that claims to be inside.
    const PixelPoint p = view(0.0f, 0.0f, 0.0f).skyToPixel({nan, nan, 0});
    EXPECT_FALSE(p.inside);
    // A view angle of zero (a zoom circle of no size) makes the scale infinite.
    const ViewGeometry zero = view(10.0f, 10.0f, 0.0f, 0.0f);
    EXPECT_FALSE(zero.skyToPixel({20.0f, 10.0f, 0}).inside);
    const SkyPoint c = zero.pixelToSky(17, 400);
    EXPECT_TRUE(std::isfinite(c.ra) && std::isfinite(c.dec));
    EXPECT_EQ(zero.discPixels(1.0), 10000000);  // held at the limit, not undefined
    // No canvas at all.
    ViewGeometry none;
    none.setView(10.0f, 10.0f, 0.0f, 90.0f);
    none.setSize(0, 0);
    const SkyPoint n = none.pixelToSky(5, 5);
    EXPECT_TRUE(std::isfinite(n.ra) && std::isfinite(n.dec));
    EXPECT_FALSE(none.skyToPixel({10.0f, 10.0f, 0}).inside);
}

}  // namespace
}  // namespace astrivo
