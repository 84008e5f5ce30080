#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "chart/plot_context.h"
#include "chart/plot_result.h"
#include "core/sky_point.h"

namespace astrivo {

struct LayerContext;

// One layer of the plot (a grid, the stars, the names, …): draws what the
// view asks of it on the plot's canvas, and nothing when the view leaves it
// out. The chart style chooses the layers and their order (chart_styles.h).
using Layer = void (*)(const LayerContext&);

// What a layer draws with: the plot's context, the list of layers the plot
// draws (a layer asks it what the others draw), the result the layers fill
// in, and the stages reported so far in this plot.
struct LayerContext {
    const PlotContext& plot;
    std::span<const Layer> layers;
    PlotResult& result;
    std::vector<std::string_view>& reportedStages;
};

// Reports a stage of the plot ("Plotting RA Grid", …) to the host and lets
// it process waiting events, once a plot: the layers that share a stage
// report it at the first of them that draws.
void beginStage(const LayerContext& layer, std::string_view stage);

// Whether the plot draws `other` among its layers.
bool drawsLayer(const LayerContext& layer, Layer other);

// Whether a ground covers the part of the view below the horizon: a GeoView
// that shows the ground, drawn by a style whose list has the ground layer.
bool showsGround(const LayerContext& layer);

// Whether a point of the map lies under the ground, where no label is written.
bool underGround(const LayerContext& layer, SkyPoint p);

// Draws the sky lines that `draw` makes as one batch: in the Modern style
// joined into polylines and stroked together, in Classic one by one as
// they come.
template <typename Draw>
void drawLineBatch(SkyCanvas& canvas, Draw&& draw) {
    canvas.beginLineBatch();
    draw();
    canvas.endLineBatch();
}

}  // namespace astrivo
