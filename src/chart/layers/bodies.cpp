#include "chart/layers/layers.h"

namespace astrivo::layers {

void bodies(const LayerContext& layer) {
    const PlotContext& plot = layer.plot;
    if (plot.state.showPlanets != 1) return;
    // A style with a layer of body labels writes them there, over what
    // lies between; the others write each name with its body.
    const int labelFlag = drawsLayer(layer, bodyLabels) ? 0 : plot.state.showPlanetLabels;
    for (const SceneBody& body : plot.scene.bodies) {
        SkyPoint place{static_cast<float>(body.ra), static_cast<float>(body.dec), 0.0f};
        int x = 0, y = 0;
        if (plot.canvas.drawBody(place, body.body, body.diameter, labelFlag, x, y)) {
            layer.result.plotted.addBody(body.body, x, y, place.ra, place.dec);
        }
    }
}

}  // namespace astrivo::layers
