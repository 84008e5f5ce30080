#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QTest>
#include <memory>

#include "controller/sky_window.h"
#include "core/command_ids.h"
#include "headless/headless_command_window.h"
#include "headless/headless_dialog_host.h"
#include "headless/headless_printer.h"
#include "qt/qimage_surface.h"
#include "qt/qt_canvas_widget.h"
#include "qt_application.h"
#include "ui/window_tables.h"

namespace astrivo {
namespace {

const QColor kYellow(255, 255, 0);

// A sky window whose canvas pane is the Qt pane, shown offscreen, plotted
// for 2000-01-01 03:00 UT with the shipped data. The mouse acts on the pane.
class CanvasPointer : public ::testing::Test {
  protected:
    void SetUp() override {
        testing::ensureQtApplication();
        pane = std::make_unique<QtCanvasWidget>(600, 500);
        pane->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(pane.get()));
        sky = std::make_unique<SkyWindow>(window, dialogs,
                                          CanvasSurfaces{&pane->screenSurface(), &buffer, &printer,
                                                         pane->width(), pane->height()},
                                          "None", std::vector<std::string>{ASTRIVO_DATADIR});
        pane->setCanvas(&sky->canvas());
        pane->setPointerTracker(&sky->pointerTracker());
        SkyState& s = sky->state();
        s.year = 2000;
        s.month = 1;
        s.day = 1;
        s.hour = 3.0;
        s.minute = 0.0;
        window.issueCommand(cmd::Plot);
        QCoreApplication::processEvents();  // the pane shows the plot
        pane->repaint();                    // the first redraw only takes the pane's size
    }

    void TearDown() override {
        if (pane) {
            pane->setPointerTracker(nullptr);
            pane->setCanvas(nullptr);
        }
        sky.reset();
        pane.reset();
    }

    QImage screenImage() { return *pane->screenSurface().image(); }

    HeadlessCommandWindow window{skyWindowLayout(), "None"};
    HeadlessDialogHost dialogs;
    HeadlessPrinter printer;
    QImageSurface buffer{SkyCanvas::kBufferWidth, SkyCanvas::kBufferHeight};
    std::unique_ptr<QtCanvasWidget> pane;
    std::unique_ptr<SkyWindow> sky;
};

TEST_F(CanvasPointer, ALeftClickBringsThePointClickedToTheCentre) {
    const SkyPoint p = sky->canvas().pixelToSky(200, 150);
    QTest::mouseClick(pane.get(), Qt::LeftButton, Qt::NoModifier, QPoint(200, 150));
    EXPECT_NEAR(sky->state().centreRaDegrees(), p.ra, 0.01);
    EXPECT_NEAR(sky->state().centreDec, p.dec, 0.01);
}

TEST_F(CanvasPointer, ARightClickOnTheBrightestStarNamesItAndTheNextRedrawRemovesTheCross) {
    // The brightest star of the plot that lies well inside the pane.
    PlottedStar brightest;
    float magnitude = 99.0f;
    for (int entry = 1; entry <= sky->plotted().starCount(); ++entry) {
        PlottedStar star = sky->plotted().star(entry);
        float mag = sky->catalog().stars.starRecord(star.starIndex).mag;
        if (star.x > 20 && star.x < 580 && star.y > 20 && star.y < 480 && mag < magnitude) {
            brightest = star;
            magnitude = mag;
        }
    }
    ASSERT_GT(brightest.starIndex, 0);

    QTest::mouseClick(pane.get(), Qt::RightButton, Qt::NoModifier,
                      QPoint(brightest.x, brightest.y));
    const std::string expected = "Star id=" + std::to_string(brightest.starIndex) + "\n";
    EXPECT_EQ(sky->infoBox().infoText().substr(0, expected.size()), expected);
    EXPECT_TRUE(sky->infoBox().isShown());
    EXPECT_EQ(screenImage().pixelColor(brightest.x + 6, brightest.y), kYellow);
    EXPECT_EQ(screenImage().pixelColor(brightest.x, brightest.y - 6), kYellow);
    EXPECT_NE(buffer.image()->pixelColor(brightest.x + 6, brightest.y), kYellow);

    QCoreApplication::processEvents();  // the pane shows what was drawn
    pane->repaint();                    // then the window system asks for a redraw
    EXPECT_EQ(screenImage().pixelColor(brightest.x + 6, brightest.y),
              buffer.image()->pixelColor(brightest.x + 6, brightest.y));
    EXPECT_EQ(screenImage().pixelColor(brightest.x, brightest.y - 6),
              buffer.image()->pixelColor(brightest.x, brightest.y - 6));
}

TEST_F(CanvasPointer, AFifteenPixelDragShowsACircleAndLeavesThePictureAsItWas) {
    const QImage before = screenImage();
    const float viewAngle = sky->state().viewAngle;
    QTest::mousePress(pane.get(), Qt::LeftButton, Qt::NoModifier, QPoint(300, 250));
    QTest::mouseMove(pane.get(), QPoint(309, 262));
    EXPECT_NE(screenImage(), before);  // the circle is on the screen
    QTest::mouseRelease(pane.get(), Qt::LeftButton, Qt::NoModifier, QPoint(309, 262));
    EXPECT_EQ(screenImage(), before);
    EXPECT_EQ(sky->state().viewAngle, viewAngle);
}

TEST_F(CanvasPointer, ADragFromTheCentreZoomsToTheCircle) {
    // 50 pixels at 250/45 pixels a degree: a circle of 9 degrees radius.
    QTest::mousePress(pane.get(), Qt::LeftButton, Qt::NoModifier, QPoint(300, 250));
    QTest::mouseMove(pane.get(), QPoint(315, 270));
    QTest::mouseMove(pane.get(), QPoint(330, 290));
    QTest::mouseRelease(pane.get(), Qt::LeftButton, Qt::NoModifier, QPoint(330, 290));
    EXPECT_NEAR(sky->state().viewAngle, 18.0f, 1e-3);
}

}  // namespace
}  // namespace astrivo
