#include "chart/layers/layers.h"

namespace astrivo::layers {

void target(const LayerContext& layer) {
    const SkyState& s = layer.plot.state;
    if (s.showTarget != 1) return;
    SkyCanvas& canvas = layer.plot.canvas;
    canvas.drawTargetCircle(0.0f);
    // Style -1: circles of 2, 1 and 0.25 degrees; any other: one of half its value.
    if (s.targetStyle == -1.0f) {
        for (float radius : {2.0f, 1.0f, 0.25f}) canvas.drawTargetCircle(radius);
    } else {
        canvas.drawTargetCircle(s.targetStyle / 2.0f);
    }
}

}  // namespace astrivo::layers
