#include "chart/plot_pipeline.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "core/point_print.h"
#include "sky/angle_text.h"
#include "sky/horizon_frame.h"
#include "sky/map_frame.h"
#include "sky/sky_geometry.h"

namespace astrivo {
namespace {

constexpr int kStarProgressInterval = 1000;

constexpr LabelFont kLabelFont = LabelFont::Medium;

// Ends the status text of a plot made with precise positions.
constexpr const char* kPreciseStatusText = "   Precise Positions";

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
    return static_cast<int>(std::fmax(-kBound, std::fmin(kBound, magLimit)));
}

// The magnitude legend when the view asks for it, on a box cleared of what
// was drawn before, so that no star, line or name lies in it.
void drawClearLegend(const PlotContext& plot) {
    const SkyState& s = plot.state;
    if (s.showLegend != 1) return;
    const int faintest = legendFaintest(s.magLimit);
    plot.canvas.clearBox(plot.canvas.legendBox(faintest));
    plot.canvas.drawLegend(s.starStyle, faintest);
}

// The target marker, as the view asks for it.
void drawTarget(const PlotContext& plot) {
    const SkyState& s = plot.state;
    SkyCanvas& canvas = plot.canvas;
    if (s.showTarget == 1) {
        canvas.drawTargetCircle(0.0f);
        if (s.targetStyle == -1.0f) {
            for (float radius : {2.0f, 1.0f, 0.25f}) canvas.drawTargetCircle(radius);
        } else {
            canvas.drawTargetCircle(s.targetStyle / 2.0f);
        }
    }
}

// The constellation figures, each segment's ends carried onto the map.
void drawConstellationLines(const PlotContext& plot, const MapFrame& map) {
    SkyCanvas& canvas = plot.canvas;
    for (int i = 1; i <= plot.catalog.references.constellationLineCount(); ++i) {
        ConstellationLine line = plot.catalog.references.constellationLine(i);
        canvas.drawSkyLine(map.toMap(SkyPoint{line.ra1, line.dec1, 0.0f}),
                           map.toMap(SkyPoint{line.ra2, line.dec2, 0.0f}));
    }
}

void drawGridLayers(const PlotContext& plot, const MapFrame& map) {
    const SkyState& s = plot.state;
    SkyCanvas& canvas = plot.canvas;
    if (s.showRaDecGrid == 1) {
        plot.host.reportStage("Plotting RA Grid");
        plot.host.processPendingEvents();
        canvas.setElementColour(Element::EquatorialGrid);
        canvas.drawEquatorialGrid();
    }
    if (s.viewMode == ViewMode::Geo) {
        plot.host.reportStage("Plotting Alt Az Grid");
        plot.host.processPendingEvents();
        canvas.drawHorizon(s.zenith);
        canvas.drawCompass(s.zenith);
        if (s.showAltAzGrid == 1) canvas.drawAltAzGrid(s.zenith);
    }
    if (s.showConLines == 1) {
        plot.host.reportStage("Plotting Con Lines");
        plot.host.processPendingEvents();
        canvas.setElementColour(Element::Constellation);
        drawConstellationLines(plot, map);
    }
    drawTarget(plot);
}

bool isModern(const PlotContext& plot) {
    return plot.state.chartStyle == ChartStyle::Modern;
}

// Whether the ground of the Modern style covers the part of the view below the horizon.
bool showsGround(const PlotContext& plot) {
    return isModern(plot) && plot.state.viewMode == ViewMode::Geo && plot.state.showGround;
}

// Whether a point of the map lies under the ground, where no label is written.
bool underGround(const PlotContext& plot, SkyPoint p) {
    constexpr double kHorizonDistance = 90.0;
    return showsGround(plot) &&
           separationAndAngle(plot.state.zenith, p).distance > kHorizonDistance;
}

// The lines of the Modern style, under the stars: grids, the horizon where
// no ground edges it, constellation lines.
void drawModernLines(const PlotContext& plot, const MapFrame& map) {
    const SkyState& s = plot.state;
    SkyCanvas& canvas = plot.canvas;
    if (s.showRaDecGrid == 1) {
        plot.host.reportStage("Plotting RA Grid");
        plot.host.processPendingEvents();
        canvas.setElementColour(Element::EquatorialGrid);
        canvas.beginLineBatch();
        canvas.drawEquatorialGrid();
        canvas.endLineBatch();
    }
    if (s.viewMode == ViewMode::Geo) {
        plot.host.reportStage("Plotting Alt Az Grid");
        plot.host.processPendingEvents();
        if (s.showAltAzGrid == 1) {
            canvas.beginLineBatch();
            canvas.drawAltAzGrid(s.zenith);
            canvas.endLineBatch();
        }
        if (!showsGround(plot)) canvas.drawHorizon(s.zenith);
    }
    if (s.showConLines == 1) {
        plot.host.reportStage("Plotting Con Lines");
        plot.host.processPendingEvents();
        canvas.setElementColour(Element::Constellation);
        canvas.beginLineBatch();
        drawConstellationLines(plot, map);
        canvas.endLineBatch();
    }
}

// What the Modern style draws over the stars and bodies: the ground, the
// target, the legend, the compass and the body labels.
void drawModernOverlays(const PlotContext& plot) {
    const SkyState& s = plot.state;
    SkyCanvas& canvas = plot.canvas;
    if (showsGround(plot)) canvas.drawGround(s.zenith);
    drawTarget(plot);
    drawClearLegend(plot);
    if (s.viewMode == ViewMode::Geo) canvas.drawCompass(s.zenith);
    if (s.showPlanets != 1 || s.showPlanetLabels != 1) return;
    for (const SceneBody& body : plot.scene.bodies) {
        const SkyPoint place{static_cast<float>(body.ra), static_cast<float>(body.dec), 0.0f};
        if (!underGround(plot, place)) canvas.drawBodyLabel(place, body.body, body.diameter);
    }
}

void drawStars(const PlotContext& plot, const MapFrame& map, PlotResult& result) {
    const int n = plot.catalog.stars.starCount() + 1;
    plot.stars.prepare(plot.catalog.stars, map);
    result.starMagLimit = plot.state.magLimit;
    std::vector<StarLayer::DrawnStar> drawn;
    for (int i = 1; i <= n - 1;) {
        if (i % kStarProgressInterval == 0) {
            char text[64];
            std::snprintf(text, sizeof text, "Plotting Stars:%d/%d/%d", result.starsDrawn, i, n);
            plot.host.reportStarProgress(text);
            plot.host.processPendingEvents();
            // A command run meanwhile may have changed the view or the store.
            plot.stars.prepare(plot.catalog.stars, map);
        }
        // The stars up to the next report, drawn together.
        const int end = std::min(n, (i / kStarProgressInterval + 1) * kStarProgressInterval);
        plot.stars.draw(plot.catalog.stars, i, end, plot.state.magLimit, plot.state.starStyle,
                        Element::Star, drawn);
        for (const StarLayer::DrawnStar& star : drawn) {
            ++result.starsDrawn;
            result.plotted.addStar(star.pixel.x, star.pixel.y, star.index);
            if (star.mag > result.faintestMag) result.faintestMag = star.mag;
            if (star.mag < result.brightestMag) result.brightestMag = star.mag;
        }
        i = end;
    }
}

void drawBodies(const PlotContext& plot, PlottedObjectList& plotted) {
    for (const SceneBody& body : plot.scene.bodies) {
        SkyPoint place{static_cast<float>(body.ra), static_cast<float>(body.dec), 0.0f};
        int x = 0, y = 0;
        // The Modern style writes the labels later, over the ground.
        const int labelFlag = isModern(plot) ? 0 : plot.state.showPlanetLabels;
        if (plot.canvas.drawBody(place, body.body, body.diameter, labelFlag, x, y)) {
            plotted.addBody(body.body, x, y, place.ra, place.dec);
        }
    }
}

void drawNameLayers(const PlotContext& plot, const MapFrame& map) {
    char name[32];
    if (plot.state.showConNames == 1) {
        plot.canvas.setElementColour(Element::Constellation);
        for (int i = 1; i <= plot.catalog.references.constellationNameCount(); ++i) {
            const SkyPoint place = map.toMap(plot.catalog.references.constellationNamePosition(i));
            if (underGround(plot, place)) continue;
            plot.canvas.drawSkyLabel(plot.catalog.references.constellationName(name, i), place, 0,
                                     0, kLabelFont, Element::Constellation);
        }
    }
    if (plot.state.showStarNames == 1) {
        for (int i = 1; i <= plot.catalog.references.starNameCount(); ++i) {
            const SkyPoint place = map.toMap(plot.catalog.references.starNamePosition(i));
            if (underGround(plot, place)) continue;
            plot.canvas.drawSkyLabel(plot.catalog.references.starName(name, i), place, 0, -6,
                                     kLabelFont, Element::Highlight);
        }
    }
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
    if (s.centreAz < 0.01) s.centreAz = 0.01;
    // The horizon frame first: it sets the instant and the zenith the
    // scene is computed for.
    SkyScene scene = computeFramedScene(s, bodies);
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
    const SkyState& s = plot.state;
    SkyCanvas& canvas = plot.canvas;
    canvas.selectSurface(surfaceFor(target));
    canvas.setView(s.centreRaDegrees(), s.centreDec, s.rotation, s.viewAngle, s.colourScheme);
    canvas.setChartStyle(s.chartStyle);
    plot.host.reportStage("Plotting");
    canvas.clearCanvas();
    const MapFrame& map = plot.scene.map;
    if (isModern(plot)) {
        drawModernLines(plot, map);
    } else {
        drawGridLayers(plot, map);
    }
    PlotResult result;
    drawStars(plot, map, result);
    if (s.showPlanets == 1) drawBodies(plot, result.plotted);
    if (isModern(plot)) drawModernOverlays(plot);
    drawNameLayers(plot, map);
    // The Classic legend last, over whatever reached its corner.
    if (!isModern(plot)) drawClearLegend(plot);
    if (target == PlotTarget::Screen) canvas.showBuffer();
    summarisePlot(plot, result);
    return result;
}

StarStyle chooseStarLevel(int starCount, float viewAngle, float magLimit) {
    const StarStyle upToLevel3 = magLimit > 7.0f ? StarStyle::DiscLevel3 : StarStyle::DiscLevel2;
    if (starCount < 20000 || viewAngle > 45.0f) return StarStyle::DiscLevel2;
    if (viewAngle > 20.0f) return upToLevel3;
    if (viewAngle > 5.0f) return magLimit > 8.0f ? StarStyle::DiscLevel4 : upToLevel3;
    if (magLimit > 9.0f) return StarStyle::DiscLevel5;
    if (magLimit > 8.0f) return StarStyle::DiscLevel4;
    return upToLevel3;
}

}  // namespace astrivo
