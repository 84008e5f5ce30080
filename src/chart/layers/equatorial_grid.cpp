/*
 * Draws the right ascension and declination grid as one line batch, when it is shown.
 */
#include "chart/layers/layers.h"

namespace astrivo::layers {

void equatorialGrid(const LayerContext& layer) {
    if (layer.plot.state.showRaDecGrid != 1) return;
    beginStage(layer, "Plotting RA Grid");
    SkyCanvas& canvas = layer.plot.canvas;
    // The grid's colour is set before the batch begins.
    canvas.setElementColour(Element::EquatorialGrid);
    drawLineBatch(canvas, [&] { canvas.drawEquatorialGrid(); });
}

}  // namespace astrivo::layers
