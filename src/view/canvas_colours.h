#pragma once

#include "platform/colour.h"

namespace astrivo {

// Values of SkyState::colourScheme.
inline constexpr int kSchemeNormal = 0;
inline constexpr int kSchemeWhiteOnBlack = 1;
inline constexpr int kSchemeRedOnBlack = 2;
inline constexpr int kSchemeBlackOnWhite = 3;

// Element colour indices of the sky map's layers.
inline constexpr int kStarElement = 0;           // stars and the legend
inline constexpr int kConstellationElement = 1;  // constellation lines and names, target circles
inline constexpr int kEquatorialGridElement = 2;
inline constexpr int kHorizonElement = 4;  // horizon, compass and body labels
inline constexpr int kAltAzGridElement = 5;
inline constexpr int kHighlightElement = 6;  // star names and the identified star

// How a body of the Sun, Moon and planets table appears on the map.
struct BodyAppearance {
    const char* label;    // text of its label; null for the Earth, which is never drawn
    Colour colour;        // colour in the Normal scheme
    int symbolValue;      // value given to the disc symbol
    int realDiscMinimum;  // smallest width in pixels drawn as a true disc; 0 never
};

// Background colour of a scheme: white for Black on White, else black.
Colour schemeBackground(int scheme);
// Colour of map element `index` in the scheme; unknown schemes count as Normal.
Colour elementColour(int scheme, int index);
// Colour in which the scheme draws a body whose Normal colour is `normal`.
Colour bodyColour(int scheme, Colour normal);
// Appearance of body index 0 to 10; null for the Earth (3) and out-of-range indices.
const BodyAppearance* bodyAppearance(int body);

}  // namespace astrivo
