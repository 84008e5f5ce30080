/*
 * Drives a Qt canvas pane, wired to a sky window, with Qt's test mouse, wheel, key and leave
 * events. It checks what reaches the view state, the info box, the pointer field and the pane's
 * screen image. SetUp attaches the window's canvas and pointer tracker to the pane and plots a
 * fixed date, so each test starts from the same picture. The buffer surface holds that picture,
 * while marks such as the identify cross and the drag circle go on the screen surface only, so a
 * repaint from the buffer takes them away. The last test checks the window's menu shortcuts
 * against the keys the map takes.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QColor>
#include <QImage>
#include <QTest>
#include <QWheelEvent>
#include <cstdlib>
#include <memory>

#include "controller/sky_window.h"
#include "core/command_ids.h"
#include "headless/headless_command_window.h"
#include "headless/headless_dialog_host.h"
#include "headless/headless_printer.h"
#include "qt/qimage_surface.h"
#include "qt/qt_canvas_widget.h"
#include "qt/qt_command_window.h"
#include "qt_application.h"
#include "sky/angle_text.h"
#include "ui/window_tables.h"

namespace astrivo {
namespace {

// The colour of the identify cross, looked for six pixels right of and above the star.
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
        // Mouse, wheel and key events on the pane reach the sky window through this tracker.
        pane->setPointerTracker(&sky->pointerTracker());
        SkyState& s = sky->state();
        s.year = 2000;
        s.month = 1;
        s.day = 1;
        s.hour = 3.0;
        s.minute = 0.0;
        // The plot is issued through the command window, as the menu would issue it; it fills the
        // plotted list and the picture the tests read.
        window.issueCommand(cmd::Plot);
        QCoreApplication::processEvents();  // the pane shows the plot
        pane->repaint();                    // the first redraw only takes the pane's size
    }

    // The pane holds pointers into the sky window, so they are cleared before sky is reset, and
    // the pane is destroyed last.
    void TearDown() override {
        if (pane) {
            pane->setPointerTracker(nullptr);
            pane->setCanvas(nullptr);
        }
        sky.reset();
        pane.reset();
    }

    // QImage copies share pixels until one of them changes, so a copy taken before an action still
    // shows the old picture afterwards.
    QImage screenImage() { return *pane->screenSurface().image(); }

    // Turns the wheel over the pane at `at` by `delta` eighths of a degree
    // (120 a notch, positive away from the user).
    void turnWheel(QPoint at, int delta) {
        // The pixel delta is empty and the angle delta is (0, delta), so only notches reach the
        // pane; sendEvent delivers the event at once, without the event loop.
        QWheelEvent event(QPointF(at), QPointF(pane->mapToGlobal(at)), QPoint(), QPoint(0, delta),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(pane.get(), &event);
    }

    HeadlessCommandWindow window{skyWindowLayout(), "None"};
    HeadlessDialogHost dialogs;
    HeadlessPrinter printer;
    QImageSurface buffer{SkyCanvas::kBufferWidth, SkyCanvas::kBufferHeight};
    std::unique_ptr<QtCanvasWidget> pane;
    std::unique_ptr<SkyWindow> sky;
};

TEST_F(CanvasPointer, ALeftClickBringsThePointClickedToTheCentre) {
    // The point is read from the view as plotted, before the click; after the recentre it is the
    // centre, within 0.01 degrees.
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
        // The 20 pixel margin keeps the cross's arms, checked six pixels out, on the 600 by 500
        // pane.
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
    // The cross is on the screen surface only; the buffer pixel under its arm keeps the plot's
    // colour.
    EXPECT_EQ(screenImage().pixelColor(brightest.x + 6, brightest.y), kYellow);
    EXPECT_EQ(screenImage().pixelColor(brightest.x, brightest.y - 6), kYellow);
    EXPECT_NE(buffer.image()->pixelColor(brightest.x + 6, brightest.y), kYellow);

    QCoreApplication::processEvents();  // the pane shows what was drawn
    pane->repaint();                    // then the window system asks for a redraw
    // After the repaint, the screen matches the buffer at both arm pixels, so the cross is gone.
    EXPECT_EQ(screenImage().pixelColor(brightest.x + 6, brightest.y),
              buffer.image()->pixelColor(brightest.x + 6, brightest.y));
    EXPECT_EQ(screenImage().pixelColor(brightest.x, brightest.y - 6),
              buffer.image()->pixelColor(brightest.x, brightest.y - 6));
}

TEST_F(CanvasPointer, AFifteenPixelDragShowsACircleAndLeavesThePictureAsItWas) {
    const QImage before = screenImage();
    const float viewAngle = sky->state().viewAngle;
    // 9, 12 from the press is 15 pixels. That is past 10, so the circle is drawn, and within 20,
    // so the release zooms nothing and only takes the circle off.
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
    // The moves on the way only draw and redraw the circle; the release 30, 40 from the press sets
    // the radius, and the view angle becomes twice that radius.
    QTest::mouseMove(pane.get(), QPoint(315, 270));
    QTest::mouseMove(pane.get(), QPoint(330, 290));
    QTest::mouseRelease(pane.get(), Qt::LeftButton, Qt::NoModifier, QPoint(330, 290));
    EXPECT_NEAR(sky->state().viewAngle, 18.0f, 1e-3);
}

TEST_F(CanvasPointer, TheWheelZoomsAboutThePointerAndAddsUpPartNotches) {
    const QPoint at(150, 120);
    const SkyPoint under = sky->canvas().pixelToSky(at.x(), at.y());
    // One notch of 120 zooms in by 1.25, from the plotted 90 degrees to 72, about the pointer, so
    // the point under it stays within a pixel.
    turnWheel(at, 120);
    EXPECT_FLOAT_EQ(sky->state().viewAngle, 90.0f / 1.25f);
    const PixelPoint pixel = sky->canvas().skyToPixel(under);
    EXPECT_LE(std::abs(pixel.x - at.x()), 1);
    EXPECT_LE(std::abs(pixel.y - at.y()), 1);

    // A fine wheel's eighths of a notch zoom out once they make a notch.
    turnWheel(at, -60);
    EXPECT_FLOAT_EQ(sky->state().viewAngle, 90.0f / 1.25f);
    // The first -60 is held back, leaving 72 degrees; the second completes a notch and zooms out
    // by 1.25, back to 90.
    turnWheel(at, -60);
    EXPECT_FLOAT_EQ(sky->state().viewAngle, 90.0f / 1.25f * 1.25f);
}

TEST_F(CanvasPointer, AClickGivesTheKeysToTheMapWhichPanAndZoomWithThem) {
    // A right click in the corner gives the pane keyboard focus; what it identifies there plays no
    // part.
    QTest::mouseClick(pane.get(), Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
    ASSERT_TRUE(pane->hasFocus());
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        CanvasKey expected;
    } keys[] = {
        {Qt::Key_Left, Qt::NoModifier, CanvasKey::Left},
        {Qt::Key_Right, Qt::NoModifier, CanvasKey::Right},
        {Qt::Key_Up, Qt::NoModifier, CanvasKey::Up},
        {Qt::Key_Down, Qt::NoModifier, CanvasKey::Down},
        {Qt::Key_Plus, Qt::ShiftModifier, CanvasKey::ZoomIn},
        {Qt::Key_Plus, Qt::KeypadModifier, CanvasKey::ZoomIn},
        {Qt::Key_PageUp, Qt::NoModifier, CanvasKey::ZoomIn},
        {Qt::Key_Minus, Qt::NoModifier, CanvasKey::ZoomOut},
        {Qt::Key_PageDown, Qt::NoModifier, CanvasKey::ZoomOut},
    };
    for (const auto& k : keys) {
        // A key the map leaves alone first, so that each row's own key shows.
        sky->pointerTracker().onKey(CanvasKey::None);
        QTest::keyClick(pane.get(), k.key, k.modifiers);
        // The navigation key records the last key the map took: Plus with Shift or from the
        // keypad, and PageUp, all zoom in.
        EXPECT_EQ(sky->pointerTracker().navigation().key, k.expected) << k.key;
    }
    // Chords with Ctrl or Alt stay the window's.
    sky->pointerTracker().onKey(CanvasKey::None);
    const float angle = sky->state().viewAngle;
    // Ctrl+Left and Alt+Minus leave both the recorded key and the view angle unchanged.
    QTest::keyClick(pane.get(), Qt::Key_Left, Qt::ControlModifier);
    QTest::keyClick(pane.get(), Qt::Key_Minus, Qt::AltModifier);
    EXPECT_EQ(sky->pointerTracker().navigation().key, CanvasKey::None);
    EXPECT_EQ(sky->state().viewAngle, angle);
}

TEST_F(CanvasPointer, TheReadoutFollowsThePointerWithNoButtonAndClearsOnLeaving) {
    QTest::mouseMove(pane.get(), QPoint(222, 111));
    const SkyPoint p = sky->canvas().pixelToSky(222, 111);
    const std::string readout = window.readText(cmd::PointerField);
    // rfind at position 0 checks that the readout starts with "Alt="; the RA and Dec parts must
    // match the canvas's sky point at that pixel, in the same format.
    EXPECT_EQ(readout.rfind("Alt=", 0), 0u) << readout;
    EXPECT_NE(readout.find("  RA=" + formatHours(p.ra) + " Dec=" + formatDegrees(p.dec)),
              std::string::npos)
        << readout;
    // The Leave event goes straight to the pane, and the pointer field is emptied.
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(pane.get(), &leave);
    EXPECT_EQ(window.readText(cmd::PointerField), "");
}

// The map's keys are plain keys; every menu accelerator is a Ctrl chord, so
// none of them is taken from the menu.
TEST(CanvasKeys, NoMenuAcceleratorUsesAMapKey) {
    testing::ensureQtApplication();
    QtCommandWindow window(skyWindowLayout(), "None", 600, 500);
    int shortcuts = 0;
    // Every QAction under the window is checked, each of its shortcuts by its first key only.
    for (const QAction* action : window.findChildren<QAction*>()) {
        for (const QKeySequence& sequence : action->shortcuts()) {
            ++shortcuts;
            for (int key : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down, Qt::Key_Plus,
                            Qt::Key_Minus, Qt::Key_PageUp, Qt::Key_PageDown}) {
                EXPECT_NE(sequence[0].key(), key) << action->text().toStdString();
            }
            EXPECT_TRUE(sequence[0].keyboardModifiers() & Qt::ControlModifier)
                << action->text().toStdString();
        }
    }
    // More than ten shortcuts were seen, so the checks above did run.
    EXPECT_GT(shortcuts, 10);
}

}  // namespace
}  // namespace astrivo
