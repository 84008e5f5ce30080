#pragma once

#include "core/sky_state.h"
#include "platform/colour.h"

namespace astrivo {

// The elements of the sky map, each with its colour, by their index in the
// colour table (0 to 11; the other indices of the table have no element).
// Current is no element: a symbol drawn in it keeps the surface's colour.
enum class Element : int {
    Current = -1,
    Star = 0,           // stars and the legend
    Constellation = 1,  // constellation lines and names, target circles
    EquatorialGrid = 2,
    Horizon = 4,  // horizon, compass and body labels
    AltAzGrid = 5,
    Highlight = 6,  // star names and the identified star
};

// How a body of the Sun, Moon and planets table appears on the map.
struct BodyAppearance {
    const char* label;    // text of its label; null for the Earth, which is never drawn
    Colour colour;        // colour in the Normal scheme
    int symbolValue;      // value given to the disc symbol
    int realDiscMinimum;  // smallest width in pixels drawn as a true disc; 0 never
};

// Background colour of a scheme: white for Black on White, else black.
Colour schemeBackground(ColourScheme scheme);
// Colour of map element `element` in the scheme; unknown schemes count as
// Normal, indices beyond the table are black.
Colour elementColour(ColourScheme scheme, Element element);
// Colour in which the scheme draws a body whose Normal colour is `normal`.
Colour bodyColour(ColourScheme scheme, Colour normal);
// Appearance of body index 0 to 10; null for the Earth (3) and out-of-range indices.
const BodyAppearance* bodyAppearance(int body);

}  // namespace astrivo
