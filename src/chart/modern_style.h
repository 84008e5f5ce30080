#pragma once

#include "chart/canvas_colours.h"
#include "core/sky_state.h"
#include "platform/colour.h"

namespace astrivo {

// The colours of the Modern chart style in one colour scheme: a calm
// background, thin subdued lines that leave the stars in front, a dark
// ground, and labels that read well on sky and ground alike: each label
// colour keeps a contrast of kLabelContrast (label_contrast.h) with both.
struct ModernColours {
    Colour background;
    Colour equatorialGrid;
    Colour altAzGrid;
    Colour constellation;      // constellation lines and target circles
    Colour constellationName;  // constellation names
    Colour horizon;            // the horizon line
    Colour ground;             // the area below the horizon
    Colour compass;            // compass points, on the ground
    Colour azimuth;            // the azimuths, on the ground
    Colour legend;             // the magnitude legend
    Colour starName;           // star names and the identified star
};

// A line of the Modern style: its colour and pen width in pixels.
struct ModernLine {
    Colour colour;
    double width;
};

// The Modern colours of a scheme; unknown schemes count as Normal.
const ModernColours& modernColours(ColourScheme scheme);
// The Modern colour and pen width of a map element in a scheme.
ModernLine modernLine(ColourScheme scheme, Element element);
// Radius in pixels of the disc of a star of magnitude `mag` drawn with
// `style`: it grows smoothly with brightness from 0.55 pixel (a faint star
// covers its pixel) for stars at and beyond the faint end of the style
// (the level of its single-point stars), up to a largest disc of 6 pixels.
// Dots draw every star at the smallest disc; ticks count as disc level 2.
float modernStarRadius(float mag, StarStyle style);

}  // namespace astrivo
