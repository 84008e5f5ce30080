#include <cstdio>
#include <filesystem>
#include <string>

#include "chart/page_composition.h"
#include "controller/chart_caption.h"
#include "controller/sky_window.h"
#include "controller/time_control.h"

namespace astrivo {
namespace {

// The printed document's title: the program, the view mode and the instant
// of the plot.
std::string documentTitle(const SkyState& s, const Novas& novas) {
    return std::string("Astrivo \u2014 ") +
           (s.viewMode == ViewMode::Geo ? "GeoView " : "SkyView ") +
           utMinuteText(plottedInstant(s, novas));
}

// The file the printer set-up proposes for printing to a file:
// "sky-YYYY-MM-DD.pdf" of the chart's date, in the working folder.
std::string printFileName(const SkyState& s, const Novas& novas) {
    const CalendarSecond t = plottedInstant(s, novas);
    char name[48];
    std::snprintf(name, sizeof name, "sky-%04d-%02d-%02d.pdf", t.year, t.month, t.day);
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::current_path(error);
    return error ? std::string(name) : (folder / name).string();
}

}  // namespace

// Runs the printer set-up and, when the user confirms, prints one page: the
// plot black on white on the composed page. The view comes back as it was;
// a page printed to a file is named in the status bar.
void SkyWindow::printSky() {
    if (!printer_.setUp(printFileName(state_, novas_)) ||
        !printer_.begin(documentTitle(state_, novas_))) {
        return;
    }
    const int width = canvas_.view().width;
    const int height = canvas_.view().height;
    DrawingSurface& page = printer_.pageSurface();
    const PageLayout layout = beginPage(page, width, height);

    const ColourScheme scheme = state_.colourScheme;
    state_.colourScheme = kPageColourScheme;
    canvas_.setSize(layout.mapWidth, layout.mapHeight);
    plot(PlotTarget::Printer);
    finishPage(page, layout, chartCaption(state_, novas_));
    printer_.end();

    state_.colourScheme = scheme;
    canvas_.setSize(width, height);
    if (const std::string file = printer_.outputFile(); !file.empty()) showStatus("Wrote " + file);
}

}  // namespace astrivo
