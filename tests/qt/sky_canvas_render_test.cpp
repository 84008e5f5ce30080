/*
 * Checks a SkyCanvas wired to three QImageSurfaces: a screen image, an off-screen buffer and a
 * page. Each test sizes the canvas, sets the view and colour scheme, clears, draws, then reads
 * pixels back as Colour. Drawing lands in the buffer, and reaches the screen only after
 * showBuffer. When the printer surface is selected, drawing goes to the page instead and the
 * buffer is left as it was.
 */
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

#include "chart/sky_canvas.h"
#include "qt/qimage_surface.h"
#include "qt_application.h"

namespace astrivo {
namespace {

// A sky canvas painting into real images: a 600 x 500 screen image, the
// 1600 x 1200 off-screen buffer and an image standing in for the page.
class SkyCanvasRender : public ::testing::Test {
  protected:
    // Runs before each test so that a Qt application exists before any surface is built or text is
    // drawn.
    void SetUp() override { testing::ensureQtApplication(); }

    // Reads one image pixel as red, green and blue, dropping alpha, so results compare directly
    // with Colour literals.
    static Colour pixel(const QImageSurface& surface, int x, int y) {
        const QColor c = surface.image()->pixelColor(x, y);
        return Colour{c.red(), c.green(), c.blue()};
    }

    // Number of pixels inside the box where green clearly dominates: small
    // text is antialiased, so few of its pixels have the pen colour exactly.
    static int countGreenish(const QImageSurface& surface, int x0, int y0, int x1, int y1) {
        // The box is half-open: rows y0 to y1-1 and columns x0 to x1-1.
        int n = 0;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                const Colour c = pixel(surface, x, y);
                // Green must exceed 100, and red and blue must each be under half of green: (40,
                // 200, 30) counts, while (120, 200, 30) does not because 120 is not below 100.
                n += c.g > 100 && c.r < c.g / 2 && c.b < c.g / 2 ? 1 : 0;
            }
        }
        return n;
    }
};

// The corners are grey before any setView or clearCanvas, so the constructor itself fills the
// buffer.
TEST_F(SkyCanvasRender, TheBufferIsGreyBeforeTheFirstPlot) {
    QImageSurface screen(600, 500), buffer(1600, 1200), page(400, 300);
    SkyCanvas canvas(&screen, &buffer, &page);
    EXPECT_EQ(pixel(buffer, 0, 0), (Colour{100, 100, 100}));
    EXPECT_EQ(pixel(buffer, 1599, 1199), (Colour{100, 100, 100}));
}

// A field of 10 centred on 0,0 puts the point 0,0 at the middle of the 600 x 500 canvas, (300,
// 250), which drawBody hands back through x and y.
TEST_F(SkyCanvasRender, TheMoonIsAGreyDiscWithAGreenLabelAndReachesTheScreen) {
    QImageSurface screen(600, 500), buffer(1600, 1200), page(400, 300);
    SkyCanvas canvas(&screen, &buffer, &page);
    canvas.setSize(600, 500);
    canvas.setView(0.0f, 0.0f, 0.0f, 10.0f, ColourScheme::Normal);
    canvas.clearCanvas();
    int x = 0, y = 0;
    // drawBody reports the body's canvas position through its last two reference arguments.
    ASSERT_TRUE(canvas.drawBody(SkyPoint{0.0f, 0.0f, 0.0f}, 10, 0.5, 1, x, y));
    ASSERT_EQ(x, 300);
    ASSERT_EQ(y, 250);
    const Colour moon{180, 180, 180};
    // 25 pixels wide: columns 288 to 312 of the centre row.
    EXPECT_EQ(pixel(buffer, 300, 250), moon);
    EXPECT_EQ(pixel(buffer, 288, 250), moon);
    EXPECT_EQ(pixel(buffer, 312, 250), moon);
    EXPECT_EQ(pixel(buffer, 287, 250), (Colour{0, 0, 0}));
    EXPECT_EQ(pixel(buffer, 313, 250), (Colour{0, 0, 0}));
    // "Moon" in 8 points, its bottom edge 10 pixels above the centre.
    EXPECT_GT(countGreenish(buffer, 280, 220, 320, 240), 5);
    // The rows from the centre row's 10-pixel neighbourhood down past the disc hold no green, so
    // the label sits wholly above.
    EXPECT_EQ(countGreenish(buffer, 280, 240, 320, 262), 0);

    // The screen is still black here: until showBuffer, everything drawn went only to the buffer.
    EXPECT_EQ(pixel(screen, 300, 250), (Colour{0, 0, 0}));
    canvas.showBuffer();
    EXPECT_EQ(pixel(screen, 300, 250), moon);
    EXPECT_EQ(pixel(screen, 599, 499), (Colour{0, 0, 0}));
}

// Under BlackOnWhite, clearCanvas paints white and the target mark is black, reaching from the
// centre column 300 to 302, with column 303 white again.
TEST_F(SkyCanvasRender, BlackOnWhiteDrawsBlackLinesOnWhite) {
    QImageSurface screen(600, 500), buffer(1600, 1200), page(400, 300);
    SkyCanvas canvas(&screen, &buffer, &page);
    canvas.setSize(600, 500);
    canvas.setView(0.0f, 0.0f, 0.0f, 90.0f, ColourScheme::BlackOnWhite);
    canvas.clearCanvas();
    canvas.drawTargetCircle(0.0f);
    EXPECT_EQ(pixel(buffer, 10, 10), (Colour{255, 255, 255}));
    EXPECT_EQ(pixel(buffer, 300, 250), (Colour{0, 0, 0}));
    EXPECT_EQ(pixel(buffer, 302, 250), (Colour{0, 0, 0}));
    EXPECT_EQ(pixel(buffer, 303, 250), (Colour{255, 255, 255}));
}

// A 2000 x 1300 screen gets the 1600 x 1200 buffer copied to its top-left corner; the first column
// and row past the buffer keep the screen's own black.
TEST_F(SkyCanvasRender, AScreenLargerThanTheBufferShowsThePlotInItsTopLeftCorner) {
    QImageSurface screen(2000, 1300), buffer(1600, 1200), page(400, 300);
    SkyCanvas canvas(&screen, &buffer, &page);
    canvas.setSize(2000, 1300);
    canvas.setView(0.0f, 0.0f, 0.0f, 90.0f, ColourScheme::BlackOnWhite);
    canvas.clearCanvas();
    canvas.showBuffer();
    EXPECT_EQ(pixel(screen, 1599, 1199), (Colour{255, 255, 255}));
    EXPECT_EQ(pixel(screen, 1600, 0), (Colour{0, 0, 0}));
    EXPECT_EQ(pixel(screen, 0, 1200), (Colour{0, 0, 0}));
}

// The canvas is sized to 400 x 266, so the centre star falls on page pixel (200, 133) while the
// buffer there keeps its untouched grey.
TEST_F(SkyCanvasRender, ThePrinterSurfaceTakesThePlotWhenSelected) {
    QImageSurface screen(600, 500), buffer(1600, 1200), page(400, 300);
    SkyCanvas canvas(&screen, &buffer, &page);
    canvas.setSize(400, 266);
    canvas.setView(0.0f, 0.0f, 0.0f, 90.0f, ColourScheme::BlackOnWhite);
    canvas.selectSurface(SkyCanvas::Surface::Printer);
    canvas.clearCanvas();
    canvas.drawStar(SkyPoint{0.0f, 0.0f, 1.0f}, StarStyle::DiscLevel2, Element::Star);
    EXPECT_EQ(pixel(page, 200, 133), (Colour{0, 0, 0}));
    EXPECT_EQ(pixel(page, 0, 0), (Colour{255, 255, 255}));
    EXPECT_EQ(pixel(buffer, 200, 133), (Colour{100, 100, 100}));
}

}  // namespace
}  // namespace astrivo
