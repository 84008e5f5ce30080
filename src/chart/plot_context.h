#pragma once

#include "catalog/catalog_set.h"
#include "chart/plot_host.h"
#include "chart/sky_canvas.h"
#include "chart/star_layer.h"
#include "core/sky_state.h"
#include "sky/sky_scene.h"

namespace astrivo {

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

}  // namespace astrivo
