#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <cmath>
#include <vector>

#include "controller/sky_window.h"
#include "core/command_ids.h"
#include "headless/headless_command_window.h"
#include "headless/headless_dialog_host.h"
#include "headless/headless_printer.h"
#include "qt/qimage_surface.h"
#include "qt_application.h"
#include "ui/window_tables.h"

namespace astrivo {
namespace {

constexpr int kFomalhaut = 8728;  // HR numbers: line n of the shipped file is HR n
constexpr int kAltair = 7557;

bool isSkyBackground(const QImage& image, int x, int y) {
    return image.pixelColor(x, y) == QColor(Qt::black);
}

// The default view of the shipped data on real images: GeoView of the
// southern sky from 42.33° N, 83.0492° W on 1999 November 1, 0 h UT, 600 × 500.
TEST(DefaultViewRender, BrightStarsLandWhereTheProjectionPutsThem) {
    testing::ensureQtApplication();
    HeadlessCommandWindow window(skyWindowLayout(), "None");
    HeadlessDialogHost dialogs;
    HeadlessPrinter printer;
    QImageSurface screen(600, 500);
    QImageSurface buffer(SkyCanvas::kBufferWidth, SkyCanvas::kBufferHeight);
    SkyWindow sky(window, dialogs, CanvasSurfaces{&screen, &buffer, &printer, 600, 500}, "None",
                  {ASTRIVO_DATADIR});
    ASSERT_EQ(sky.catalog().stars.starCount(), 9110);

    SkyState& s = sky.state();
    s.year = 1999;
    s.month = 11;
    s.day = 1;
    s.hour = 0.0;
    s.minute = 0.0;
    window.issueCommand(cmd::Plot);
    screen.image()->save(QStringLiteral(ASTRIVO_TEST_WORKDIR "/default_view.png"));

    const QImage& image = *screen.image();
    // The first plot's frame: RA of the zenith is the local sidereal time.
    EXPECT_NEAR(s.zenith.dec, 42.33, 0.01);
    EXPECT_NEAR(s.julianDate, 2451483.5, 1e-9);

    for (int hr : {kFomalhaut, kAltair}) {
        SCOPED_TRACE(hr);
        PixelPoint p = sky.canvas().skyToPixel(sky.catalog().stars.starRecord(hr));
        ASSERT_TRUE(p.inside);
        EXPECT_FALSE(isSkyBackground(image, p.x, p.y));
    }
    // Every star brighter than magnitude 2 that projects inside is drawn there.
    int checked = 0;
    for (int i = 1; i <= sky.catalog().stars.starCount(); ++i) {
        SkyPoint star = sky.catalog().stars.starRecord(i);
        if (!(star.mag < 2.0f)) continue;
        PixelPoint p = sky.canvas().skyToPixel(star);
        if (!p.inside) continue;
        ++checked;
        EXPECT_FALSE(isSkyBackground(image, p.x, p.y)) << "HR " << i;
    }
    EXPECT_GE(checked, 5);

    // The picture is a sky: mostly black, with stars, lines and labels.
    int lit = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) lit += isSkyBackground(image, x, y) ? 0 : 1;
    }
    EXPECT_GT(lit, 5000);
    EXPECT_LT(lit, 600 * 500 / 2);
}

// On a high-DPI screen (a pixel ratio of 2) the same plot is drawn at twice
// the resolution: every plotted position, and so the plotted-object list that
// the pointer reads, stays in the pane's pixels, and each star lies at twice
// its pixel in the image.
TEST(DefaultViewRender, AtAPixelRatioOfTwoEveryPositionStaysInThePanesPixels) {
    testing::ensureQtApplication();
    struct Plot {
        std::vector<PlottedStar> stars;
        std::vector<PlottedBody> bodies;
        QImage image;
    };
    const auto plotAt = [](qreal ratio) {
        HeadlessCommandWindow window(skyWindowLayout(), "None");
        HeadlessDialogHost dialogs;
        HeadlessPrinter printer;
        QImageSurface screen(600, 500, ratio);
        QImageSurface buffer(SkyCanvas::kBufferWidth, SkyCanvas::kBufferHeight, ratio);
        SkyWindow sky(window, dialogs, CanvasSurfaces{&screen, &buffer, &printer, 600, 500}, "None",
                      {ASTRIVO_DATADIR});
        SkyState& s = sky.state();
        s.year = 1999;
        s.month = 11;
        s.day = 1;
        s.hour = 0.0;
        s.minute = 0.0;
        window.issueCommand(cmd::Plot);
        Plot plot;
        for (int i = 1; i <= sky.plotted().starCount(); ++i) {
            plot.stars.push_back(sky.plotted().star(i));
        }
        for (int i = 1; i <= sky.plotted().bodyCount(); ++i) {
            plot.bodies.push_back(sky.plotted().body(i));
        }
        plot.image = screen.image()->copy();
        return plot;
    };
    const Plot single = plotAt(1.0);
    const Plot doubled = plotAt(2.0);
    ASSERT_GT(single.stars.size(), 100u);
    ASSERT_EQ(doubled.stars.size(), single.stars.size());
    for (std::size_t i = 0; i < single.stars.size(); ++i) {
        EXPECT_EQ(doubled.stars[i].starIndex, single.stars[i].starIndex) << i;
        EXPECT_EQ(doubled.stars[i].x, single.stars[i].x) << i;
        EXPECT_EQ(doubled.stars[i].y, single.stars[i].y) << i;
    }
    ASSERT_EQ(doubled.bodies.size(), single.bodies.size());
    for (std::size_t i = 0; i < single.bodies.size(); ++i) {
        EXPECT_EQ(doubled.bodies[i].x, single.bodies[i].x) << i;
        EXPECT_EQ(doubled.bodies[i].y, single.bodies[i].y) << i;
    }
    ASSERT_EQ(doubled.image.size(), QSize(1200, 1000));
    // A star seen at its pixel at ratio 1 (not hidden under a label) is seen
    // at twice that pixel at ratio 2.
    int seen = 0;
    int seenDoubled = 0;
    for (const PlottedStar& star : single.stars) {
        if (isSkyBackground(single.image, star.x, star.y)) continue;
        ++seen;
        seenDoubled += isSkyBackground(doubled.image, 2 * star.x, 2 * star.y) ? 0 : 1;
    }
    EXPECT_GT(seen, 100);
    EXPECT_GE(seenDoubled * 100, seen * 98);
}

}  // namespace
}  // namespace astrivo
