#include <gtest/gtest.h>

#include <QTest>
#include <QTimer>
#include <algorithm>
#include <memory>

#include "controller/sky_window.h"
#include "headless/headless_command_window.h"
#include "headless/headless_dialog_host.h"
#include "headless/headless_printer.h"
#include "qt/qimage_surface.h"
#include "qt/qt_canvas_widget.h"
#include "qt_application.h"
#include "ui/window_tables.h"

namespace astrivo {
namespace {

// A sky window whose canvas pane is the Qt pane, shown offscreen at 600 x 500
// and first plotted at that size; the window replots once the pane's size
// has settled, and counts how often.
class CanvasPaneSize : public ::testing::Test {
  protected:
    void SetUp() override {
        testing::ensureQtApplication();
        pane = std::make_unique<QtCanvasWidget>(600, 500);
        pane->followPixelRatio(&buffer);
        pane->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(pane.get()));
        sky = std::make_unique<SkyWindow>(window, dialogs,
                                          CanvasSurfaces{&pane->screenSurface(), &buffer, &printer,
                                                         pane->width(), pane->height()},
                                          "None", std::vector<std::string>{ASTRIVO_DATADIR});
        pane->setOnSizeSettled([this] {
            ++settledReplots;
            sky->replot();
        });
    }

    void TearDown() override {
        if (pane) {
            pane->setOnSizeSettled({});
            pane->setCanvas(nullptr);
            pane->followPixelRatio(nullptr);
        }
        sky.reset();
        pane.reset();
    }

    // Waits (a few seconds at most) for the replot of a settled size.
    bool waitForSettledReplot() {
        return QTest::qWaitFor([this] { return settledReplots > 0; }, 5000);
    }

    // The right-most and lowest pixel of the plotted stars.
    QPoint plottedReach() const {
        QPoint reach(0, 0);
        for (int i = 1; i <= sky->plotted().starCount(); ++i) {
            const PlottedStar star = sky->plotted().star(i);
            reach.setX(std::max(reach.x(), star.x));
            reach.setY(std::max(reach.y(), star.y));
        }
        return reach;
    }

    HeadlessCommandWindow window{skyWindowLayout(), "None"};
    HeadlessDialogHost dialogs;
    HeadlessPrinter printer;
    QImageSurface buffer{SkyCanvas::kBufferWidth, SkyCanvas::kBufferHeight};
    std::unique_ptr<QtCanvasWidget> pane;
    std::unique_ptr<SkyWindow> sky;
    int settledReplots = 0;
};

// The window manager's maximise may arrive before the pane has its canvas
// (during the first plot): the canvas still gets the pane's real size, and
// once the size settles the sky is plotted again to fill the pane.
TEST_F(CanvasPaneSize, AResizeBeforeTheCanvasIsAttachedStillReachesIt) {
    pane->resize(1000, 700);
    ASSERT_EQ(sky->canvas().view().width, 600);
    pane->setCanvas(&sky->canvas());
    EXPECT_EQ(sky->canvas().view().width, 1000);
    EXPECT_EQ(sky->canvas().view().height, 700);
    ASSERT_TRUE(waitForSettledReplot());
    EXPECT_EQ(settledReplots, 1);
    const QPoint reach = plottedReach();
    EXPECT_GT(reach.x(), 900);
    EXPECT_GT(reach.y(), 600);
}

// Resizes in a row (a drag of the frame) give the canvas each size at once
// and one replot at the last.
TEST_F(CanvasPaneSize, ResizesInARowEndInOneReplotAtTheLastSize) {
    pane->setCanvas(&sky->canvas());
    for (QSize size : {QSize(700, 520), QSize(850, 600), QSize(1100, 760)}) {
        pane->resize(size);
        EXPECT_EQ(sky->canvas().view().width, size.width());
        EXPECT_EQ(sky->canvas().view().height, size.height());
    }
    ASSERT_TRUE(waitForSettledReplot());
    EXPECT_EQ(settledReplots, 1);
    const QPoint reach = plottedReach();
    EXPECT_GT(reach.x(), 1000);
    EXPECT_GT(reach.y(), 660);
}

// A pane back at the size of the last plot before its size settled asks for
// no replot: the start-up's first plot is not drawn twice.
TEST_F(CanvasPaneSize, ASizeBackAtThePlottedOneBeforeItSettlesAsksForNoReplot) {
    pane->setCanvas(&sky->canvas());
    pane->resize(900, 600);
    pane->resize(600, 500);  // back before the size settled
    bool settled = false;
    QTimer::singleShot(2 * QtCanvasWidget::kSettleMs, [&] { settled = true; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return settled; }, 5000));
    EXPECT_EQ(settledReplots, 0);
}

}  // namespace
}  // namespace astrivo
