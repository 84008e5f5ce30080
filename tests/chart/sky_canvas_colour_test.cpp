/*
 * Checks the colours the sky canvas sets on its buffer. In the Normal scheme each element index
 * takes its own table colour, and indexes outside the table fall back to black. The three
 * single-colour schemes draw everything, elements, bodies, legend, target circle and labels, in
 * one ink on one background. bodyAppearance gives a label, colour, symbol value and disc threshold
 * for each body, with no entry for the Earth or for numbers outside the table.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "canvas_rig.h"
#include "chart/canvas_colours.h"

namespace astrivo {
namespace {

using testing::callsOf;
using testing::CanvasRig;

constexpr Colour kBlack{0, 0, 0};
constexpr Colour kWhite{255, 255, 255};
constexpr Colour kRed{255, 0, 0};

struct NormalElement {
    int index;
    Colour colour;
};

class NormalElementColour : public ::testing::TestWithParam<NormalElement> {};

// setElementColour leaves exactly two records, and the last one carries the element's colour as
// both pen and brush.
TEST_P(NormalElementColour, PenAndBrushTakeTheTableColour) {
    CanvasRig rig;
    rig.canvas.setElementColour(static_cast<Element>(GetParam().index));
    const auto& calls = rig.buffer.calls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls.back().pen, GetParam().colour);
    EXPECT_EQ(calls.back().brush, GetParam().colour);
}

// Indexes 0 to 12 come from the table. -1 and 1000 lie outside it and fall back to black.
INSTANTIATE_TEST_SUITE_P(
    ByIndex, NormalElementColour,
    ::testing::Values(NormalElement{0, {255, 255, 255}}, NormalElement{1, {255, 0, 0}},
                      NormalElement{2, {0, 0, 255}}, NormalElement{3, {0, 0, 180}},
                      NormalElement{4, {0, 255, 0}}, NormalElement{5, {0, 180, 0}},
                      NormalElement{6, {255, 255, 0}}, NormalElement{7, {255, 255, 255}},
                      NormalElement{8, {255, 0, 0}}, NormalElement{9, {255, 0, 0}},
                      NormalElement{10, {0, 0, 0}}, NormalElement{11, {150, 150, 150}},
                      NormalElement{12, {0, 0, 0}}, NormalElement{-1, {0, 0, 0}},
                      NormalElement{1000, {0, 0, 0}}));

struct SchemeCase {
    const char* name;
    ColourScheme scheme;
    Colour background;
    Colour ink;  // the one colour of everything; unused for Normal
};

class SingleColourScheme : public ::testing::TestWithParam<SchemeCase> {};

TEST_P(SingleColourScheme, DrawsEveryElementAndBodyInOneColourOnItsBackground) {
    const SchemeCase& c = GetParam();
    CanvasRig rig(500, 500, 0.0f, 0.0f, 0.0f, 90.0f, c.scheme);
    rig.canvas.clearCanvas();
    // Sets every element index, including -1, the one just below the table, so the fallback colour
    // is covered as well.
    for (int index = -1; index <= 12; ++index) {
        rig.canvas.setElementColour(static_cast<Element>(index));
    }
    // Body numbers with no appearance, such as the Earth's, are skipped.
    for (int body = 0; body <= 10; ++body) {
        if (const BodyAppearance* look = bodyAppearance(body))
            rig.canvas.setBodyColour(look->colour);
    }
    // Draws the legend, the target circle and a label as well, so their calls are checked against
    // the single ink too.
    rig.canvas.drawLegend(StarStyle::DiscLevel2, 3);
    rig.canvas.drawTargetCircle(0.0f);
    rig.canvas.drawLabel("Sirius", 100, 100, 0, 0, LabelFont::Medium, Element::Highlight);

    // clearCanvas sets the background once, and nothing drawn afterwards sets it again.
    const auto backgrounds = callsOf(rig.buffer, SurfaceOp::SetBackgroundColour);
    ASSERT_EQ(backgrounds.size(), 1u);
    EXPECT_EQ(backgrounds[0].background, c.background);
    ASSERT_FALSE(rig.buffer.calls().empty());
    for (const SurfaceCall& call : rig.buffer.calls()) {
        // The background and clear calls come before any ink has been set, so they are not checked
        // against the ink.
        if (call.op == SurfaceOp::SetBackgroundColour || call.op == SurfaceOp::Clear) continue;
        EXPECT_EQ(call.pen, c.ink) << "call " << static_cast<int>(call.op);
        // A pen change is recorded before the brush that follows it.
        if (call.op != SurfaceOp::SetPen) {
            EXPECT_EQ(call.brush, c.ink) << "call " << static_cast<int>(call.op);
        }
        // The background in force stays the scheme's for every call that follows.
        EXPECT_EQ(call.background, c.background);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Schemes, SingleColourScheme,
    ::testing::Values(SchemeCase{"WhiteOnBlack", ColourScheme::WhiteOnBlack, kBlack, kWhite},
                      SchemeCase{"RedOnBlack", ColourScheme::RedOnBlack, kBlack, kRed},
                      SchemeCase{"BlackOnWhite", ColourScheme::BlackOnWhite, kWhite, kBlack}),
    [](const auto& info) { return std::string(info.param.name); });

// clearCanvas records the background and then the clear. setBodyColour then adds two records, and
// the fourth record has the body's colour as both pen and brush.
TEST(ColourScheme, NormalClearsToBlackAndKeepsBodyColours) {
    CanvasRig rig;
    rig.canvas.clearCanvas();
    rig.canvas.setBodyColour(Colour{255, 150, 0});
    const auto& calls = rig.buffer.calls();
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[0].op, SurfaceOp::SetBackgroundColour);
    EXPECT_EQ(calls[0].background, kBlack);
    EXPECT_EQ(calls[1].op, SurfaceOp::Clear);
    EXPECT_EQ(calls[3].pen, (Colour{255, 150, 0}));
    EXPECT_EQ(calls[3].brush, (Colour{255, 150, 0}));
}

TEST(ColourScheme, AnUnknownSchemeDrawsLikeNormalOnBlack) {
    // 9 is not one of the named schemes, so the canvas falls back to Normal's black background and
    // table colours.
    CanvasRig rig(500, 500, 0.0f, 0.0f, 0.0f, 90.0f, static_cast<ColourScheme>(9));
    rig.canvas.clearCanvas();
    rig.canvas.setElementColour(Element::EquatorialGrid);
    EXPECT_EQ(rig.buffer.calls().front().background, kBlack);
    // The equatorial grid gets its blue from the Normal table, as it would in the Normal scheme.
    EXPECT_EQ(rig.buffer.calls().back().pen, (Colour{0, 0, 255}));
}

struct BodyLook {
    int body;
    const char* label;
    Colour colour;
    int symbolValue;
    int realDiscMinimum;
};

class BodyTable : public ::testing::TestWithParam<BodyLook> {};

// Each row gives the body number and the label, colour, symbol value and disc threshold expected
// for it. Number 3 is left out because it has no entry.
TEST_P(BodyTable, GivesLabelColourSymbolAndDiscThreshold) {
    const BodyLook& c = GetParam();
    const BodyAppearance* look = bodyAppearance(c.body);
    ASSERT_NE(look, nullptr);
    EXPECT_STREQ(look->label, c.label);
    EXPECT_EQ(look->colour, c.colour);
    EXPECT_EQ(look->symbolValue, c.symbolValue);
    EXPECT_EQ(look->realDiscMinimum, c.realDiscMinimum);
}

// Only the Sun (10) and the Moon (15) have a disc threshold above 0.
INSTANTIATE_TEST_SUITE_P(Bodies, BodyTable,
                         ::testing::Values(BodyLook{0, "Sun", {255, 255, 150}, -3, 10},
                                           BodyLook{1, "Mercury", {200, 0, 0}, 2, 0},
                                           BodyLook{2, "Venus", {0, 0, 250}, 1, 0},
                                           BodyLook{4, "Mars", {250, 50, 50}, 1, 0},
                                           BodyLook{5, "Jupiter", {255, 150, 0}, 1, 0},
                                           BodyLook{6, "Saturn", {255, 200, 0}, 1, 0},
                                           BodyLook{7, "Uranus", {0, 220, 50}, 2, 0},
                                           BodyLook{8, "Neptune", {50, 220, 0}, 2, 0},
                                           BodyLook{9, "Pluto", {150, 150, 255}, 3, 0},
                                           BodyLook{10, "Moon", {180, 180, 180}, -3, 15}));

// Number 3, the Earth, is missing from inside the table, and numbers below 0 or above 10 are
// outside it, so all three give a null pointer.
TEST(BodyTable, HasNoEntryForTheEarthOrOutsideTheTable) {
    EXPECT_EQ(bodyAppearance(3), nullptr);
    EXPECT_EQ(bodyAppearance(-1), nullptr);
    EXPECT_EQ(bodyAppearance(11), nullptr);
}

}  // namespace
}  // namespace astrivo
