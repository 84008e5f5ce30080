#include <cstdio>
#include <string>

#include "controller/sky_window.h"
#include "controller/time_control.h"
#include "view/horizon_frame.h"
#include "view/page_composition.h"

namespace astrivo {
namespace {

// The output file name every printer set-up is given.
constexpr const char* kPrintFileName = "test.ps";

// The printed document's title: the program, the view mode and the instant
// of the plot (GeoView plots the calendar fields, SkyView the Julian date).
std::string documentTitle(const SkyState& s, const Novas& novas) {
    const bool geo = s.viewMode == ViewMode::Geo;
    const CalendarSecond t =
        calendarToTheSecond(novas, geo ? calendarJulianDate(s, novas) : s.julianDate);
    char text[96];
    std::snprintf(text, sizeof text, "Astrivo \u2014 %s %04d-%02d-%02d %02d:%02d UT",
                  geo ? "GeoView" : "SkyView", t.year, t.month, t.day, t.hour, t.minute);
    return text;
}

}  // namespace

// Runs the printer set-up and, when the user confirms, prints one page: the
// plot black on white on the composed page. The view comes back as it was.
void SkyWindow::printSky() {
    if (!printer_.setUp(kPrintFileName) || !printer_.begin(documentTitle(state_, novas_))) return;
    const int width = canvas_.view().width;
    const int height = canvas_.view().height;
    DrawingSurface& page = printer_.pageSurface();
    const PageLayout layout = beginPage(page, width, height);

    const ColourScheme scheme = state_.colourScheme;
    state_.colourScheme = kPageColourScheme;
    canvas_.setSize(layout.mapWidth, layout.mapHeight);
    plot(PlotTarget::Printer);
    finishPage(page, layout, pageCaption(state_));
    printer_.end();

    state_.colourScheme = scheme;
    canvas_.setSize(width, height);
}

}  // namespace astrivo
