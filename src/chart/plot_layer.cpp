/*
 * Helpers the layers share: a stage report made once per plot, a test of the plot's layer list,
 * and ground tests built on it.
 */
#include "chart/plot_layer.h"

#include <algorithm>

#include "chart/layers/layers.h"
#include "sky/sky_geometry.h"

namespace astrivo {

void beginStage(const LayerContext& layer, std::string_view stage) {
    std::vector<std::string_view>& reported = layer.reportedStages;
    // A stage already listed returns here, so layers sharing it report and process events only
    // once.
    if (std::find(reported.begin(), reported.end(), stage) != reported.end()) return;
    reported.push_back(stage);
    layer.plot.host.reportStage(stage);
    layer.plot.host.processPendingEvents();
}

bool drawsLayer(const LayerContext& layer, Layer other) {
    return std::find(layer.layers.begin(), layer.layers.end(), other) != layer.layers.end();
}

bool showsGround(const LayerContext& layer) {
    const SkyState& s = layer.plot.state;
    return s.viewMode == ViewMode::Geo && s.showGround && drawsLayer(layer, layers::ground);
}

bool underGround(const LayerContext& layer, SkyPoint p) {
    // A point more than 90 degrees from the zenith lies below the horizon.
    constexpr double kHorizonDistance = 90.0;
    return showsGround(layer) &&
           separationAndAngle(layer.plot.state.zenith, p).distance > kHorizonDistance;
}

}  // namespace astrivo
