/*
 * Prepares the sky state and scene for a plot, runs the chosen layers in order over one shared
 * context, and condenses the result into status and info texts. prepareView changes the state
 * before plotSky reads it. plotSky selects the canvas surface, sets the view and style, clears,
 * runs every layer, shows the buffer only for the screen, then summarises. chooseStarLevel gives
 * the disc level prepareView stores when star size is automatic.
 */
#include "chart/plot_pipeline.h"

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "chart/chart_styles.h"
#include "core/point_print.h"
#include "sky/angle_text.h"
#include "sky/horizon_frame.h"

namespace astrivo {
namespace {

// Ends the status text of a plot made with precise positions.
constexpr const char* kPreciseStatusText = "   Precise Positions";

void appendf(std::string& out, const char* format, double value) {
    char buffer[64];
    pointSnprintf(buffer, sizeof buffer, format, value);
    out += buffer;
}

void summarisePlot(const PlotContext& plot, PlotResult& result) {
    const SkyState& s = plot.state;
    const std::string ra = formatHours(s.centreRaDegrees());
    const std::string dec = formatDegrees(s.centreDec);

    char count[48];
    std::snprintf(count, sizeof count, "Stars Plotted:%d", result.starsDrawn);
    result.statusText = std::string(count) + "   View Center:" + "RA=" + ra + " Dec=" + dec;
    if (s.precisePositions) result.statusText += kPreciseStatusText;

    std::snprintf(count, sizeof count, "Stars Plotted=%d\n", result.starsDrawn);
    std::string& info = result.infoText;
    info = count;
    // With no star drawn these print the defaults, MaxMag=-2.00 and MinMag=15.00.
    appendf(info, "MaxMag=%5.2f\n", result.faintestMag);
    appendf(info, "MinMag=%5.2f\n", result.brightestMag);
    info += "\nView Center=\n";
    info += "RA=" + ra + "\n";
    info += "Dec=" + dec + "\n";
    if (s.viewMode == ViewMode::Geo) {
        appendf(info, "Alt=%6.2f\n", s.centreAlt);
        appendf(info, "Az=%6.2f\n", s.centreAz);
    }
    info += "\nView Param=\n";
    appendf(info, "ViewAngle=%5.2f\n", s.viewAngle);
    appendf(info, "RotAngle=%03.1f\n", s.rotation);
}

}  // namespace

SkyScene prepareView(SkyState& s, const StarStore& store, BodyTable& bodies) {
    // Any azimuth below 0.01, negative ones included, is raised to 0.01 before the scene is
    // computed.
    if (s.centreAz < 0.01) s.centreAz = 0.01;
    // The horizon frame first: it sets the instant and the zenith the
    // scene is computed for.
    SkyScene scene = computeFramedScene(s, bodies);
    // Centring on a locked body changes the state after the scene is computed; in GeoView the
    // horizon frame is then updated again.
    if (s.lockOnBody == 1) {
        centreOnBody(s, scene, s.lockedBody);
        if (s.viewMode == ViewMode::Geo) updateHorizonFrame(s);
    }
    if (s.autoStarSize == 1)
        s.starStyle = chooseStarLevel(store.starCount(), s.viewAngle, s.magLimit);
    return scene;
}

namespace {

// The canvas surface a plot for the target draws on: the screen's plot on
// the off-screen buffer, the others on their own page or image.
SkyCanvas::Surface surfaceFor(PlotTarget target) {
    // Screen, and any value outside the three listed, falls through to the off-screen buffer.
    switch (target) {
        case PlotTarget::Printer:
            return SkyCanvas::Surface::Printer;
        case PlotTarget::Image:
            return SkyCanvas::Surface::Image;
        case PlotTarget::Screen:
            break;
    }
    return SkyCanvas::Surface::Buffer;
}

}  // namespace

PlotResult plotSky(const PlotContext& plot, PlotTarget target) {
    return plotSky(plot, target, layersOf(plot.state.chartStyle));
}

PlotResult plotSky(const PlotContext& plot, PlotTarget target, std::span<const Layer> layers) {
    const SkyState& s = plot.state;
    SkyCanvas& canvas = plot.canvas;
    canvas.selectSurface(surfaceFor(target));
    canvas.setView(s.centreRaDegrees(), s.centreDec, s.rotation, s.viewAngle, s.colourScheme);
    canvas.setChartStyle(s.chartStyle);
    plot.host.reportStage("Plotting");
    canvas.clearCanvas();
    PlotResult result;
    // The stage list lives for this plot only, so each new plot reports its stages afresh.
    std::vector<std::string_view> reportedStages;
    const LayerContext context{plot, layers, result, reportedStages};
    // Every layer gets the same context, so the result and the stage list accumulate across them.
    for (const Layer layer : layers) layer(context);
    if (target == PlotTarget::Screen) canvas.showBuffer();
    summarisePlot(plot, result);
    return result;
}

// Example: 30000 stars, view angle 10, limit 8.5: not under 20000, not above 45 or 20, above 5,
// and 8.5 > 8 gives DiscLevel4.
StarStyle chooseStarLevel(int starCount, float viewAngle, float magLimit) {
    const StarStyle upToLevel3 = magLimit > 7.0f ? StarStyle::DiscLevel3 : StarStyle::DiscLevel2;
    // Small catalogues and wide views get level 2 whatever the limit.
    if (starCount < 20000 || viewAngle > 45.0f) return StarStyle::DiscLevel2;
    if (viewAngle > 20.0f) return upToLevel3;
    if (viewAngle > 5.0f) return magLimit > 8.0f ? StarStyle::DiscLevel4 : upToLevel3;
    if (magLimit > 9.0f) return StarStyle::DiscLevel5;
    if (magLimit > 8.0f) return StarStyle::DiscLevel4;
    return upToLevel3;
}

}  // namespace astrivo
