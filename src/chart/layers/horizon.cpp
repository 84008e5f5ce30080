#include "chart/layers/layers.h"

namespace astrivo::layers {

void horizon(const LayerContext& layer) {
    const SkyState& s = layer.plot.state;
    if (s.viewMode != ViewMode::Geo) return;
    beginStage(layer, kAltAzStage);
    // The ground draws the horizon along its edge, over the stars.
    if (showsGround(layer)) return;
    layer.plot.canvas.drawHorizon(s.zenith);
}

}  // namespace astrivo::layers
