/*
 * Tests a QImage-backed drawing surface by drawing onto small images and reading the colours of
 * single pixels back. The fixture makes sure a Qt application exists. Its helpers read one pixel,
 * paint a surface black with one ink for both pen and brush, and find where a colour starts and
 * ends on a row. Tests pin the exact pixel extents of points, lines, ellipses, rectangles and text
 * boxes, along with inverting rubber ellipses, copying between surfaces, translation, clipping,
 * and whether direct pixel setting matches the painter. A parameterised suite repeats the extent,
 * copy, reshape and rubber checks at device pixel ratios 1.5 and 2.
 */
#include "qt/qimage_surface.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QRect>
#include <algorithm>
#include <functional>
#include <random>
#include <string>

#include "qt_application.h"

namespace astrivo {
namespace {

// Colours sit at the channel extremes, so a test can tell ink from background by exact equality,
// and inverting red gives a colour distinct from every one of these.
constexpr Colour kBlack{0, 0, 0};
constexpr Colour kRed{255, 0, 0};
constexpr Colour kGreen{0, 255, 0};
constexpr Colour kBlue{0, 0, 255};
constexpr Colour kYellow{255, 255, 0};

class QImageSurfaceTest : public ::testing::Test {
  protected:
    // Runs before each test, but ensureQtApplication returns at once when an application already
    // exists, so only the first call creates one.
    void SetUp() override { testing::ensureQtApplication(); }

    // The colour of one pixel of the surface's image.
    static Colour pixel(const QImageSurface& surface, int x, int y) {
        // pixelColor takes image coordinates, so the surface's translation has no effect on it,
        // and dropping alpha makes Colour compare RGB only.
        const QColor c = surface.image()->pixelColor(x, y);
        return Colour{c.red(), c.green(), c.blue()};
    }

    // Paints the whole surface black and selects pen and brush of one colour.
    static void prepare(QImageSurface& surface, Colour ink) {
        // The background is set before clear() because clear fills with the background colour;
        // tests that want a different box colour set it again after this call.
        surface.setBackgroundColour(kBlack);
        surface.clear();
        // Pen and brush share the ink, so an outline and its fill cannot be told apart and only
        // the covered area counts.
        surface.setPen(ink);
        surface.setBrush(ink);
    }

    // The columns of row y that have the colour, as [first, last]; -1, -1 if none.
    static std::pair<int, int> span(const QImageSurface& surface, int y, Colour colour) {
        // Both stay -1 when the colour never occurs; for example, a line from x=10 to x=30 on row
        // 20 gives {10, 30}.
        int first = -1;
        int last = -1;
        // Every column is scanned and gaps are ignored, so only the outermost matches decide the
        // result.
        for (int x = 0; x < surface.width(); ++x) {
            if (pixel(surface, x, y) == colour) {
                if (first < 0) first = x;
                last = x;
            }
        }
        return {first, last};
    }
};

TEST_F(QImageSurfaceTest, OffScreenBufferHasTheRequestedSize) {
    QImageSurface surface(1600, 1200);
    EXPECT_EQ(surface.width(), 1600);
    EXPECT_EQ(surface.height(), 1200);
}

TEST_F(QImageSurfaceTest, ClearFillsEverythingWithTheBackgroundEvenWhenTranslated) {
    QImageSurface surface(40, 30);
    // The translation is set before clear() to show that clear ignores it: both corners come out
    // grey, although an offset of 10 would otherwise leave (0, 0) unpainted.
    surface.setTranslation(10, 10);
    surface.setBackgroundColour(Colour{100, 100, 100});
    surface.clear();
    EXPECT_EQ(pixel(surface, 0, 0), (Colour{100, 100, 100}));
    EXPECT_EQ(pixel(surface, 39, 29), (Colour{100, 100, 100}));
}

TEST_F(QImageSurfaceTest, PointSetsExactlyOnePixelInThePenColour) {
    QImageSurface surface(20, 20);
    prepare(surface, kYellow);
    surface.drawPoint(7, 9);
    EXPECT_EQ(pixel(surface, 7, 9), kYellow);
    // Checking the right and lower neighbours catches a pen wider than one pixel.
    EXPECT_EQ(pixel(surface, 8, 9), kBlack);
    EXPECT_EQ(pixel(surface, 7, 10), kBlack);
}

TEST_F(QImageSurfaceTest, LineCoversBothEndPixelsAndNothingBeyond) {
    QImageSurface surface(50, 50);
    prepare(surface, kGreen);
    surface.drawLine(10, 20, 30, 20);
    // Both end points are inclusive, so 10..30 is 21 pixels; the empty rows 19 and 21 show the
    // line is one pixel thick.
    EXPECT_EQ(span(surface, 20, kGreen), std::make_pair(10, 30));
    EXPECT_EQ(span(surface, 19, kGreen), std::make_pair(-1, -1));
    EXPECT_EQ(span(surface, 21, kGreen), std::make_pair(-1, -1));
}

TEST_F(QImageSurfaceTest, DiscFillsItsBoxOfElevenPixelsInTheBrushColour) {
    QImageSurface surface(100, 100);
    prepare(surface, kRed);
    surface.drawEllipse(40, 40, 11, 11);  // the 11-pixel disc centred on (45, 45)
    // A box of width 11 from x=40 ends at 40 + 11 - 1 = 50, so the centre row spans 40..50
    // inclusive.
    EXPECT_EQ(span(surface, 45, kRed), std::make_pair(40, 50));
    EXPECT_EQ(pixel(surface, 45, 40), kRed);
    EXPECT_EQ(pixel(surface, 45, 50), kRed);
    EXPECT_EQ(pixel(surface, 45, 39), kBlack);
    EXPECT_EQ(pixel(surface, 45, 51), kBlack);
}

TEST_F(QImageSurfaceTest, DiscOutlineTakesThePenAndTheInsideTheBrush) {
    QImageSurface surface(100, 100);
    prepare(surface, kRed);
    surface.setBrush(kBlue);
    surface.drawEllipse(20, 20, 25, 25);
    // Row 32 is the centre of the box 20..44 (20 + 25 / 2), so its leftmost pixel lies on the
    // outline and takes the pen.
    EXPECT_EQ(pixel(surface, 20, 32), kRed);
    EXPECT_EQ(pixel(surface, 32, 32), kBlue);
    // The last outline pixel is 20 + 25 - 1 = 44, which shows the outline stays inside the box.
    EXPECT_EQ(span(surface, 32, kRed).second, 44);
}

TEST_F(QImageSurfaceTest, RectangleCoversExactlyItsBox) {
    QImageSurface surface(60, 60);
    prepare(surface, kGreen);
    // A rectangle of width 20 and height 30 at (5, 10) covers columns 5..24 and rows 10..39, and
    // nothing at row 40 or row 9.
    surface.drawRectangle(5, 10, 20, 30);
    EXPECT_EQ(span(surface, 10, kGreen), std::make_pair(5, 24));
    EXPECT_EQ(span(surface, 39, kGreen), std::make_pair(5, 24));
    EXPECT_EQ(span(surface, 40, kGreen), std::make_pair(-1, -1));
    EXPECT_EQ(span(surface, 9, kGreen), std::make_pair(-1, -1));
}

TEST_F(QImageSurfaceTest, TextSitsOnAnOpaqueBoxWhoseBottomEdgeIsAtY) {
    QImageSurface surface(120, 80);
    prepare(surface, kYellow);
    // The blue set after prepare() has cleared only colours the text box, so any blue pixel
    // belongs to it and any yellow pixel is glyph ink.
    surface.setBackgroundColour(kBlue);
    surface.setFont("Arial", 15);
    surface.drawText(10, 50, "NE");
    int ink = 0;
    int box = 0;
    for (int y = 0; y < 80; ++y) {
        for (int x = 0; x < 120; ++x) {
            const Colour c = pixel(surface, x, y);
            if (c == kBlack) continue;
            // With y=50 as the bottom edge, every non-black pixel must lie above row 50 and at or
            // right of column 10.
            EXPECT_LT(y, 50) << "text below its bottom edge at x=" << x;
            EXPECT_GE(x, 10) << "text left of its start at y=" << y;
            if (c == kBlue) ++box;
            if (c == kYellow) ++ink;
        }
    }
    EXPECT_GT(ink, 10);
    // More box pixels than ink pixels shows the opaque box is filled behind the glyphs rather than
    // only the glyphs being drawn.
    EXPECT_GT(box, ink);
    EXPECT_EQ(pixel(surface, 10, 49), kBlue);  // the box reaches the bottom-left corner
}

TEST_F(QImageSurfaceTest, RubberEllipseInvertsPixelsAndDrawingItAgainRemovesIt) {
    QImageSurface surface(80, 80);
    prepare(surface, kRed);
    // The left half is red and the right half black, so the ellipse crosses two backgrounds: red
    // inverts to cyan and black to white.
    surface.drawRectangle(0, 0, 40, 80);
    // copy() takes a detached snapshot, so later drawing cannot alter what is compared at the end.
    const QImage before = surface.image()->copy();
    surface.drawRubberEllipse(10, 10, 50, 50);
    EXPECT_EQ(pixel(surface, 10, 35), (Colour{0, 255, 255}));    // red inverted
    EXPECT_EQ(pixel(surface, 59, 35), (Colour{255, 255, 255}));  // black inverted
    // (45, 35) lies inside the ellipse spanning 10..59, so only the outline is inverted and the
    // inside is left alone.
    EXPECT_EQ(pixel(surface, 45, 35), kBlack);                   // inside untouched
    surface.drawRubberEllipse(10, 10, 50, 50);
    // Inverting the same pixels a second time restores each one exactly.
    EXPECT_EQ(*surface.image(), before);
}

TEST_F(QImageSurfaceTest, CopyFromPutsTheBufferAtTheOriginOfTheScreen) {
    QImageSurface buffer(1600, 1200);
    prepare(buffer, kRed);
    buffer.drawPoint(3, 4);
    QImageSurface screen(300, 200);
    prepare(screen, kGreen);
    // The screen's translation of (50, 50) must not move the copy: the red point lands at (3, 4),
    // not (53, 54).
    screen.setTranslation(50, 50);
    screen.copyFrom(buffer);
    EXPECT_EQ(pixel(screen, 3, 4), kRed);
    EXPECT_EQ(pixel(screen, 2, 4), kBlack);
    // The buffer is larger than the screen, so its black covers every screen pixel and no green
    // from the screen's own clear survives, even at the far corner.
    EXPECT_EQ(pixel(screen, 299, 199), kBlack);
}

TEST_F(QImageSurfaceTest, TranslationShiftsLaterDrawingAndIsReplacedNotAdded) {
    QImageSurface surface(40, 40);
    prepare(surface, kGreen);
    surface.setTranslation(10, 5);
    surface.drawPoint(0, 0);
    surface.setTranslation(20, 20);
    surface.drawPoint(1, 1);
    surface.setTranslation(0, 0);
    surface.drawPoint(2, 2);
    EXPECT_EQ(pixel(surface, 10, 5), kGreen);
    EXPECT_EQ(pixel(surface, 21, 21), kGreen);
    EXPECT_EQ(pixel(surface, 2, 2), kGreen);
    // Adding the offsets would have put the second point at 10 + 20 + 1, 5 + 20 + 1 = (31, 26);
    // that stays black because each translation replaces the one before.
    EXPECT_EQ(pixel(surface, 31, 26), kBlack);
}

TEST_F(QImageSurfaceTest, DrawingOutsideTheImageIsClipped) {
    QImageSurface surface(30, 30);
    prepare(surface, kGreen);
    // Coordinates far outside the image are clipped without failing, and the line still reaches
    // both edge columns 0 and 29 of row 15.
    surface.drawLine(-100, 15, 100, 15);
    surface.drawEllipse(-20, -20, 200, 200);
    surface.drawPoint(5000, 5000);
    EXPECT_EQ(pixel(surface, 0, 15), kGreen);
    EXPECT_EQ(pixel(surface, 29, 15), kGreen);
}

// Points and small ellipses are set straight into the image's pixels; the
// same operations through the painter (which the surface uses once its
// painter has been handed out) must give the very same image, at every
// size the stamps keep and beyond, at the image's edges, translated.
TEST_F(QImageSurfaceTest, PixelsSetDirectlyEqualThePaintersPixels) {
    constexpr int kWidth = 64;
    constexpr int kHeight = 48;
    QImageSurface direct(kWidth, kHeight);
    QImageSurface painted(kWidth, kHeight);
    // Only painted calls painter(), so the two surfaces take different routes for the same
    // operations.
    painted.painter();  // from here on, every operation goes through the painter
    // A fixed seed makes the operation sequence the same on every run, so a failure can be
    // reproduced.
    std::mt19937 random(20261215);
    // uniform_int_distribution is closed at both ends, so pick(low, high) can return low and high.
    auto pick = [&](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    auto colour = [&] { return Colour{pick(0, 255), pick(0, 255), pick(0, 255)}; };
    for (QImageSurface* surface : {&direct, &painted}) prepare(*surface, kBlack);
    for (int i = 0; i < 4000; ++i) {
        // Kinds 0, 1 and 2 set pen, brush or translation, 3..5 draw a point and 6..9 an ellipse;
        // only kind 9 gets its own height, so most ellipses are circles.
        const int kind = pick(0, 9);
        // Positions reach 20 pixels past every edge, so shapes are cut at all four borders.
        const int x = pick(-20, kWidth + 20);
        const int y = pick(-20, kHeight + 20);
        const Colour ink = colour();
        // Sizes go two past EllipseStamps::kMaxSide, so ellipses on both sides of that limit are
        // drawn.
        const int w = pick(1, EllipseStamps::kMaxSide + 2);
        const int h = kind == 9 ? pick(1, EllipseStamps::kMaxSide + 2) : w;
        const int dx = pick(-8, 8);
        const int dy = pick(-8, 8);
        // All random values are drawn before this loop, so both surfaces receive identical
        // arguments in the same order.
        for (QImageSurface* surface : {&direct, &painted}) {
            if (kind == 0) surface->setPen(ink);
            if (kind == 1) surface->setBrush(ink);
            if (kind == 2) surface->setTranslation(dx, dy);
            if (kind >= 3 && kind <= 5) surface->drawPoint(x, y);
            if (kind >= 6) surface->drawEllipse(x, y, w, h);
        }
    }
    // Raw pixel() values are comparable only when both images share a format.
    ASSERT_EQ(direct.image()->format(), painted.image()->format());
    int differing = 0;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            // Comparing raw QRgb values also counts differences in alpha that Colour would hide.
            differing += direct.image()->pixel(x, y) != painted.image()->pixel(x, y);
        }
    }
    EXPECT_EQ(differing, 0);
    // The test means something only if the drawing covered the image.
    EXPECT_NE(pixel(direct, kWidth / 2, kHeight / 2), kBlack);
}

// A high-DPI screen: the image holds `ratio` device pixels for each pixel of
// the drawing, whose coordinates stay the pane's.
class QImageSurfaceRatioTest : public QImageSurfaceTest,
                               public ::testing::WithParamInterface<qreal> {
  protected:
    // Indexes device pixels of the image, which at ratio 2 has twice as many per side as the
    // drawing.
    static Colour devicePixel(const QImageSurface& surface, int x, int y) {
        const QColor c = surface.image()->pixelColor(x, y);
        return Colour{c.red(), c.green(), c.blue()};
    }

    // The device pixels of the colour, as a box; every other pixel must be black.
    static QRect inkBox(const QImageSurface& surface, Colour ink) {
        // A default QRect is null, and uniting a null rect with another returns the other, so the
        // first ink pixel starts the box.
        QRect box;
        const QImage& image = *surface.image();
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const Colour c = devicePixel(surface, x, y);
                if (c == ink) {
                    box |= QRect(x, y, 1, 1);
                } else {
                    // Any pixel that is neither ink nor black comes from an edge blended by
                    // antialiasing or scaling.
                    EXPECT_EQ(c, kBlack) << "a blurred pixel at " << x << "," << y;
                }
            }
        }
        return box;
    }
};

TEST_P(QImageSurfaceRatioTest, TheImageHoldsTheDevicePixelsOfTheDrawingSize) {
    const qreal ratio = GetParam();
    QImageSurface surface(41, 30, ratio);
    EXPECT_EQ(surface.width(), 41);
    EXPECT_EQ(surface.height(), 30);
    EXPECT_EQ(surface.pixelRatio(), ratio);
    // width() stays in drawing units while the image is scaled and rounded: 41 * 1.5 = 61.5 rounds
    // to 62 and 30 * 1.5 gives 45.
    EXPECT_EQ(surface.image()->width(), qRound(41 * ratio));
    EXPECT_EQ(surface.image()->height(), qRound(30 * ratio));
}

// Each shape covers its box scaled by the ratio, in whole pixels of its ink:
// the star symbols too, which at ratio 1 are set pixel by pixel.
TEST_P(QImageSurfaceRatioTest, ShapesCoverTheirBoxScaledByTheRatio) {
    const qreal ratio = GetParam();
    struct Shape {
        const char* name;
        QRect box;  // in pixels of the drawing
        std::function<void(QImageSurface&)> draw;
    };
    const Shape shapes[] = {
        {"point", QRect(7, 9, 1, 1), [](QImageSurface& s) { s.drawPoint(7, 9); }},
        {"line", QRect(10, 20, 21, 1), [](QImageSurface& s) { s.drawLine(10, 20, 30, 20); }},
        {"disc", QRect(40, 40, 11, 11), [](QImageSurface& s) { s.drawEllipse(40, 40, 11, 11); }},
        {"small disc", QRect(60, 10, 3, 3), [](QImageSurface& s) { s.drawEllipse(60, 10, 3, 3); }},
        {"rectangle", QRect(5, 50, 20, 10),
         [](QImageSurface& s) { s.drawRectangle(5, 50, 20, 10); }},
    };
    for (const Shape& shape : shapes) {
        SCOPED_TRACE(shape.name);
        QImageSurface surface(100, 80, ratio);
        prepare(surface, kRed);
        shape.draw(surface);
        const QRect box = inkBox(surface, kRed);
        // A tolerance of one device pixel allows for rounding at fractional ratios: the disc's
        // right edge is 51 * 1.5 = 76.5.
        EXPECT_NEAR(box.left(), shape.box.left() * ratio, 1.0);
        EXPECT_NEAR(box.top(), shape.box.top() * ratio, 1.0);
        // right() + 1 turns QRect's inclusive right edge into the exclusive one that scales by the
        // ratio.
        EXPECT_NEAR(box.right() + 1, (shape.box.right() + 1) * ratio, 1.0);
        EXPECT_NEAR(box.bottom() + 1, (shape.box.bottom() + 1) * ratio, 1.0);
    }
}

// The screen shows the buffer pixel for pixel when both have the same ratio.
TEST_P(QImageSurfaceRatioTest, CopyAtTheSameRatioKeepsEveryDevicePixel) {
    const qreal ratio = GetParam();
    QImageSurface buffer(160, 120, ratio);
    prepare(buffer, kRed);
    buffer.drawLine(3, 4, 150, 100);
    buffer.drawEllipse(20, 30, 7, 7);
    buffer.setFont("Sans", 10);
    buffer.drawText(40, 60, "Vega");
    QImageSurface screen(100, 80, ratio);
    prepare(screen, kGreen);
    screen.copyFrom(buffer);
    const QImage& shown = *screen.image();
    // Multiplying a QSize by a qreal rounds each side: 100 * 1.5 = 150 and 80 * 1.5 = 120.
    ASSERT_EQ(shown.size(), QSize(100, 80) * ratio);
    // The screen is smaller than the buffer, so it is compared with the buffer's top-left crop of
    // the same device size.
    EXPECT_EQ(shown, buffer.image()->copy(QRect(QPoint(0, 0), shown.size())));
}

TEST_P(QImageSurfaceRatioTest, ReshapeKeepsThePictureWhereItWasInPanePixels) {
    const qreal ratio = GetParam();
    // The surface starts at ratio 1, and the reshape below changes both its width and its ratio.
    QImageSurface surface(40, 30);
    prepare(surface, kRed);
    surface.drawRectangle(10, 10, 10, 10);
    EXPECT_TRUE(surface.reshape(50, 30, ratio));
    // A repeated reshape with the same size and ratio reports false, meaning nothing changed.
    EXPECT_FALSE(surface.reshape(50, 30, ratio));
    EXPECT_EQ(surface.width(), 50);
    // Converts drawing coordinates into device pixels, so the rectangle at 10..19 is checked where
    // it should sit after rescaling.
    const auto at = [&](int x, int y) {
        return devicePixel(surface, qRound(x * ratio), qRound(y * ratio));
    };
    EXPECT_EQ(at(15, 15), kRed);
    EXPECT_EQ(at(5, 5), kBlack);
    EXPECT_EQ(at(45, 15), kBlack);  // the new area is black
}

// The drag circle inverts device pixels; drawn again it leaves the image as
// it was, at any ratio.
TEST_P(QImageSurfaceRatioTest, RubberEllipseDrawnTwiceLeavesTheImageAsItWas) {
    QImageSurface surface(80, 80, GetParam());
    prepare(surface, kRed);
    surface.drawRectangle(0, 0, 40, 80);
    const QImage before = surface.image()->copy();
    // Odd, unequal sizes at a fractional ratio give outlines that fall between device pixels.
    surface.drawRubberEllipse(10, 10, 51, 47);
    // Confirms the first draw really changed pixels, so the equality after the second draw is not
    // trivial.
    EXPECT_NE(*surface.image(), before);
    surface.drawRubberEllipse(10, 10, 51, 47);
    EXPECT_EQ(*surface.image(), before);
}

// Ratio 1 is already covered by the unparameterised tests above.
INSTANTIATE_TEST_SUITE_P(HighDpi, QImageSurfaceRatioTest, ::testing::Values(1.5, 2.0));

TEST_F(QImageSurfaceTest, AClipConfinesEveryKindOfDrawingUntilItIsCleared) {
    // Points and small ellipses are set straight into the pixels, lines,
    // boxes, texts and clear() go through the painter: the clip holds for all.
    QImageSurface surface(60, 40);
    prepare(surface, kRed);
    surface.setTranslation(5, 5);
    // The clip is given in translated coordinates, so 10..29 with offset 5 becomes image pixels
    // 15..34.
    surface.setClip(10, 10, 20, 10);  // pixels 15..34 x 15..24 of the image
    surface.setTranslation(0, 0);     // the clip stays where it was set
    surface.setBackgroundColour(kBlue);
    // clear() fills only the clip with blue; everything outside stays black from prepare().
    surface.clear();
    for (int x = 0; x < 60; ++x) {
        surface.drawPoint(x, 16);
        surface.drawEllipse(x, 18, 3, 3);
    }
    surface.drawLine(0, 23, 59, 23);
    // This rectangle covers rows 0..13 only, so it lies wholly outside the clip and is checked
    // only by the all-black scan.
    surface.drawRectangle(0, 0, 60, 14);
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 60; ++x) {
            const bool inside = x >= 15 && x < 35 && y >= 15 && y < 25;
            if (!inside) {
                // ASSERT stops at the first wrong pixel, so a broken clip reports one failure
                // instead of hundreds.
                ASSERT_EQ(pixel(surface, x, y), kBlack) << x << " " << y;
            }
        }
    }
    EXPECT_EQ(span(surface, 16, kRed), std::make_pair(15, 34));
    EXPECT_EQ(span(surface, 23, kRed), std::make_pair(15, 34));
    EXPECT_EQ(pixel(surface, 20, 22), kBlue);

    surface.clearClip();
    surface.drawPoint(2, 2);
    surface.drawLine(0, 35, 59, 35);
    EXPECT_EQ(pixel(surface, 2, 2), kRed);
    EXPECT_EQ(span(surface, 35, kRed), std::make_pair(0, 59));
}

TEST_F(QImageSurfaceTest, TextWidthIsTheAdvanceThatTheTextsBoxCovers) {
    QImageSurface surface(400, 60);
    prepare(surface, kRed);
    surface.setBackgroundColour(kBlue);
    surface.setFont("Arial", 10);
    const std::string text = "View Center:RA= 6:45:0.00";
    // textWidth measures with the current font, so it must be read after setFont.
    const int width = surface.textWidth(text);
    EXPECT_GT(width, 0);
    EXPECT_LT(surface.textWidth("View"), width);
    surface.drawText(20, 40, text);
    // The box behind the text: columns 20 .. 20 + width - 1 of blue or red.
    int last = -1;
    // Only rows above the bottom edge at y=40 are scanned; the rightmost non-black column is where
    // the text's box ends.
    for (int x = 0; x < 400; ++x) {
        for (int y = 0; y < 40; ++y) {
            if (pixel(surface, x, y) != kBlack) last = std::max(last, x);
        }
    }
    EXPECT_NEAR(last, 20 + width - 1, 1);
    surface.setFont("Arial", 20);
    // Doubling the point size should more than 1.5 times the width; the integer width * 3 / 2
    // rounds that bound down.
    EXPECT_GT(surface.textWidth(text), width * 3 / 2);
}

}  // namespace
}  // namespace astrivo
