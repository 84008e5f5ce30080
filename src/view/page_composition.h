#pragma once

#include <string>

#include "core/sky_state.h"
#include "platform/drawing_surface.h"

namespace astrivo {

// The colour scheme of every printed map: black on white.
inline constexpr ColourScheme kPageColourScheme = ColourScheme::BlackOnWhite;

// Where the map lies on the page, in printer units (a third of a
// millimetre): its left edge, its top edge, its width and its height.
struct PageLayout {
    int left = 0;
    int top = 0;
    int mapWidth = 0;
    int mapHeight = 0;
};

// Lays the map of a width × height pixel canvas out on the page, centred
// across it below the top margin, and readies the page for the plot: the
// origin at the map's top-left corner, drawing clipped to the map and its
// frame. The plot then draws the map at mapWidth × mapHeight.
PageLayout beginPage(DrawingSurface& page, int canvasWidth, int canvasHeight);

// Finishes the page after the plot: paints white outside the map, frames the
// map in black and writes the caption under it, no wider than the map.
void finishPage(DrawingSurface& page, const PageLayout& layout, const std::string& caption);

// Height in pixels of the band under the map of an exported image that
// holds the caption.
inline constexpr int kImageCaptionHeight = 20;

// Finishes an exported image after the plot of its mapWidth x mapHeight map
// at the top: the band of kImageCaptionHeight pixels below the map in the
// scheme's background, and the caption in it in the colour of the stars and
// the legend, no wider than the map.
void finishImage(DrawingSurface& image, int mapWidth, int mapHeight, ColourScheme scheme,
                 const std::string& caption);

// The caption under the map: the view centre the plot used, in GeoView also
// its altitude and azimuth, and the view angle.
std::string pageCaption(const SkyState& state);

}  // namespace astrivo
