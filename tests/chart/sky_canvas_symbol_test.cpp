/*
 * Checks the star symbols a sky canvas records on its test surfaces. Each case draws one symbol
 * through drawSymbol, then compares the ellipses, lines, points and pen changes that the rig's
 * buffer surface logged. Disc styles turn a value into a stack of filled ellipses or into points,
 * while other styles give fixed crosses or nothing. Only pixels strictly inside the canvas border
 * are drawn. The last test shows highlightStar drawing on the screen surface while the buffer
 * stays the target for later symbols.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "canvas_rig.h"

namespace astrivo {
namespace {

using testing::callsOf;
using testing::CanvasRig;
using testing::Quad;
using testing::quadsOf;

// Every symbol is centred on (100, 100). Each ellipse box holds its top-left corner and size, and
// the corner is the centre minus half the size in whole pixels: size 11 gives 100 - 5 = 95, size 8
// gives 100 - 4 = 96, and size 5 gives 98.
constexpr int kX = 100;
constexpr int kY = 100;

struct DiscCase {
    const char* name;
    int style;
    float value;
    std::vector<Quad> ellipses;  // boxes, outermost first
    std::vector<Quad> points;
};

// A plus of the centre and its four neighbours. The vectors are compared in order, so the order in
// which the canvas emits the points matters.
const std::vector<Quad> kFivePoints{
    {100, 100, 0, 0}, {100, 101, 0, 0}, {100, 99, 0, 0}, {101, 100, 0, 0}, {99, 100, 0, 0}};
const std::vector<Quad> kOnePoint{{100, 100, 0, 0}};

class DiscSymbol : public ::testing::TestWithParam<DiscCase> {};

// A disc case may draw no line at all, which keeps the disc styles apart from the cross styles.
TEST_P(DiscSymbol, DrawsTheBoxesOfItsLevel) {
    CanvasRig rig;
    const DiscCase& c = GetParam();
    rig.canvas.drawSymbol(kX, kY, static_cast<StarStyle>(c.style), Element::Star, c.value);
    EXPECT_EQ(quadsOf(rig.buffer, SurfaceOp::Ellipse), c.ellipses);
    EXPECT_EQ(quadsOf(rig.buffer, SurfaceOp::Point), c.points);
    EXPECT_TRUE(callsOf(rig.buffer, SurfaceOp::Line).empty());
}

// With style 2, a value of 1.99 gives a box of 7 and 2.0 gives 6, so each step begins at a whole
// value. From -1 downwards the smaller discs are drawn inside as well, outermost first. From 5 the
// disc gives way to five points, and from 6 (or for NaN) to a single point. A higher style shifts
// the scale: style 4 at 6 draws what style 2 draws at 4, and style 7 at 1.9 matches style 2 at -3.
INSTANTIATE_TEST_SUITE_P(
    EveryLevel, DiscSymbol,
    ::testing::Values(
        DiscCase{"BelowMinus4DrawsElevenAndEveryInnerDisc",
                 2,
                 -3.0f,
                 {{95, 95, 11, 11}, {95, 95, 10, 10}, {96, 96, 9, 9}, {96, 96, 8, 8}},
                 {}},
        DiscCase{"Minus4DrawsTenNineEight",
                 2,
                 -2.0f,
                 {{95, 95, 10, 10}, {96, 96, 9, 9}, {96, 96, 8, 8}},
                 {}},
        DiscCase{"Minus3DrawsNineEight", 2, -1.0f, {{96, 96, 9, 9}, {96, 96, 8, 8}}, {}},
        DiscCase{"Minus2DrawsEight", 2, 0.0f, {{96, 96, 8, 8}}, {}},
        DiscCase{"Minus1DrawsSeven", 2, 1.0f, {{97, 97, 7, 7}}, {}},
        DiscCase{"JustBelowZeroDrawsSeven", 2, 1.99f, {{97, 97, 7, 7}}, {}},
        DiscCase{"ZeroDrawsSix", 2, 2.0f, {{97, 97, 6, 6}}, {}},
        DiscCase{"OneDrawsFive", 2, 3.0f, {{98, 98, 5, 5}}, {}},
        DiscCase{"TwoDrawsFour", 2, 4.0f, {{98, 98, 4, 4}}, {}},
        DiscCase{"ThreeDrawsFivePoints", 2, 5.0f, {}, kFivePoints},
        DiscCase{"JustBelowFourDrawsFivePoints", 2, 5.99f, {}, kFivePoints},
        DiscCase{"FourDrawsOnePoint", 2, 6.0f, {}, kOnePoint},
        DiscCase{"FaintDrawsOnePoint", 2, 12.0f, {}, kOnePoint},
        DiscCase{
            "NotANumberDrawsOnePoint", 2, std::numeric_limits<float>::quiet_NaN(), {}, kOnePoint},
        DiscCase{"Level2MagnitudeZeroIsAnEightPixelDisc", 2, 0.0f, {{96, 96, 8, 8}}, {}},
        DiscCase{"Level3MagnitudeSixIsFivePoints", 3, 6.0f, {}, kFivePoints},
        DiscCase{"Level4MagnitudeSixIsAFourPixelDisc", 4, 6.0f, {{98, 98, 4, 4}}, {}},
        DiscCase{"Level5MagnitudeSixIsAFivePixelDisc", 5, 6.0f, {{98, 98, 5, 5}}, {}},
        DiscCase{"Level7MagnitudeMinus1DrawsElevenAndInner",
                 7,
                 1.9f,
                 {{95, 95, 11, 11}, {95, 95, 10, 10}, {96, 96, 9, 9}, {96, 96, 8, 8}},
                 {}}),
    [](const auto& info) { return std::string(info.param.name); });

struct StrokeCase {
    const char* name;
    int style;
    std::vector<Quad> lines;
    std::vector<Quad> points;
};

class StrokeSymbol : public ::testing::TestWithParam<StrokeCase> {};

TEST_P(StrokeSymbol, DrawsItsLinesOrPoint) {
    CanvasRig rig;
    const StrokeCase& c = GetParam();
    // The value stays at -1 for every case, so only the style differs. The tick cross reaches 3
    // pixels from the centre (97 to 103) and the highlight cross reaches 7 (93 to 107).
    rig.canvas.drawSymbol(kX, kY, static_cast<StarStyle>(c.style), Element::Star, -1.0f);
    EXPECT_EQ(quadsOf(rig.buffer, SurfaceOp::Line), c.lines);
    EXPECT_EQ(quadsOf(rig.buffer, SurfaceOp::Point), c.points);
    EXPECT_TRUE(callsOf(rig.buffer, SurfaceOp::Ellipse).empty());
    // The colour is chosen whatever the style.
    EXPECT_EQ(callsOf(rig.buffer, SurfaceOp::SetPen).size(), 1u);
}

// Styles 8, 9 and 11 and a negative style leave the surface without any shape.
INSTANTIATE_TEST_SUITE_P(
    OtherStyles, StrokeSymbol,
    ::testing::Values(
        StrokeCase{"DotsArePoints", 0, {}, kOnePoint},
        StrokeCase{"TicksAreSixPixelCrosses", 1, {{97, 100, 103, 100}, {100, 97, 100, 103}}, {}},
        StrokeCase{
            "HighlightIsAFourteenPixelCross", 10, {{93, 100, 107, 100}, {100, 93, 100, 107}}, {}},
        StrokeCase{"Style8DrawsNothing", 8, {}, {}}, StrokeCase{"Style9DrawsNothing", 9, {}, {}},
        StrokeCase{"NegativeStyleDrawsNothing", -1, {}, {}},
        StrokeCase{"Style11DrawsNothing", 11, {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

struct EdgeCase {
    const char* name;
    int x;
    int y;
    bool drawn;
};

class SymbolEdge : public ::testing::TestWithParam<EdgeCase> {};

// On a 500 by 400 canvas a pixel is drawn only with x from 1 to 499 and y from 1 to 399. Column 0
// and row 0 are refused, and so are x equal to the width and y equal to the height.
TEST_P(SymbolEdge, OnlyPixelsInsideTheCanvasAreDrawn) {
    CanvasRig rig(500, 400);
    const EdgeCase& c = GetParam();
    rig.canvas.drawSymbol(c.x, c.y, StarStyle::Dots, Element::Star, 5.0f);
    EXPECT_EQ(callsOf(rig.buffer, SurfaceOp::Point).size(), c.drawn ? 1u : 0u);
    // Nothing at all happens outside, not even the colour.
    EXPECT_EQ(rig.buffer.calls().empty(), !c.drawn);
}

INSTANTIATE_TEST_SUITE_P(
    CanvasBorder, SymbolEdge,
    ::testing::Values(EdgeCase{"Column0", 0, 200, false}, EdgeCase{"Column1", 1, 200, true},
                      EdgeCase{"LastColumn", 499, 200, true}, EdgeCase{"ColumnW", 500, 200, false},
                      EdgeCase{"Row0", 250, 0, false}, EdgeCase{"Row1", 250, 1, true},
                      EdgeCase{"LastRow", 250, 399, true}, EdgeCase{"RowH", 250, 400, false},
                      EdgeCase{"Negative", -5, -5, false}),
    [](const auto& info) { return std::string(info.param.name); });

// forget clears what the buffer has logged, so the checks see only the symbol's own calls. The
// disc then keeps the Highlight pen, yellow here, that setElementColour chose.
TEST(DrawSymbol, ColourMinusOneKeepsTheCurrentPenAndBrush) {
    CanvasRig rig;
    rig.canvas.setElementColour(Element::Highlight);
    rig.buffer.forget();
    rig.canvas.drawSymbol(kX, kY, StarStyle::DiscLevel2, Element::Current, 1.0f);
    EXPECT_TRUE(callsOf(rig.buffer, SurfaceOp::SetPen).empty());
    EXPECT_TRUE(callsOf(rig.buffer, SurfaceOp::SetBrush).empty());
    const auto discs = callsOf(rig.buffer, SurfaceOp::Ellipse);
    ASSERT_EQ(discs.size(), 1u);
    EXPECT_EQ(discs[0].pen, (Colour{255, 255, 0}));
}

// The element's colour goes to both the pen and the brush, so the disc is filled in the colour of
// its outline; Constellation gives red.
TEST(DrawSymbol, DiscsTakeTheElementColourAsPenAndBrush) {
    CanvasRig rig;
    rig.canvas.drawSymbol(kX, kY, StarStyle::DiscLevel2, Element::Constellation, 1.0f);
    const auto discs = callsOf(rig.buffer, SurfaceOp::Ellipse);
    ASSERT_EQ(discs.size(), 1u);
    EXPECT_EQ(discs[0].pen, (Colour{255, 0, 0}));
    EXPECT_EQ(discs[0].brush, (Colour{255, 0, 0}));
}

// The highlight goes to the screen surface: a tick cross of 3 pixels and a wider one of 7 around
// the star's pixel, all in yellow. The buffer logs nothing, and the last star pixel set by
// drawStar is left as it was.
TEST(SkyCanvasHighlight, DrawsTheStarAndAYellowCrossOnTheScreenAndKeepsTheCurrentSurface) {
    CanvasRig rig(600, 500);                // the buffer is current
    const SkyPoint star{0.0f, 0.0f, 1.0f};  // the view centre: pixel (300, 250)
    rig.canvas.drawSymbol(100, 100, StarStyle::Dots, Element::Star, 0.0f);
    // drawStar records the pixel of the star it drew; the test keeps it to show that highlightStar
    // does not replace it.
    ASSERT_TRUE(rig.canvas.drawStar({10.0f, 0.0f, 1.0f}, StarStyle::Dots, Element::Star));
    const PixelPoint last = rig.canvas.lastStarPixel();
    rig.buffer.forget();

    rig.canvas.highlightStar(star, StarStyle::Ticks);
    EXPECT_EQ(quadsOf(rig.screen, SurfaceOp::Line), (std::vector<Quad>{{297, 250, 303, 250},
                                                                       {300, 247, 300, 253},
                                                                       {293, 250, 307, 250},
                                                                       {300, 243, 300, 257}}));
    for (const SurfaceCall& call : rig.screen.calls()) {
        if (call.op == SurfaceOp::Line) {
            EXPECT_EQ(call.pen, (Colour{255, 255, 0}));
        }
    }
    EXPECT_TRUE(rig.buffer.calls().empty());
    EXPECT_EQ(rig.canvas.lastStarPixel().x, last.x);
    EXPECT_EQ(rig.canvas.lastStarPixel().y, last.y);

    // After the highlight, Current keeps the pen and the symbol lands in the buffer again, so the
    // highlight leaves the buffer as the canvas's target.
    rig.canvas.drawSymbol(100, 100, StarStyle::Dots, Element::Current,
                          0.0f);  // drawing goes on in the buffer
    EXPECT_EQ(quadsOf(rig.buffer, SurfaceOp::Point), (std::vector<Quad>{{100, 100, 0, 0}}));
}

}  // namespace
}  // namespace astrivo
