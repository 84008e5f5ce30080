#include "qt/sky_program.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <QWindow>
#include <optional>

#include "chart/sky_canvas.h"
#include "controller/sky_window.h"
#include "qt/command_trace.h"
#include "qt/data_location.h"
#include "qt/qimage_surface.h"
#include "qt/qt_canvas_widget.h"
#include "qt/qt_image_maker.h"
#include "qt/qt_printer.h"
#include "qt/sky_app.h"

namespace astrivo {
namespace {

// Longest wait for the window system to show the frame.
constexpr int kShowWaitMs = 2000;

// Processes events until the window system shows the window, for a moment
// at most. A window manager maximises the frame before it shows it, so the
// pane then has its real size; before, it may still have the one it was
// created with.
void waitUntilShown(QWidget& window) {
    QCoreApplication::processEvents();
    const auto shown = [&window] {
        return window.windowHandle() != nullptr && window.windowHandle()->isExposed();
    };
    if (shown()) return;
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (shown()) loop.quit();
    });
    QTimer::singleShot(kShowWaitMs, &loop, &QEventLoop::quit);
    poll.start(5);
    loop.exec();
}

}  // namespace

int runSkyProgram(int argc, char** argv, const AfterFirstPlot& afterFirstPlot) {
    SkyApp app(argc, argv);
    auto* pane = new QtCanvasWidget(600, 500);  // owned by the main window
    app.window().setCanvasWidget(pane);
    QImageSurface buffer(SkyCanvas::kBufferWidth, SkyCanvas::kBufferHeight);
    pane->followPixelRatio(&buffer);
    QtPrinter printer(&app.window());
    QtImageMaker images;

    // Open the frame first, so the first plot fills the pane at its real size.
    app.showWindow();
    waitUntilShown(app.window());

    int result = 0;
    {
        PreferenceFile& preferences = app.preferences();
        PreferenceValues atStart = app.preferencesAtStart();
        SkyWindow sky(app.window(), app.dialogHost(),
                      CanvasSurfaces{&pane->screenSurface(), &buffer, &printer, pane->width(),
                                     pane->height(), &images},
                      "None", shippedDataFolders(), atStart.display, StartUpPlot::Skip);
        // The place and the colour scheme of the last run are in the first plot.
        sky.restoreChoices(atStart.choices);
        sky.replot();
        atStart.choices = sky.rememberedChoices();
        std::optional<CommandTrace> trace;
        if (qEnvironmentVariableIsSet("ASTRIVO_TRACE")) {
            trace.emplace(sky, sky.canvas(), *pane, app.window(), sky.pacing());
            app.window().setCommandSink(&*trace);
            trace->report(0);  // the size of the first plot, before the pane gives its own
        }
        pane->setCanvas(&sky.canvas());
        pane->setPointerTracker(&sky.pointerTracker());
        // A pane grown after the first plot is plotted again once its size
        // settles, however long the last plot took: the old map no longer fits it.
        pane->setOnSizeSettled([&sky] { sky.replot(); });
        if (afterFirstPlot) {
            result = afterFirstPlot(*pane->screenSurface().image());
        } else {
            // Said once, over the first plot: the window runs on the defaults.
            if (!preferences.usable()) app.window().notice(preferences.unusableNotice());
            result = app.run();
            app.keepPreferences(atStart, {preferencesOf(sky.state()), sky.rememberedChoices(), {}});
        }
        pane->setOnSizeSettled({});
        pane->setPointerTracker(nullptr);
        pane->setCanvas(nullptr);
    }
    pane->followPixelRatio(nullptr);
    return result;
}

}  // namespace astrivo
