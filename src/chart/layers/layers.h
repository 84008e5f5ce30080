#pragma once

#include <string_view>

#include "chart/plot_layer.h"

// The layers of the plot, one file each in this folder. Each draws only
// what the sky state asks for; chart_styles.cpp lists them in each chart
// style's order.
namespace astrivo::layers {

// The stage the horizon and the altitude-azimuth grid report together.
inline constexpr std::string_view kAltAzStage = "Plotting Alt Az Grid";

// Meridians and parallels of right ascension and declination.
void equatorialGrid(const LayerContext& layer);
// Circles of altitude and verticals of azimuth, in GeoView.
void altAzGrid(const LayerContext& layer);
// The horizon line, in GeoView, unless a ground drawn later edges it.
void horizon(const LayerContext& layer);
// The compass points and azimuths along the horizon, in GeoView.
void compass(const LayerContext& layer);
// The constellation figures.
void constellationLines(const LayerContext& layer);
// The target marker around the view centre.
void target(const LayerContext& layer);
// The stars of the catalogue, with the progress reports; fills the star
// part of the result.
void stars(const LayerContext& layer);
// The Sun, Moon and planets, with their names where no body-label layer
// writes them; fills the body part of the result.
void bodies(const LayerContext& layer);
// The ground below the horizon with the horizon along its edge, in GeoView.
void ground(const LayerContext& layer);
// The names of the Sun, Moon and planets, placed beside their discs.
void bodyLabels(const LayerContext& layer);
// The constellation names, then the star names.
void names(const LayerContext& layer);
// The magnitude legend on a box cleared of what lies under it.
void legend(const LayerContext& layer);

}  // namespace astrivo::layers
