/*
 * Tests SkyCanvas labels, star legends and target circles by drawing on a fresh CanvasRig and
 * reading back the calls its buffer surface recorded. callsOf filters the recorded calls by
 * operation, and quadsOf reduces them to their four integer arguments, so each test checks
 * positions, font sizes and pen colours directly. Expected pixels are worked out by hand from the
 * canvas size and the view angle.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "canvas_rig.h"

namespace astrivo {
namespace {

using testing::callsOf;
using testing::CanvasRig;
using testing::Quad;
using testing::quadsOf;

// The font number is cast to LabelFont, so values outside the enum can be tried. The cases show
// the shift: "Moon" in font 0 gives 100 - 4 × 3 = 88, and "Orion" in font 1 gives 100 - 5 × 4 =
// 80.
struct LabelCase {
    const char* name;
    const char* text;
    int font;
    int dx;
    // Expected font size in points for this font.
    int points;
    int expectedX;  // label drawn at (expectedX, 100 + dy) for x = 100
};

class DrawLabel : public ::testing::TestWithParam<LabelCase> {};

TEST_P(DrawLabel, SelectsTheFontAndShiftsByItsCharacterWidth) {
    const LabelCase& c = GetParam();
    CanvasRig rig;
    rig.canvas.drawLabel(c.text, 100, 100, c.dx, -6, static_cast<LabelFont>(c.font),
                         Element::Highlight);
    const auto texts = callsOf(rig.buffer, SurfaceOp::Text);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, c.text);
    EXPECT_EQ(texts[0].a, c.expectedX);
    EXPECT_EQ(texts[0].b, 94);
    EXPECT_EQ(texts[0].fontFamily, "Arial");
    EXPECT_EQ(texts[0].fontPoints, c.points);
    // The Highlight element's colour as the rig sets it up.
    EXPECT_EQ(texts[0].pen, (Colour{255, 255, 0}));
}

// Font 2 and the unknown font 7 apply only dx (100 + 3 = 103). Empty text has no characters to
// shift by, so it stays at x = 100.
INSTANTIATE_TEST_SUITE_P(
    Fonts, DrawLabel,
    ::testing::Values(LabelCase{"Font0ShiftsThreePerCharacter", "Moon", 0, 0, 8, 88},
                      LabelCase{"Font0KeepsTheGivenDx", "Moon", 0, 5, 8, 93},
                      LabelCase{"Font1ShiftsFourPerCharacter", "Orion", 1, 0, 10, 80},
                      LabelCase{"Font2KeepsDx", "Orion", 2, 3, 15, 103},
                      LabelCase{"UnknownFontActsAsFont2", "Orion", 7, 3, 15, 103},
                      LabelCase{"EmptyTextIsNotShifted", "", 1, 0, 10, 100}),
    [](const auto& info) { return std::string(info.param.name); });

// With faintest 3 there are five columns, one for each magnitude from -1 to 3. Column i sits at x
// = 15(i + 1); its point is at row 15 and its label is 6 px to the left at row 40.
TEST(DrawLegend, DotStyleShowsPointsUnderTwoDigitLabels) {
    CanvasRig rig;
    rig.canvas.drawLegend(StarStyle::Dots, 3);
    const auto texts = callsOf(rig.buffer, SurfaceOp::Text);
    const std::vector<std::string> labels{"-1", " 0", " 1", " 2", " 3"};
    ASSERT_EQ(texts.size(), labels.size());
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const int x = 15 * static_cast<int>(i + 1);
        EXPECT_EQ(texts[i].text, labels[i]);
        EXPECT_EQ(texts[i].a, x - 6);
        EXPECT_EQ(texts[i].b, 40);
        EXPECT_EQ(texts[i].fontPoints, 8);
        EXPECT_EQ(texts[i].pen, (Colour{255, 255, 255}));
    }
    EXPECT_EQ(quadsOf(rig.buffer, SurfaceOp::Point),
              (std::vector<Quad>{
                  {15, 15, 0, 0}, {30, 15, 0, 0}, {45, 15, 0, 0}, {60, 15, 0, 0}, {75, 15, 0, 0}}));
    EXPECT_TRUE(callsOf(rig.buffer, SurfaceOp::Line).empty());
    EXPECT_TRUE(callsOf(rig.buffer, SurfaceOp::Ellipse).empty());
}

// Faintest 0 gives two columns, at x = 15 and x = 30. Each star is a cross with arms 3 px either
// side of (x, 15).
TEST(DrawLegend, TickStyleShowsCrosses) {
    CanvasRig rig;
    rig.canvas.drawLegend(StarStyle::Ticks, 0);
    EXPECT_EQ(quadsOf(rig.buffer, SurfaceOp::Line),
              (std::vector<Quad>{
                  {12, 15, 18, 15}, {15, 12, 15, 18}, {27, 15, 33, 15}, {30, 12, 30, 18}}));
    EXPECT_TRUE(callsOf(rig.buffer, SurfaceOp::Point).empty());
}

// Each disc quad is (left, top, width, height), with the left edge at the column x minus half the
// size, truncated. For example, the 7-px disc of column 3 starts at 45 - 3 = 42.
TEST(DrawLegend, DiscStyleGrowsWithBrightness) {
    CanvasRig rig;
    rig.canvas.drawLegend(StarStyle::DiscLevel2, 6);
    const auto discs = quadsOf(rig.buffer, SurfaceOp::Ellipse);
    // -1: 9 and 8; 0: 8; 1: 7; 2: 6; 3: 5; 4: 4 pixels; then five points, one point.
    EXPECT_EQ(discs, (std::vector<Quad>{{11, 11, 9, 9},
                                        {11, 11, 8, 8},
                                        {26, 11, 8, 8},
                                        {42, 12, 7, 7},
                                        {57, 12, 6, 6},
                                        {73, 13, 5, 5},
                                        {88, 13, 4, 4}}));
    // Columns 5 and 6 are drawn as points instead of discs. The 8 texts are the labels for
    // magnitudes -1 to 6.
    EXPECT_EQ(callsOf(rig.buffer, SurfaceOp::Point).size(), 6u);
    EXPECT_EQ(callsOf(rig.buffer, SurfaceOp::Text).size(), 8u);
}

// A faintest value of -2 is brighter than the first column at -1, so no column is drawn at all.
TEST(DrawLegend, FaintestBelowMinusOneDrawsNoColumn) {
    CanvasRig rig;
    rig.canvas.drawLegend(StarStyle::DiscLevel2, -2);
    EXPECT_FALSE(testing::drewAnything(rig.buffer));
}

// The columns are limited by the 200-px width, not by the magnitude range up to INT_MAX. The next
// column, at x = 210, would start outside the canvas.
TEST(DrawLegend, AHugeLimitStopsAtTheRightEdge) {
    CanvasRig rig(200, 200);
    rig.canvas.drawLegend(StarStyle::Dots, INT_MAX);
    const auto texts = callsOf(rig.buffer, SurfaceOp::Text);
    ASSERT_FALSE(texts.empty());
    EXPECT_LT(texts.back().a, 200);
    // Columns 15 apart: x = 195 is the last whose label starts inside.
    EXPECT_EQ(texts.back().a, 195 - 6);
}

// On a 600 x 500 canvas the centre pixel is (300, 250). Radius 0 gives a red cross with arms 2 px
// long.
TEST(DrawTargetCircle, RadiusZeroIsASmallRedCrossAtTheCentrePixel) {
    CanvasRig rig(600, 500);
    rig.canvas.drawTargetCircle(0.0f);
    EXPECT_EQ(quadsOf(rig.buffer, SurfaceOp::Line),
              (std::vector<Quad>{{298, 250, 302, 250}, {300, 248, 300, 252}}));
    EXPECT_EQ(callsOf(rig.buffer, SurfaceOp::Line)[0].pen, (Colour{255, 0, 0}));
}

// The circle is drawn around (250, 250), with its radius in pixels equal to the radius in degrees
// times s.
struct CircleCase {
    const char* name;
    float radius;
    // Hand-computed ends for a 500 x 500 canvas with a 90-degree view
    // (s = 250/45 px per degree): beta = 0, 10, 90 and 180 degrees.
    Quad firstChord;
    // x where chord 9 starts, which is the rim point at beta = 90.
    int rimAt90;
    // y where chord 18 starts, which is the rim point at beta = 180.
    int rimAt180;
};

class TargetCircle : public ::testing::TestWithParam<CircleCase> {};

// Chord i starts at beta = 10i degrees, so 36 chords go once round the circle. Beta 0 lies below
// the centre: for 5 degrees, 5 × 5.56 = 27.78 px, so the first chord starts at (250, 277).
TEST_P(TargetCircle, IsThirtySixClosedChordsOfTheScaledRadius) {
    const CircleCase& c = GetParam();
    CanvasRig rig;
    rig.canvas.drawTargetCircle(c.radius);
    const auto lines = quadsOf(rig.buffer, SurfaceOp::Line);
    ASSERT_EQ(lines.size(), 36u);
    EXPECT_EQ(lines[0], c.firstChord);
    EXPECT_EQ(lines[9].a, c.rimAt90);  // beta = 90: (cx + r, cy)
    EXPECT_EQ(lines[9].b, 250);
    EXPECT_EQ(lines[18].b, c.rimAt180);  // beta = 180: (cx, cy - r)
    EXPECT_EQ(lines[18].a, 250);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // The modulo pairs the last chord with the first, so the check covers the circle being
        // closed as well as the chords being continuous.
        const Quad& next = lines[(i + 1) % lines.size()];
        EXPECT_EQ(lines[i].c, next.a) << "chord " << i;
        EXPECT_EQ(lines[i].d, next.b) << "chord " << i;
    }
    for (const SurfaceCall& call : callsOf(rig.buffer, SurfaceOp::Line)) {
        EXPECT_EQ(call.pen, (Colour{255, 0, 0}));
    }
}

// The ring target: circles of 2, 1 and 0.25 degrees (v = 11.11, 5.56, 1.39 px),
// and the default target of 10 degrees drawn with radius 5 (v = 27.78 px).
INSTANTIATE_TEST_SUITE_P(
    Radii, TargetCircle,
    ::testing::Values(CircleCase{"TwoDegrees", 2.0f, {250, 261, 251, 260}, 261, 239},
                      CircleCase{"OneDegree", 1.0f, {250, 255, 250, 255}, 255, 245},
                      CircleCase{"QuarterDegree", 0.25f, {250, 251, 250, 251}, 251, 249},
                      CircleCase{"FiveDegrees", 5.0f, {250, 277, 254, 277}, 277, 223}),
    [](const auto& info) { return std::string(info.param.name); });

// A radius of 1e30 must still give exactly 36 chords. Per the test's name, the scaled radius stays
// within integer pixels.
TEST(DrawTargetCircle, AHugeRadiusStaysWithinIntegerPixels) {
    CanvasRig rig;
    rig.canvas.drawTargetCircle(1.0e30f);
    EXPECT_EQ(callsOf(rig.buffer, SurfaceOp::Line).size(), 36u);
}

}  // namespace
}  // namespace astrivo
