#pragma once

#include "catalog/catalog_set.h"
#include "chart/plot_host.h"
#include "chart/plot_result.h"
#include "chart/sky_canvas.h"
#include "chart/star_layer.h"
#include "core/sky_state.h"
#include "sky/sky_scene.h"

namespace astrivo {

class BodyTable;

// Everything one plot reads and draws on; all owned by the sky window. The
// canvas and the star layer are the plot's to write.
struct PlotContext {
    const SkyState& state;
    const CatalogSet& catalog;
    const SkyScene& scene;
    SkyCanvas& canvas;
    StarLayer& stars;
    PlotHost& host;
};

// Readies the sky state for a plot and computes its scene: keeps the
// azimuth off zero, brings the horizon frame of GeoView up to date, centres
// a locked body and chooses the star size when it is automatic. The body
// table is left filled for the scene's instant.
SkyScene prepareView(SkyState& state, const StarStore& store, BodyTable& bodies);

// Draws the prepared sky state on the canvas for the target, layer by layer,
// reporting each layer and the star progress to the host, and returns where
// the stars and bodies landed with the texts that sum the plot up.
PlotResult plotSky(const PlotContext& plot, PlotTarget target);

// Star disc level for the number of stars in the store, the view angle and
// the magnitude limit: larger discs for deep, narrow views of big catalogues.
StarStyle chooseStarLevel(int starCount, float viewAngle, float magLimit);

}  // namespace astrivo
