// Astrivo: a desktop planetarium. The entry point builds the Qt window, the
// canvas pane and its surfaces, then the sky window, whose construction is
// the start-up sequence ending with the first plot. With "--snapshot FILE"
// it writes what the pane shows after that plot to FILE and exits instead of
// running the event loop.

#include <QCoreApplication>
#include <cstdio>

#include "qt/data_location.h"
#include "qt/qimage_surface.h"
#include "qt/qt_canvas_widget.h"
#include "qt/qt_printer.h"
#include "qt/sky_app.h"
#include "qt/snapshot.h"
#include "state/sky_window.h"
#include "view/sky_canvas.h"

int main(int argc, char** argv) {
    using namespace astrivo;
    SkyApp app(argc, argv);
    const SnapshotRequest snapshot = snapshotRequest(QCoreApplication::arguments());
    if (snapshot.requested && snapshot.path.isEmpty()) {
        std::fputs("astrivo: --snapshot needs a file name\n", stderr);
        return 2;
    }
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
        result = snapshot.requested ? writeSnapshot(*pane->screenSurface().image(), snapshot.path)
                                    : app.run();
        pane->setCanvas(nullptr);
    }
    return result;
}
