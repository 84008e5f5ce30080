/*
 * Tests how SkyCanvas routes drawing among its three surfaces (screen, off-screen buffer and
 * printer) and how it responds to window events and view changes. Drawing goes only to the surface
 * currently selected. showBuffer copies the buffer to the screen. The first redraw event sets the
 * canvas size, and later redraws show the buffer.
 */
#include <gtest/gtest.h>

#include "canvas_rig.h"

namespace astrivo {
namespace {

using testing::callsOf;
using testing::CanvasRig;
using testing::drewAnything;

// Constructing the canvas fills only the buffer: it sets a grey background and then clears.
TEST(SkyCanvasSurfaces, TheBufferStartsFilledWithGrey) {
    RecordingSurface screen(10, 10), buffer(1600, 1200), printer(10, 10);
    SkyCanvas canvas(&screen, &buffer, &printer);
    ASSERT_EQ(buffer.calls().size(), 2u);
    EXPECT_EQ(buffer.calls()[0].op, SurfaceOp::SetBackgroundColour);
    EXPECT_EQ(buffer.calls()[0].background, (Colour{100, 100, 100}));
    EXPECT_EQ(buffer.calls()[1].op, SurfaceOp::Clear);
    EXPECT_TRUE(screen.calls().empty());
    EXPECT_TRUE(printer.calls().empty());
}

// The surface is a raw integer cast to SkyCanvas::Surface, so values outside the enum can be
// tried.
struct SelectCase {
    const char* name;
    int surface;
    int expected;  // 0 screen, 1 buffer, 2 printer
};

class SelectSurface : public ::testing::TestWithParam<SelectCase> {};

// The printer is selected first, so an unknown value can be seen to leave that choice in place.
// The symbol must then reach only the expected surface.
TEST_P(SelectSurface, SendsTheDrawingToTheChosenSurface) {
    CanvasRig rig;
    rig.canvas.selectSurface(SkyCanvas::Surface::Printer);
    rig.canvas.selectSurface(static_cast<SkyCanvas::Surface>(GetParam().surface));
    rig.canvas.drawSymbol(10, 10, StarStyle::Dots, Element::Star, 1.0f);
    const RecordingSurface* surfaces[] = {&rig.screen, &rig.buffer, &rig.printer};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(drewAnything(*surfaces[i]), i == GetParam().expected) << "surface " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Numbers, SelectSurface,
                         ::testing::Values(SelectCase{"Screen", 0, 0}, SelectCase{"Buffer", 1, 1},
                                           SelectCase{"Printer", 2, 2},
                                           SelectCase{"UnknownKeepsTheCurrent", 3, 2},
                                           SelectCase{"NegativeKeepsTheCurrent", -1, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

// Clearing acts only on the screen, which is the selected surface, and leaves the buffer
// untouched.
TEST(SkyCanvasSurfaces, ClearCanvasClearsOnlyTheCurrentSurface) {
    CanvasRig rig;
    rig.canvas.selectSurface(SkyCanvas::Surface::Screen);
    rig.canvas.clearCanvas();
    EXPECT_EQ(callsOf(rig.screen, SurfaceOp::Clear).size(), 1u);
    EXPECT_TRUE(rig.buffer.calls().empty());
}

// The copy goes from the buffer to the screen even while the printer is selected, and nothing is
// written to the printer.
TEST(SkyCanvasSurfaces, ShowBufferCopiesTheBufferToTheScreen) {
    CanvasRig rig;
    rig.canvas.selectSurface(SkyCanvas::Surface::Printer);
    rig.canvas.showBuffer();
    const auto copies = callsOf(rig.screen, SurfaceOp::CopyFrom);
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(copies[0].source, &rig.buffer);
    EXPECT_TRUE(rig.printer.calls().empty());
}

// The first redraw only stores the size, with the centre at half of each side, and draws nothing
// on the screen. Every later redraw copies the buffer to the screen without changing the size.
TEST(SkyCanvasEvents, FirstRedrawTakesTheSizeAndLaterOnesShowTheBuffer) {
    CanvasRig rig(500, 500);
    rig.canvas.onRedraw(0, 0, 640, 480);
    EXPECT_EQ(rig.canvas.view().width, 640);
    EXPECT_EQ(rig.canvas.view().height, 480);
    EXPECT_EQ(rig.canvas.view().cx, 320);
    EXPECT_EQ(rig.canvas.view().cy, 240);
    EXPECT_TRUE(rig.screen.calls().empty());

    rig.canvas.onRedraw(10, 10, 20, 20);
    EXPECT_EQ(rig.canvas.view().width, 640);
    EXPECT_EQ(callsOf(rig.screen, SurfaceOp::CopyFrom).size(), 1u);
}

// The centre uses integer halves: 801 / 2 = 400 and 603 / 2 = 301.
TEST(SkyCanvasEvents, ResizeStoresTheSizeWithoutDrawing) {
    CanvasRig rig(500, 500);
    rig.canvas.onResize(801, 603);
    EXPECT_EQ(rig.canvas.view().width, 801);
    EXPECT_EQ(rig.canvas.view().height, 603);
    EXPECT_EQ(rig.canvas.view().cx, 400);
    EXPECT_EQ(rig.canvas.view().cy, 301);
    EXPECT_FALSE(drewAnything(rig.screen));
    EXPECT_FALSE(drewAnything(rig.buffer));
}

// A 90-degree view angle is stored as a half angle of 45. The centre's magnitude is 0.
TEST(SkyCanvasView, SetViewKeepsCentreRotationHalfAngleAndScheme) {
    CanvasRig rig;
    rig.canvas.setView(195.0f, 55.0f, 30.0f, 90.0f, ColourScheme::RedOnBlack);
    EXPECT_FLOAT_EQ(rig.canvas.view().centre.ra, 195.0f);
    EXPECT_FLOAT_EQ(rig.canvas.view().centre.dec, 55.0f);
    EXPECT_FLOAT_EQ(rig.canvas.view().centre.mag, 0.0f);
    EXPECT_FLOAT_EQ(rig.canvas.view().rotation, 30.0f);
    EXPECT_FLOAT_EQ(rig.canvas.view().halfViewAngle, 45.0f);
    EXPECT_EQ(rig.canvas.colourScheme(), ColourScheme::RedOnBlack);
}

}  // namespace
}  // namespace astrivo
