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

// The caption of a printed or exported map, one line each: the view (its
// centre and angle, pageCaption) and the instant and place of the sky shown.
struct PageCaption {
    std::string view;
    std::string timeAndPlace;
};

// Lays the map of a width × height pixel canvas out on the page as large as
// the printable area allows with the canvas's aspect kept, within a margin,
// above the two caption lines and centred across the page; then readies the
// page for the plot: the origin at the map's top-left corner, drawing
// clipped to the map and its frame. The plot then draws the map at
// mapWidth × mapHeight. A canvas without width or height takes the whole
// area.
PageLayout beginPage(DrawingSurface& page, int canvasWidth, int canvasHeight);

// Finishes the page after the plot: paints white outside the map, frames the
// map in black and writes the caption's lines under it, no wider than the map.
void finishPage(DrawingSurface& page, const PageLayout& layout, const PageCaption& caption);

// Whether an exported image holds the caption in a band at its foot, below
// the map, or is the map alone.
enum class ImageCaption { InBand, None };

// Height in pixels of the band at the foot of an exported image that holds
// the caption's two lines.
inline constexpr int kImageCaptionHeight = 36;

// Finishes an exported image after the plot of its mapWidth x mapHeight map
// at the top: the band of kImageCaptionHeight pixels below the map in the
// scheme's background, and the caption's lines in it in the colour of the
// stars and the legend, no wider than the map.
void finishImage(DrawingSurface& image, int mapWidth, int mapHeight, ColourScheme scheme,
                 const PageCaption& caption);

// The caption's first line: the view centre the plot used, in GeoView also
// its altitude and azimuth, and the view angle.
std::string pageCaption(const SkyState& state);

// The place in the caption's second line: latitude and longitude in degrees
// with their hemispheres, "Lat 42.33 N  Long 83.05 W" (a longitude beyond
// 180° east is given west).
std::string placeCaption(float latitude, float longitude);

}  // namespace astrivo
