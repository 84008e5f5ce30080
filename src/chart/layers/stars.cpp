/*
 * Draws the catalogue's stars in blocks that end on multiples of 1000. Between blocks it reports
 * progress, lets waiting events run and prepares the star layer again. Each drawn star is recorded
 * in the plot result.
 */
#include <algorithm>
#include <cstdio>
#include <vector>

#include "chart/layers/layers.h"

namespace astrivo::layers {
namespace {

constexpr int kStarProgressInterval = 1000;

}  // namespace

void stars(const LayerContext& layer) {
    const PlotContext& plot = layer.plot;
    PlotResult& result = layer.result;
    const MapFrame& map = plot.scene.map;
    // n is one past the last star index, so the loop covers 1 to n-1 and the reported total is
    // count + 1.
    const int n = plot.catalog.stars.starCount() + 1;
    plot.stars.prepare(plot.catalog.stars, map);
    result.starMagLimit = plot.state.magLimit;
    std::vector<StarLayer::DrawnStar> drawn;
    for (int i = 1; i <= n - 1;) {
        // Every block after the first starts on a multiple of 1000, so each of them begins with a
        // report.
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
        // Example: from i = 1, end is 1000; the next pass starts at 1000, reports, and ends at
        // 2000 or n.
        plot.stars.draw(plot.catalog.stars, i, end, plot.state.magLimit, plot.state.starStyle,
                        Element::Star, drawn);
        for (const StarLayer::DrawnStar& star : drawn) {
            ++result.starsDrawn;
            result.plotted.addStar(star.pixel.x, star.pixel.y, star.index);
            // The result starts at -2 and 15, so the first star drawn replaces both.
            if (star.mag > result.faintestMag) result.faintestMag = star.mag;
            if (star.mag < result.brightestMag) result.brightestMag = star.mag;
        }
        i = end;
    }
}

}  // namespace astrivo::layers
