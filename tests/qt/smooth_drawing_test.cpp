// The smooth drawing of the Qt surfaces: star discs blended at their edges,
// a faint star that still covers a whole device pixel, anti-aliased
// polylines, regions filled by the even-odd rule, and plain text.

#include <gtest/gtest.h>

#include <QColor>

#include "qt/qimage_surface.h"
#include "qt_application.h"

namespace astrivo {
namespace {

// Colours shared by the tests; black doubles as the background, so any other colour counts as
// drawn ink.
constexpr Colour kBlack{0, 0, 0};
constexpr Colour kWhite{255, 255, 255};
constexpr Colour kOrange{255, 160, 90};

// The parameter is the device pixel ratio passed to each surface. Logical coordinates times the
// ratio give the image's device pixel, as the at lambdas compute.
class SmoothDrawing : public ::testing::TestWithParam<qreal> {
  protected:
    void SetUp() override { testing::ensureQtApplication(); }

    static Colour devicePixel(const QImageSurface& surface, int x, int y) {
        const QColor c = surface.image()->pixelColor(x, y);
        return Colour{c.red(), c.green(), c.blue()};
    }

    // Leaves the surface all black with smoothing switched on, so any pixel that is not black came
    // from the drawing that follows.
    static void prepare(QImageSurface& surface) {
        surface.setBackgroundColour(kBlack);
        surface.clear();
        surface.setSmooth(true);
    }

    // Device pixels that are neither black nor the ink: the blended edge.
    static int blended(const QImageSurface& surface, Colour ink) {
        // A bool adds 0 or 1, so this counts pixels that are neither background nor ink, which are
        // the partly covered edge pixels.
        int count = 0;
        const QImage& image = *surface.image();
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const Colour c = devicePixel(surface, x, y);
                count += c != kBlack && c != ink;
            }
        }
        return count;
    }
};

// Ratio 1 blends from the coverage stamps, other ratios through the painter.
TEST_P(SmoothDrawing, AFaintStarCoversAtLeastOneDevicePixelInItsColour) {
    const qreal ratio = GetParam();
    QImageSurface surface(20, 20, ratio);
    prepare(surface);
    surface.fillDisc(9, 9, 0.55f, kOrange);
    // The centre of logical pixel 9 is 9.5, which becomes device pixel 9, 14 or 19 at ratios 1,
    // 1.5 and 2.
    const int centre = static_cast<int>(9.5 * ratio);
    EXPECT_EQ(devicePixel(surface, centre, centre), kOrange);
    EXPECT_EQ(devicePixel(surface, 0, 0), kBlack);
}

TEST_P(SmoothDrawing, ABrightStarIsARoundDiscWithASoftEdge) {
    const qreal ratio = GetParam();
    QImageSurface surface(30, 30, ratio);
    prepare(surface);
    surface.fillDisc(14, 14, 4.3f, kWhite);
    const auto at = [&](double x, double y) {
        return devicePixel(surface, static_cast<int>(x * ratio), static_cast<int>(y * ratio));
    };
    EXPECT_EQ(at(14.5, 14.5), kWhite);
    EXPECT_EQ(at(14.5 + 3.0, 14.5), kWhite);
    // The diagonal point lies 3.6 times root 2, about 5.09 pixels, from the centre, outside the
    // 4.3 radius, while the point 3.0 straight across lies inside.
    EXPECT_EQ(at(14.5 + 3.6, 14.5 + 3.6), kBlack) << "round, not square";
    EXPECT_EQ(at(14.5 + 6.0, 14.5), kBlack);
    // More than 8 edge pixels must be blended, so the disc is not hard-edged.
    EXPECT_GT(blended(surface, kWhite), 8);
}

// Without setSmooth(true), the disc at every ratio has no blended pixels, only background and ink.
TEST_P(SmoothDrawing, AClassicSurfaceStaysHardEdged) {
    QImageSurface surface(30, 30, GetParam());
    surface.setBackgroundColour(kBlack);
    surface.clear();
    surface.fillDisc(14, 14, 4.3f, kWhite);
    EXPECT_EQ(blended(surface, kWhite), 0);
}

TEST_P(SmoothDrawing, PolylinesAreAntiAliasedAndRegionsFillByTheEvenOddRule) {
    const qreal ratio = GetParam();
    QImageSurface surface(60, 60, ratio);
    prepare(surface);
    surface.setPen(kWhite);
    surface.setPenWidth(1.0);
    // A single segment that is neither horizontal nor vertical, so its edges cross pixels at
    // partial coverage.
    surface.drawPolylines({{{2.0, 2.0}, {58.0, 20.0}}});
    EXPECT_GT(blended(surface, kWhite), 10) << "a slanted smooth line blends its edges";
    surface.clear();
    surface.setBrush(kOrange);
    // Two nested squares: point (15, 15) is inside only the outer one and is filled, while (30,
    // 30) is inside both and crosses two boundaries, so the even-odd rule leaves it empty.
    surface.fillRegion(
        {{{10, 10}, {50, 10}, {50, 50}, {10, 50}}, {{20, 20}, {40, 20}, {40, 40}, {20, 40}}});
    const auto at = [&](int x, int y) {
        return devicePixel(surface, static_cast<int>(x * ratio), static_cast<int>(y * ratio));
    };
    EXPECT_EQ(at(15, 15), kOrange);
    EXPECT_EQ(at(30, 30), kBlack) << "the inner ring is a hole";
    EXPECT_EQ(at(5, 5), kBlack);
}

// The image is first cleared to dark blue and the background is then set to black. A result with
// no black pixels shows that drawPlainText paints only the glyphs, not a box in the background
// colour.
TEST_P(SmoothDrawing, PlainTextHasNoBoxBehindIt) {
    QImageSurface surface(80, 30, GetParam());
    surface.setBackgroundColour(Colour{0, 0, 90});
    surface.clear();
    surface.setSmooth(true);
    surface.setBackgroundColour(kBlack);
    surface.setPen(kWhite);
    surface.setFont("Arial", 12);
    EXPECT_GT(surface.textHeight(), 8);
    surface.drawPlainText(2, 25, "Mars");
    int black = 0;
    int white = 0;
    const QImage& image = *surface.image();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const Colour c = devicePixel(surface, x, y);
            black += c == kBlack;
            // Antialiased glyph pixels are rarely pure white, so any pixel with red and green
            // above 200 counts.
            white += c.r > 200 && c.g > 200;
        }
    }
    EXPECT_EQ(black, 0);
    EXPECT_GT(white, 5);
}

// Every test in the suite runs at ratios 1, 1.5 and 2.
INSTANTIATE_TEST_SUITE_P(Ratios, SmoothDrawing, ::testing::Values(1.0, 1.5, 2.0));

}  // namespace
}  // namespace astrivo
