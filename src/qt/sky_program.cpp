#include "qt/sky_program.h"

#include <QCoreApplication>

#include "qt/data_location.h"
#include "qt/qimage_surface.h"
#include "qt/qt_canvas_widget.h"
#include "qt/qt_printer.h"
#include "qt/sky_app.h"
#include "state/sky_window.h"
#include "view/sky_canvas.h"

namespace astrivo {

int runSkyProgram(int argc, char** argv, const AfterFirstPlot& afterFirstPlot) {
    SkyApp app(argc, argv);
    auto* pane = new QtCanvasWidget(600, 500);  // owned by the main window
    app.window().setCanvasWidget(pane);
    QImageSurface buffer(SkyCanvas::kBufferWidth, SkyCanvas::kBufferHeight);
    QtPrinter printer(&app.window());

    // Open the frame first, so the first plot fills the pane at its real size.
    app.window().showMaximized();
    QCoreApplication::processEvents();

    int result = 0;
    {
        SkyWindow sky(app.window(), app.dialogHost(),
                      CanvasSurfaces{&pane->screenSurface(), &buffer, &printer, pane->width(),
                                     pane->height()},
                      "None", shippedDataFolders());
        pane->setCanvas(&sky.canvas());
        result = afterFirstPlot ? afterFirstPlot(*pane->screenSurface().image()) : app.run();
        pane->setCanvas(nullptr);
    }
    return result;
}

}  // namespace astrivo
