/*
 * Tests drawing stars, solar-system bodies, sky labels and sky lines, and the round trip between
 * sky and pixel coordinates. Each test sets up a CanvasRig with a view centre, rotation and angle,
 * then checks three things: what the draw call returns, the pixel it reports through lastStarPixel
 * or its x/y out-parameters, and the calls the buffer recorded.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "canvas_rig.h"

namespace astrivo {
namespace {

using testing::callsOf;
using testing::CanvasRig;
using testing::drewAnything;
using testing::Quad;
using testing::quadsOf;

// On a 500 x 500 canvas with a 90-degree view (s = 250/45 px per degree) a
// star 44.91 degrees from the centre lies 249.5 pixels from the centre pixel.
// Rotations use d2r = 0.0174532925, a little below pi/180: turned by 180
// degrees the star lies a hair left of the centre column, in column 249.
struct EdgeStar {
    const char* name;
    float rotation;
    float dec;  // star at right ascension 0; the view centre is (0, 0)
    // Whether drawStar should return true and draw. x and y are checked only when it does.
    bool drawn;
    int x;
    int y;
};

class DrawStarAtTheEdge : public ::testing::TestWithParam<EdgeStar> {};

// A star that is drawn gives exactly one point call, and lastStarPixel matches it. A star that is
// not drawn leaves the buffer with no calls at all, and lastStarPixel.inside false.
TEST_P(DrawStarAtTheEdge, DrawsColumnAndRowWMinus1ButNotZero) {
    const EdgeStar& c = GetParam();
    CanvasRig rig(500, 500, 0.0f, 0.0f, c.rotation, 90.0f);
    EXPECT_EQ(rig.canvas.drawStar(SkyPoint{0.0f, c.dec, 3.0f}, StarStyle::Dots, Element::Star),
              c.drawn);
    const auto points = quadsOf(rig.buffer, SurfaceOp::Point);
    if (c.drawn) {
        EXPECT_EQ(points, (std::vector<Quad>{{c.x, c.y, 0, 0}}));
        EXPECT_EQ(rig.canvas.lastStarPixel().x, c.x);
        EXPECT_EQ(rig.canvas.lastStarPixel().y, c.y);
    } else {
        EXPECT_TRUE(rig.buffer.calls().empty());
        EXPECT_FALSE(rig.canvas.lastStarPixel().inside);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Borders, DrawStarAtTheEdge,
    ::testing::Values(EdgeStar{"NorthUpReachesRow0", 0.0f, 44.95f, false, 0, 0},
                      EdgeStar{"NorthDownReachesLastRow", 180.0f, 44.91f, true, 249, 499},
                      EdgeStar{"NorthLeftReachesColumn0", 90.0f, 44.91f, false, 0, 0},
                      EdgeStar{"NorthRightReachesLastColumn", 270.0f, 44.91f, true, 499, 250},
                      EdgeStar{"NorthRightBeyondTheCanvas", 270.0f, 46.0f, false, 0, 0},
                      EdgeStar{"CentreStar", 0.0f, 0.0f, true, 250, 250}),
    [](const auto& info) { return std::string(info.param.name); });

// The second star at right ascension 180 lies on the far side of the sky. drawStar returns false
// there and keeps the pixel of the last star it drew.
TEST(DrawStar, AStarOutsideLeavesTheLastStarPixelUnchanged) {
    CanvasRig rig;
    ASSERT_TRUE(
        rig.canvas.drawStar(SkyPoint{0.0f, 10.0f, 1.0f}, StarStyle::DiscLevel2, Element::Star));
    const PixelPoint last = rig.canvas.lastStarPixel();
    EXPECT_EQ(last.x, 250);
    EXPECT_EQ(last.y, 194);  // 10 degrees north: 250 - 55.6, truncated
    EXPECT_FALSE(
        rig.canvas.drawStar(SkyPoint{180.0f, 0.0f, 1.0f}, StarStyle::DiscLevel2, Element::Star));
    EXPECT_EQ(rig.canvas.lastStarPixel().x, last.x);
    EXPECT_EQ(rig.canvas.lastStarPixel().y, last.y);
}

// Magnitude 0 gives an 8-px disc whose corner is at 250 - 4 = 246 on both axes.
TEST(DrawStar, UsesTheMagnitudeAsTheSymbolValue) {
    CanvasRig rig;
    rig.canvas.drawStar(SkyPoint{0.0f, 0.0f, 0.0f}, StarStyle::DiscLevel2, Element::Star);
    EXPECT_EQ(quadsOf(rig.buffer, SurfaceOp::Ellipse), (std::vector<Quad>{{246, 246, 8, 8}}));
    EXPECT_EQ(callsOf(rig.buffer, SurfaceOp::Ellipse)[0].brush, (Colour{255, 255, 255}));
}

// The body is identified by number, and the case names show which is which. ellipses is the exact
// sequence of disc quads expected. colour is expected as both pen and brush.
struct BodyCase {
    const char* name;
    int body;
    double diameter;  // degrees
    float viewAngle;  // degrees, 500 x 500 canvas, body at the centre (250, 250)
    std::vector<Quad> ellipses;
    Colour colour;
};

// The symbol used when a body is too small to show as a real disc: four nested discs of 11, 10, 9
// and 8 px around (250, 250).
const std::vector<Quad> kElevenPixelSymbol{
    {245, 245, 11, 11}, {245, 245, 10, 10}, {246, 246, 9, 9}, {246, 246, 8, 8}};

class DrawBody : public ::testing::TestWithParam<BodyCase> {};

// The label argument is 0, so no text may appear. x and y are set to the centre pixel where the
// body is projected.
TEST_P(DrawBody, DrawsARealDiscOrItsSymbol) {
    const BodyCase& c = GetParam();
    CanvasRig rig(500, 500, 0.0f, 0.0f, 0.0f, c.viewAngle);
    int x = -1, y = -1;
    EXPECT_TRUE(rig.canvas.drawBody(SkyPoint{0.0f, 0.0f, 0.0f}, c.body, c.diameter, 0, x, y));
    EXPECT_EQ(x, 250);
    EXPECT_EQ(y, 250);
    EXPECT_EQ(quadsOf(rig.buffer, SurfaceOp::Ellipse), c.ellipses);
    for (const SurfaceCall& disc : callsOf(rig.buffer, SurfaceOp::Ellipse)) {
        EXPECT_EQ(disc.pen, c.colour);
        EXPECT_EQ(disc.brush, c.colour);
    }
    EXPECT_TRUE(callsOf(rig.buffer, SurfaceOp::Text).empty());
}

// Real size in pixels = diameter / view angle × 500. The Sun becomes a real disc at 13 px but uses
// the symbol at 9 px. The Moon uses the symbol at 13 px but becomes a real disc at 15 px. The
// planets keep a fixed size whatever diameter they are given.
INSTANTIATE_TEST_SUITE_P(
    Bodies, DrawBody,
    ::testing::Values(
        // 0.5 / 10 x 500 = 25 pixels: the Moon as a real disc.
        BodyCase{"MoonInA10DegreeView", 10, 0.5, 10.0f, {{238, 238, 25, 25}}, {180, 180, 180}},
        BodyCase{"MoonInA90DegreeView", 10, 0.5, 90.0f, kElevenPixelSymbol, {180, 180, 180}},
        // 0.53 / 20 x 500 = 13 pixels: enough for the Sun, not for the Moon.
        BodyCase{"SunAt13Pixels", 0, 0.53, 20.0f, {{244, 244, 13, 13}}, {255, 255, 150}},
        BodyCase{"MoonAt13Pixels", 10, 0.53, 20.0f, kElevenPixelSymbol, {180, 180, 180}},
        BodyCase{"SunAt9Pixels", 0, 0.53, 29.0f, kElevenPixelSymbol, {255, 255, 150}},
        BodyCase{"MoonAt15Pixels", 10, 0.5, 16.0f, {{243, 243, 15, 15}}, {180, 180, 180}},
        BodyCase{"VenusIsSevenPixels", 2, 0.02, 10.0f, {{247, 247, 7, 7}}, {0, 0, 250}},
        BodyCase{
            "JupiterIsSevenPixelsEvenWhenLarge", 5, 1.0, 10.0f, {{247, 247, 7, 7}}, {255, 150, 0}},
        BodyCase{"MercuryIsSixPixels", 1, 0.002, 90.0f, {{247, 247, 6, 6}}, {200, 0, 0}},
        BodyCase{"NeptuneIsSixPixels", 8, 0.001, 90.0f, {{247, 247, 6, 6}}, {50, 220, 0}},
        BodyCase{"PlutoIsFivePixels", 9, 0.0001, 90.0f, {{248, 248, 5, 5}}, {150, 150, 255}}),
    [](const auto& info) { return std::string(info.param.name); });

// A label argument of 1 writes the name at y - 10. It is shifted 4 × 3 = 12 px left, the same
// shift font 0 gives in the label tests.
TEST(DrawBody, LabelIsTheNameTenPixelsAboveInFont0AndGreen) {
    CanvasRig rig;
    int x = 0, y = 0;
    rig.canvas.drawBody(SkyPoint{0.0f, 0.0f, 0.0f}, 10, 0.5, 1, x, y);
    const auto texts = callsOf(rig.buffer, SurfaceOp::Text);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "Moon");
    EXPECT_EQ(texts[0].a, 250 - 12);
    EXPECT_EQ(texts[0].b, 240);
    EXPECT_EQ(texts[0].fontPoints, 8);
    EXPECT_EQ(texts[0].pen, (Colour{0, 255, 0}));
}

// With the BlackOnWhite scheme, every drawing call for the body and its label uses black for both
// pen and brush.
TEST(DrawBody, BlackOnWhiteDrawsTheBodyAndItsLabelBlack) {
    CanvasRig rig(500, 500, 0.0f, 0.0f, 0.0f, 90.0f, ColourScheme::BlackOnWhite);
    int x = 0, y = 0;
    rig.canvas.drawBody(SkyPoint{0.0f, 0.0f, 0.0f}, 6, 0.005, 1, x, y);
    ASSERT_TRUE(drewAnything(rig.buffer));
    for (const SurfaceCall& call : rig.buffer.calls()) {
        if (call.op == SurfaceOp::SetPen) continue;
        EXPECT_EQ(call.pen, (Colour{0, 0, 0}));
        EXPECT_EQ(call.brush, (Colour{0, 0, 0}));
    }
}

// 60 × 250/45 = 333.3 px, truncated to 333. The pixel is reported even though it lies above the
// canvas and nothing is drawn.
TEST(DrawBody, OutsideTheCanvasDrawsNothingButGivesThePixel) {
    CanvasRig rig;
    int x = 0, y = 0;
    // 60 degrees north with a 90-degree view: 333 pixels above the centre.
    EXPECT_FALSE(rig.canvas.drawBody(SkyPoint{0.0f, 60.0f, 0.0f}, 5, 0.01, 1, x, y));
    EXPECT_EQ(x, 250);
    EXPECT_EQ(y, 250 - 333);
    EXPECT_TRUE(rig.buffer.calls().empty());
}

// For body 3 and for numbers out of range, drawBody returns false and draws nothing, but it still
// reports the projected pixel.
TEST(DrawBody, TheEarthAndUnknownBodiesAreNeverDrawn) {
    for (int body : {3, -1, 11, 1000}) {
        CanvasRig rig;
        int x = -1, y = -1;
        EXPECT_FALSE(rig.canvas.drawBody(SkyPoint{0.0f, 0.0f, 0.0f}, body, 0.5, 1, x, y));
        EXPECT_EQ(x, 250);
        EXPECT_EQ(y, 250);
        EXPECT_TRUE(rig.buffer.calls().empty()) << "body " << body;
    }
}

// Vega at 10 degrees north projects to row 194. "Vega" has 4 characters, so it shifts 4 × 4 = 16
// px left, and dy moves it to 194 - 6. The label at right ascension 180 falls outside the canvas
// and is skipped.
TEST(DrawSkyLabel, DrawsAtTheProjectedPixelOnlyWhenInside) {
    CanvasRig rig;
    rig.canvas.drawSkyLabel("Vega", SkyPoint{0.0f, 10.0f, 0.0f}, 0, -6, LabelFont::Medium,
                            Element::Highlight);
    rig.canvas.drawSkyLabel("Far", SkyPoint{180.0f, 0.0f, 0.0f}, 0, -6, LabelFont::Medium,
                            Element::Highlight);
    const auto texts = callsOf(rig.buffer, SurfaceOp::Text);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "Vega");
    EXPECT_EQ(texts[0].a, 250 - 16);
    EXPECT_EQ(texts[0].b, 194 - 6);
}

struct LineCase {
    const char* name;
    SkyPoint a;
    SkyPoint b;
    bool drawn;
};

class DrawSkyLine : public ::testing::TestWithParam<LineCase> {};

// The rig's 90-degree view means each end must lie less than 90 degrees from (0, 0). A line whose
// ends project off the canvas is still passed to the surface.
TEST_P(DrawSkyLine, IsDrawnOnlyWhenBothEndsLieWithinTheFullViewAngle) {
    const LineCase& c = GetParam();
    CanvasRig rig;  // 90-degree view centred on (0, 0)
    rig.canvas.drawSkyLine(c.a, c.b);
    const auto lines = quadsOf(rig.buffer, SurfaceOp::Line);
    ASSERT_EQ(lines.size(), c.drawn ? 1u : 0u);
    if (c.drawn) {
        const PixelPoint pa = rig.canvas.skyToPixel(c.a);
        const PixelPoint pb = rig.canvas.skyToPixel(c.b);
        EXPECT_EQ(lines[0], (Quad{pa.x, pa.y, pb.x, pb.y}));
    }
}

// 89.9 degrees is just inside the limit and 90.1 just outside. Right ascensions 300 and 20 lie
// either side of 0, and both are near the centre.
INSTANTIATE_TEST_SUITE_P(
    Visibility, DrawSkyLine,
    ::testing::Values(LineCase{"BothNearTheCentre", {1, 1, 0}, {-2, 3, 0}, true},
                      LineCase{"BothOffTheCanvasButWithin90", {80, 0, 0}, {89.9f, 0, 0}, true},
                      LineCase{"OneEndBeyond90", {80, 0, 0}, {90.1f, 0, 0}, false},
                      LineCase{"EndsEitherSideOfRa0", {300, 10, 0}, {20, -5, 0}, true},
                      LineCase{"OppositeSide", {180, 0, 0}, {170, 0, 0}, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Pixels are truncated to integers, so mapping a pixel back to the sky and projecting it again may
// move it by up to one pixel.
TEST(SkyCanvasProjection, PixelToSkyInvertsSkyToPixelWithinAPixel) {
    CanvasRig rig(600, 500, 120.0f, 30.0f, 25.0f, 60.0f);
    const SkyPoint star{130.0f, 35.0f, 0.0f};
    const PixelPoint p = rig.canvas.skyToPixel(star);
    ASSERT_TRUE(p.inside);
    const PixelPoint back = rig.canvas.skyToPixel(rig.canvas.pixelToSky(p.x, p.y));
    EXPECT_NEAR(back.x, p.x, 1);
    EXPECT_NEAR(back.y, p.y, 1);
}

}  // namespace
}  // namespace astrivo
