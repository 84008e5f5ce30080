#pragma once

#include <span>

#include "catalog/star_store.h"
#include "chart/plot_context.h"
#include "chart/plot_host.h"
#include "chart/plot_layer.h"
#include "chart/plot_result.h"
#include "core/sky_state.h"
#include "sky/sky_scene.h"

namespace astrivo {

class BodyTable;

// Readies the sky state for a plot and computes its scene: keeps the
// azimuth off zero, brings the horizon frame of GeoView up to date, centres
// a locked body and chooses the star size when it is automatic. The body
// table is left filled for the scene's instant.
SkyScene prepareView(SkyState& state, const StarStore& store, BodyTable& bodies);

// Draws the prepared sky state on the canvas for the target with the layers
// of its chart style, reporting each stage and the star progress to the
// host, and returns where the stars and bodies landed with the texts that
// sum the plot up.
PlotResult plotSky(const PlotContext& plot, PlotTarget target);
// The same plot drawn with the given layers, in their order.
PlotResult plotSky(const PlotContext& plot, PlotTarget target, std::span<const Layer> layers);

// Star disc level for the number of stars in the store, the view angle and
// the magnitude limit: larger discs for deep, narrow views of big catalogues.
StarStyle chooseStarLevel(int starCount, float viewAngle, float magLimit);

}  // namespace astrivo
