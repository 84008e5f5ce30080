/*
 * Paints the ground below the horizon, only when showsGround allows it.
 */
#include "chart/layers/layers.h"

namespace astrivo::layers {

void ground(const LayerContext& layer) {
    if (showsGround(layer)) layer.plot.canvas.drawGround(layer.plot.state.zenith);
}

}  // namespace astrivo::layers
