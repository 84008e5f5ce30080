/*
 * Writes the name of each listed body that is not under the ground, when both the planets flag and
 * the planet-label flag are 1.
 */
#include "chart/layers/layers.h"

namespace astrivo::layers {

void bodyLabels(const LayerContext& layer) {
    const PlotContext& plot = layer.plot;
    if (plot.state.showPlanets != 1 || plot.state.showPlanetLabels != 1) return;
    for (const SceneBody& body : plot.scene.bodies) {
        const SkyPoint place{static_cast<float>(body.ra), static_cast<float>(body.dec), 0.0f};
        if (!underGround(layer, place)) plot.canvas.drawBodyLabel(place, body.body, body.diameter);
    }
}

}  // namespace astrivo::layers
