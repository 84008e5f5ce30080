/*
 * Draws every constellation line segment in the constellation colour as one batch, when the lines
 * are shown.
 */
#include "chart/layers/layers.h"

namespace astrivo::layers {

void constellationLines(const LayerContext& layer) {
    const PlotContext& plot = layer.plot;
    if (plot.state.showConLines != 1) return;
    beginStage(layer, "Plotting Con Lines");
    SkyCanvas& canvas = plot.canvas;
    const MapFrame& map = plot.scene.map;
    // The colour is set once, before the batch, and holds for every segment.
    canvas.setElementColour(Element::Constellation);
    // Each segment's ends carried onto the map.
    drawLineBatch(canvas, [&] {
        // Lines are numbered from 1 up to and including the count.
        for (int i = 1; i <= plot.catalog.references.constellationLineCount(); ++i) {
            ConstellationLine line = plot.catalog.references.constellationLine(i);
            canvas.drawSkyLine(map.toMap(SkyPoint{line.ra1, line.dec1, 0.0f}),
                               map.toMap(SkyPoint{line.ra2, line.dec2, 0.0f}));
        }
    });
}

}  // namespace astrivo::layers
