#pragma once

#include "catalog/catalog_set.h"
#include "core/sky_state.h"
#include "view/body_table.h"
#include "view/plot_host.h"
#include "view/plot_result.h"
#include "view/sky_canvas.h"
#include "view/star_layer.h"

namespace astrivo {

// Everything one plot reads and draws on; all owned by the sky window. The
// body table, the canvas and the star layer are the plot's to write.
struct PlotContext {
    const SkyState& state;
    const CatalogSet& catalog;
    BodyTable& bodies;
    SkyCanvas& canvas;
    StarLayer& stars;
    PlotHost& host;
};

// Readies the sky state for a plot: keeps the azimuth off zero, centres a
// locked body, brings the horizon frame of GeoView up to date and chooses
// the star size when it is automatic.
void prepareView(SkyState& state, const StarStore& store, BodyTable& bodies);

// Draws the prepared sky state on the canvas for the target, layer by layer,
// reporting each layer and the star progress to the host, and returns where
// the stars and bodies landed with the texts that sum the plot up.
PlotResult plotSky(const PlotContext& plot, PlotTarget target);

// Computes the body table for the sky state's instant, frame, standpoint
// and zenith, as the map draws the bodies.
void computeBodies(const SkyState& state, BodyTable& bodies);

// Computes the body table for the listing (Planet Info, the chart maker's
// listing): in the equinox frame the state names whatever the view, so that
// every body, the Moon included, stands in the frame the listing's heading
// gives. With precise positions a GeoView map is of date whatever the
// equinox, so this table may differ from the map's.
void computeListedBodies(const SkyState& state, BodyTable& bodies);

// Centres the view on a body of the last computed body table: right
// ascension and declination in SkyView, altitude and azimuth in GeoView.
void centreOnBody(SkyState& state, const BodyTable& bodies, int body);

// Star disc level for the number of stars in the store, the view angle and
// the magnitude limit: larger discs for deep, narrow views of big catalogues.
StarStyle chooseStarLevel(int starCount, float viewAngle, float magLimit);

}  // namespace astrivo
