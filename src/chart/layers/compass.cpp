#include "chart/layers/layers.h"

namespace astrivo::layers {

// In Classic the compass takes the colour of the horizon drawn before it;
// in Modern it is written on the ground in colours of its own.
void compass(const LayerContext& layer) {
    const SkyState& s = layer.plot.state;
    if (s.viewMode == ViewMode::Geo) layer.plot.canvas.drawCompass(s.zenith);
}

}  // namespace astrivo::layers
