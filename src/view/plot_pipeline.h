#pragma once

#include "catalog/catalog_set.h"
#include "catalog/plotted_objects.h"
#include "core/sky_state.h"
#include "view/astro_engine.h"
#include "view/plot_host.h"
#include "view/sky_canvas.h"

namespace astrivo {

// Everything one plot reads and writes; all owned by the sky window.
struct PlotContext {
    SkyState& state;
    const CatalogSet& catalog;
    PlottedObjectList& plotted;
    AstroEngine& engine;
    SkyCanvas& canvas;
    PlotHost& host;
};

// Draws the sky state on the canvas for the target, layer by layer, records
// the drawn stars and bodies in the plotted-object list and reports
// the result in the status bar and the info box.
void plotSky(PlotContext& plot, PlotTarget target);

// Plots for the screen.
void replot(PlotContext& plot);

// Plots for the screen unless a catalogue other than the Bright Star one is
// loaded with a magnitude limit above 6; then only asks for the Plot button.
void autoReplot(PlotContext& plot);

// Centres the view on a body of the last computed body table: right
// ascension and declination in SkyView, altitude and azimuth in GeoView.
void centreOnBody(SkyState& state, const AstroEngine& engine, int body);

// Star disc level for the number of stars in the store, the view angle and
// the magnitude limit: larger discs for deep, narrow views of big catalogues.
int chooseStarLevel(int starCount, float viewAngle, float magLimit);

}  // namespace astrivo
