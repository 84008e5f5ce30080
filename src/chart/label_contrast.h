#pragma once

#include "core/sky_state.h"
#include "platform/colour.h"

namespace astrivo {

// The least contrast ratio a label of the Modern style keeps with the sky
// and the ground behind it: the 4.5:1 that the W3C's accessibility
// guidelines (WCAG 2) ask of ordinary text.
constexpr double kLabelContrast = 4.5;

// Relative luminance of a colour, 0 (black) to 1 (white): the sRGB
// intensities made linear and weighted 0.2126, 0.7152, 0.0722 (WCAG 2).
double relativeLuminance(Colour colour);
// Contrast ratio of two colours, 1 (the same) to 21 (black and white):
// (L1 + 0.05) / (L2 + 0.05) with L1 the lighter one's luminance.
double contrastRatio(Colour a, Colour b);
// The colour in which the Modern style writes a label meant to be in `ink`:
// `ink` itself when it reaches kLabelContrast against both the scheme's
// Modern background and ground, else `ink` mixed with the least share of
// white (on a dark sky) or black (on a light one) that does. Mixing with
// white or black keeps the hue.
Colour readableLabelColour(Colour ink, ColourScheme scheme);

}  // namespace astrivo
