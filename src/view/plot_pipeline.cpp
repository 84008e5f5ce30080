/*
 * Draws the sky map in the window or on a page, then reports on it. plotSky first settles the
 * view: lock-on centring, the GeoView frame, the toolbar and the canvas view. It then draws in
 * layers: the grids, horizon and constellation lines, the legend and target, the stars, the Sun,
 * Moon and planets, and last the names. Stars are drawn in chunks between progress reports, and
 * each report also dispatches waiting events. Every star and body drawn is recorded in the
 * plotted-object list, and the status field and info box finish with a summary.
 */
#include "view/plot_pipeline.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "core/point_print.h"
#include "solar/body_index.h"
#include "view/horizon_frame.h"

namespace astrivo {
namespace {

// Number of stars between progress reports; reports fall on multiples of this star number.
constexpr int kStarProgressInterval = 1000;

// Element colours of the layers.
constexpr int kStarColour = 0;
constexpr int kLineColour = 1;
constexpr int kGridColour = 2;
constexpr int kStarNameColour = 6;
// Font index passed to drawSkyLabel for both constellation names and star names.
constexpr int kLabelFont = 1;

void appendf(std::string& out, const char* format, double value) {
    char buffer[64];
    pointSnprintf(buffer, sizeof buffer, format, value);
    out += buffer;
}

// The faintest magnitude of the legend: the limit truncated. A limit from a
// hostile settings file may lie beyond any int; the legend stops at the
// canvas edge long before this bound.
int legendFaintest(float magLimit) {
    constexpr float kBound = 1.0e6f;
    if (std::isnan(magLimit)) return 0;
    // Truncates toward zero: a limit of 6.9 draws the legend to 6, and -0.5 draws it to 0.
    return static_cast<int>(std::fmax(-kBound, std::fmin(kBound, magLimit)));
}

void computeBodies(PlotContext& plot) {
    const SkyState& s = plot.state;
    // Passes equinoxMode as the frame and topocentric as the standpoint, together with the Julian
    // date and zenith the state holds at the time of the call.
    plot.engine.computeBodyPositions(s.julianDate, s.equinoxMode, s.topocentric, s.latitude,
                                     s.longitude, s.zenith.ra, s.zenith.dec);
}

void drawGridLayers(PlotContext& plot) {
    SkyState& s = plot.state;
    SkyCanvas& canvas = plot.canvas;
    if (s.showRaDecGrid == 1) {
        plot.host.showStatus("Plotting RA Grid");
        plot.host.processPendingEvents();
        canvas.setElementColour(kGridColour);
        canvas.drawEquatorialGrid();
    }
    // Every GeoView plot draws the horizon and compass; only the alt-az grid depends on its
    // switch.
    if (s.viewMode == GeoView) {
        plot.host.showStatus("Plotting Alt Az Grid");
        plot.host.processPendingEvents();
        canvas.drawHorizon(s.zenith);
        canvas.drawCompass(s.zenith);
        if (s.showAltAzGrid == 1) canvas.drawAltAzGrid(s.zenith);
    }
    if (s.showConLines == 1) {
        plot.host.showStatus("Plotting Con Lines");
        plot.host.processPendingEvents();
        canvas.setElementColour(kLineColour);
        for (int i = 1; i <= plot.catalog.references.constellationLineCount(); ++i) {
            ConstellationLine line = plot.catalog.references.constellationLine(i);
            canvas.drawSkyLine({line.ra1, line.dec1, 0.0f}, {line.ra2, line.dec2, 0.0f});
        }
    }
    if (s.showLegend == 1) canvas.drawLegend(s.starStyle, legendFaintest(s.magLimit));
    if (s.showTarget == 1) {
        // A circle of radius 0 is always drawn first. A style of -1 then adds radii 2, 1 and 0.25;
        // any other style adds one circle of half its value, e.g. style 3 gives radius 1.5.
        canvas.drawTargetCircle(0.0f);
        if (s.targetStyle == -1.0f) {
            for (float radius : {2.0f, 1.0f, 0.25f}) canvas.drawTargetCircle(radius);
        } else {
            canvas.drawTargetCircle(s.targetStyle / 2.0f);
        }
    }
}

// The drawn-star count and magnitude extremes. If no star is drawn, the report shows the start
// values: MaxMag -2.00 and MinMag 15.00.
struct StarSummary {
    int drawn = 0;
    float faintest = -2.0f;
    float brightest = 15.0f;
};

StarSummary drawStars(PlotContext& plot) {
    StarSummary summary;
    // Stars are numbered 1 to starCount, so n is one past the last star.
    const int n = plot.catalog.stars.starCount() + 1;
    plot.canvas.prepareStarLayer(plot.catalog.stars);
    std::vector<SkyCanvas::DrawnStar> drawn;
    for (int i = 1; i <= n - 1;) {
        // The first report comes at star 1000, not star 1. Its text shows the stars drawn so far,
        // the current star number and n.
        if (i % kStarProgressInterval == 0) {
            char text[64];
            std::snprintf(text, sizeof text, "Plotting Stars:%d/%d/%d", summary.drawn, i, n);
            plot.host.setInfoText(text);
            plot.host.showStatus(text);
            plot.host.processPendingEvents();
            // A command run meanwhile may have changed the view or the store.
            plot.canvas.prepareStarLayer(plot.catalog.stars);
        }
        // The stars up to the next report, drawn together.
        const int end = std::min(n, (i / kStarProgressInterval + 1) * kStarProgressInterval);
        // Each chunk ends at the next multiple of kStarProgressInterval, or at n, and the next
        // chunk starts at that end. For example, with 2500 stars (n = 2501) the chunks run 1 to
        // 1000, 1000 to 2000 and 2000 to 2501.
        plot.canvas.drawStoreStars(plot.catalog.stars, i, end, plot.state.magLimit,
                                   plot.state.starStyle, kStarColour, drawn);
        // Each entry that drawStoreStars leaves in drawn is counted, recorded at its pixel in the
        // plotted list and folded into the magnitude extremes.
        for (const SkyCanvas::DrawnStar& star : drawn) {
            ++summary.drawn;
            plot.plotted.addStar(star.pixel.x, star.pixel.y, star.index);
            if (star.mag > summary.faintest) summary.faintest = star.mag;
            if (star.mag < summary.brightest) summary.brightest = star.mag;
        }
        i = end;
    }
    return summary;
}

void drawBodies(PlotContext& plot) {
    // Positions are computed again here, after plotSky has updated the GeoView frame. This way
    // they use the current Julian date and zenith even when lock-on computed them earlier.
    computeBodies(plot);
    for (int body = 0; body < kBodyCount; ++body) {
        // The Earth is skipped. Only the bodies that drawBody reports as drawn enter the plotted
        // list, with their pixel and place.
        if (body == kEarth) continue;
        BodyRecord record = plot.engine.bodyRecord(body);
        SkyPoint place{static_cast<float>(record.ra), static_cast<float>(record.dec), 0.0f};
        int x = 0, y = 0;
        if (plot.canvas.drawBody(place, body, record.diameter, plot.state.showPlanetLabels, x, y)) {
            plot.plotted.addBody(body, x, y, place.ra, place.dec);
        }
    }
}

void drawNameLayers(PlotContext& plot) {
    // One name buffer serves every label; each lookup fills it just before its label is drawn.
    char name[32];
    if (plot.state.showConNames == 1) {
        plot.canvas.setElementColour(kLineColour);
        for (int i = 1; i <= plot.catalog.references.constellationNameCount(); ++i) {
            plot.canvas.drawSkyLabel(plot.catalog.references.constellationName(name, i),
                                     plot.catalog.references.constellationNamePosition(i), 0, 0,
                                     kLabelFont, kLineColour);
        }
    }
    if (plot.state.showStarNames == 1) {
        for (int i = 1; i <= plot.catalog.references.starNameCount(); ++i) {
            // Star names are offset by (0, -6) from their position and drawn in colour index 6,
            // the highlight element.
            plot.canvas.drawSkyLabel(plot.catalog.references.starName(name, i),
                                     plot.catalog.references.starNamePosition(i), 0, -6, kLabelFont,
                                     kStarNameColour);
        }
    }
}

void reportPlot(PlotContext& plot, const StarSummary& summary) {
    const SkyState& s = plot.state;
    const std::string ra = plot.engine.formatHours(s.centreRaDegrees());
    const std::string dec = plot.engine.formatDegrees(s.centreDec);

    // The same buffer holds the status count first and then the info count.
    char count[48];
    std::snprintf(count, sizeof count, "Stars Plotted:%d", summary.drawn);
    plot.host.showStatus(std::string(count) + "   View Center:" + "RA=" + ra + " Dec=" + dec);

    std::snprintf(count, sizeof count, "Stars Plotted=%d\n", summary.drawn);
    std::string info = count;
    appendf(info, "MaxMag=%5.2f\n", summary.faintest);
    appendf(info, "MinMag=%5.2f\n", summary.brightest);
    info += "\nView Center=\n";
    info += "RA=" + ra + "\n";
    info += "Dec=" + dec + "\n";
    if (s.viewMode == GeoView) {
        appendf(info, "Alt=%6.2f\n", s.centreAlt);
        appendf(info, "Az=%6.2f\n", s.centreAz);
    }
    info += "\nView Param=\n";
    appendf(info, "ViewAngle=%5.2f\n", s.viewAngle);
    appendf(info, "RotAngle=%03.1f\n", s.rotation);
    plot.host.setInfoText(info);
}

}  // namespace

void plotSky(PlotContext& plot, PlotTarget target) {
    SkyState& s = plot.state;
    SkyCanvas& canvas = plot.canvas;
    canvas.selectSurface(target == PlotTarget::Screen ? SkyCanvas::kBufferSurface
                                                      : SkyCanvas::kPrinterSurface);
    // Any centre azimuth below 0.01, negative values included, is raised to 0.01 in the state
    // itself before the frame is built.
    if (s.centreAz < 0.01) s.centreAz = 0.01;
    if (s.lockOnBody == 1) {
        // The body table is filled before centring, so centreOnBody reads current records. In
        // GeoView this step uses the Julian date and zenith of the previous frame.
        computeBodies(plot);
        centreOnBody(s, plot.engine, s.lockedBody);
    }
    // This must follow the lock-on step: it turns the new centreAlt and centreAz into the
    // equatorial centre and the rotation that setView uses.
    if (s.viewMode == GeoView) updateHorizonFrame(s, plot.engine);
    plot.host.writeToolbar();
    canvas.setView(s.centreRaDegrees(), s.centreDec, s.rotation, s.viewAngle, s.colourScheme);
    plot.host.showStatus("Plotting");
    canvas.clearCanvas();
    if (s.autoStarSize == 1) {
        // The chosen level is written into starStyle, so the stars and the legend both use it.
        s.starStyle = chooseStarLevel(plot.catalog.stars.starCount(), s.viewAngle, s.magLimit);
    }
    drawGridLayers(plot);
    // The list is cleared after the grid layers and before the stars, so it holds only this plot's
    // stars and bodies.
    plot.plotted.clear();
    StarSummary summary = drawStars(plot);
    if (s.showPlanets == 1) drawBodies(plot);
    drawNameLayers(plot);
    // Only a screen plot copies the off-screen buffer to the window.
    if (target == PlotTarget::Screen) canvas.showBuffer();
    reportPlot(plot, summary);
}

void replot(PlotContext& plot) {
    plotSky(plot, PlotTarget::Screen);
}

void autoReplot(PlotContext& plot) {
    // With a catalogue other than BrightStar and a limit above 6 (e.g. 6.5), nothing is drawn and
    // the status asks the user to press Plot. A limit of exactly 6 still replots.
    if (plot.catalog.stars.catalogueMode() != Catalogue::BrightStar && plot.state.magLimit > 6.0f) {
        plot.host.showStatus("Press Plot to RePlot");
        return;
    }
    replot(plot);
}

void centreOnBody(SkyState& state, const AstroEngine& engine, int body) {
    BodyRecord record = engine.bodyRecord(body);
    if (state.viewMode == SkyView) {
        state.centreDec = static_cast<float>(record.dec);
        state.setCentreRa(static_cast<float>(record.ra));
    } else {
        // In GeoView the body's ra and dec become centreAlt and centreAz at the state's Julian
        // date. updateHorizonFrame then derives the equatorial centre from them.
        engine.equatorialToAltAz(state.latitude, state.longitude, state.julianDate, record.ra,
                                 record.dec, state.centreAlt, state.centreAz);
    }
}

int chooseStarLevel(int starCount, float viewAngle, float magLimit) {
    // Fewer than 20000 stars, or a view wider than 45 degrees, gives level 2. Otherwise higher
    // limits and narrower views raise the level: 50000 stars, view 10 and limit 8.5 give 4, while
    // view 3 and limit 9.5 give 5.
    if (starCount < 20000 || viewAngle > 45.0f) return 2;
    if (viewAngle > 20.0f) return magLimit > 7.0f ? 3 : 2;
    if (viewAngle > 5.0f) {
        if (magLimit > 8.0f) return 4;
        return magLimit > 7.0f ? 3 : 2;
    }
    if (magLimit > 9.0f) return 5;
    if (magLimit > 8.0f) return 4;
    return magLimit > 7.0f ? 3 : 2;
}

}  // namespace astrivo
