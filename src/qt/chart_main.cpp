// astrivo-chart: draws the sky as the Astrivo window plots it and writes it
// as a PNG, SVG or PDF picture, or prints the Sun, Moon and planet listing.
// It opens no window: it runs on Qt's offscreen platform and needs no display.

#include <QGuiApplication>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "controller/chart_maker.h"
#include "headless/headless_command_window.h"
#include "headless/headless_dialog_host.h"
#include "headless/headless_printer.h"
#include "qt/data_location.h"
#include "qt/qimage_surface.h"
#include "qt/qt_image_maker.h"
#include "qt/standard_output.h"
#include "ui/window_tables.h"

namespace astrivo {
namespace {

constexpr const char* kProgram = "astrivo-chart";

// The sky window's window without a display: every notice it would show
// becomes one line on stderr.
class NoticePrinter : public HeadlessCommandWindow {
  public:
    NoticePrinter() : HeadlessCommandWindow(skyWindowLayout(), kProgram) {}
    void notice(const std::string& text) override {
        HeadlessCommandWindow::notice(text);
        std::string line = text;
        for (char& c : line) {
            if (c == '\n') c = ' ';
        }
        std::fprintf(stderr, "%s: %s\n", kProgram, line.c_str());
    }
};

// Qt's own remarks (a missing runtime folder, font substitutions) are no
// business of a command-line program's user; its errors still come through.
void keepQtErrorsOnly(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg) {
        std::fprintf(stderr, "%s: %s\n", kProgram, qPrintable(message));
    }
}

// Prints the text on standard output; returns the exit status: done, or
// failed when it could not be written.
int printed(std::string_view text) {
    return writeStandardOutput(text, stdout, kProgram, stderr) ? kChartExitDone : kChartExitFailed;
}

int runChart(int argc, char** argv) {
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    const ChartParse parse = parseChartOptions(arguments, chartStartState());
    const ChartRequest& request = parse.request;
    if (!parse.error.empty()) {
        std::fprintf(stderr, "%s: %s\n", kProgram, parse.error.c_str());
        return parse.status;
    }
    switch (request.action) {
        case ChartRequest::Action::Help:
            return printed(kChartHelpText);
        case ChartRequest::Action::Version:
            return printed("astrivo-chart " ASTRIVO_VERSION "\n");
        case ChartRequest::Action::ListBodies:
            return printed(chartBodyListing(request));
        case ChartRequest::Action::Chart:
            break;
    }

    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(keepQtErrorsOnly);
    QGuiApplication app(argc, argv);
    const std::vector<std::string> dataFolders = shippedDataFolders();
    if (const std::string missing = missingChartFile(request, dataFolders); !missing.empty()) {
        std::fprintf(stderr, "%s: %s\n", kProgram,
                     missingChartFileMessage(request, missing).c_str());
        return kChartExitFailed;
    }
    NoticePrinter window;
    HeadlessDialogHost dialogs;
    HeadlessPrinter printer;
    QtImageMaker images;
    // Nothing is plotted on the screen (the window is built without its
    // start-up plot and the picture has a surface of its own), so the screen
    // and the off-screen buffer are stand-ins of one pixel.
    QImageSurface screen(1, 1);
    QImageSurface buffer(1, 1);
    SkyWindow sky(
        window, dialogs,
        CanvasSurfaces{&screen, &buffer, &printer, request.width, request.height, &images},
        kProgram, dataFolders, DisplayPreferences{}, StartUpPlot::Skip);
    if (!window.notices().empty()) return kChartExitFailed;
    const ChartOutcome outcome = makeChart(sky, request);
    if (!outcome.message.empty()) {
        std::fprintf(stderr, "%s: %s\n", kProgram, outcome.message.c_str());
    }
    return window.notices().empty() ? outcome.status : kChartExitFailed;
}

}  // namespace
}  // namespace astrivo

int main(int argc, char** argv) {
    return astrivo::runChart(argc, argv);
}
