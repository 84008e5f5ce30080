/*
 * Draws the altitude-azimuth grid as one line batch, in the Geo view only.
 */
#include "chart/layers/layers.h"

namespace astrivo::layers {

void altAzGrid(const LayerContext& layer) {
    const SkyState& s = layer.plot.state;
    if (s.viewMode != ViewMode::Geo) return;
    // The stage begins in every Geo view, even when the grid is hidden.
    beginStage(layer, kAltAzStage);
    if (s.showAltAzGrid != 1) return;
    SkyCanvas& canvas = layer.plot.canvas;
    drawLineBatch(canvas, [&] { canvas.drawAltAzGrid(s.zenith); });
}

}  // namespace astrivo::layers
