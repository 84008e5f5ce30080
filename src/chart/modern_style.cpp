#include "chart/modern_style.h"

#include <array>
#include <cmath>

namespace astrivo {
namespace {

constexpr std::array<ModernColours, 4> kColours{{
    // Normal: deep blue-black sky, blue-grey lines, dark olive ground.
    {{4, 7, 18},
     {28, 44, 80},
     {26, 58, 48},
     {54, 78, 124},
     {112, 132, 182},
     {130, 170, 130},
     {20, 27, 18},
     {190, 205, 170},
     {130, 170, 130},
     {190, 195, 205},
     {225, 215, 160}},
    // White on Black: greys.
    {{0, 0, 0},
     {48, 48, 48},
     {48, 48, 48},
     {80, 80, 80},
     {140, 140, 140},
     {170, 170, 170},
     {26, 26, 26},
     {200, 200, 200},
     {170, 170, 170},
     {200, 200, 200},
     {220, 220, 220}},
    // Red on Black: reds only, dim lines and ground; the labels as bright as
    // a pure red must be to read on black and on the ground.
    {{0, 0, 0},
     {60, 0, 0},
     {60, 0, 0},
     {95, 0, 0},
     {242, 0, 0},
     {170, 0, 0},
     {24, 0, 0},
     {250, 0, 0},
     {242, 0, 0},
     {245, 0, 0},
     {255, 0, 0}},
    // Black on White: light grey lines, a grey ground, dark labels.
    {{255, 255, 255},
     {205, 205, 205},
     {205, 205, 205},
     {150, 150, 150},
     {95, 95, 95},
     {90, 90, 90},
     {222, 222, 218},
     {40, 40, 40},
     {90, 90, 90},
     {30, 30, 30},
     {60, 60, 60}},
}};

// Pen widths of the Modern lines.
constexpr double kGridWidth = 0.7;
constexpr double kConstellationWidth = 1.0;
constexpr double kHorizonWidth = 1.6;

// Star discs: the smallest radius, its growth per magnitude above the
// faint end, a slight widening of the step for the brightest, the largest.
constexpr float kSmallestRadius = 0.55f;
constexpr float kRadiusPerMagnitude = 0.42f;
constexpr float kGrowthPower = 1.15f;
constexpr float kLargestRadius = 6.0f;
// The faint end of a disc level: the magnitude above the level at which the
// Classic style draws a single point.
constexpr float kFaintEndAboveLevel = 4.5f;

}  // namespace

const ModernColours& modernColours(ColourScheme scheme) {
    const int index = static_cast<int>(scheme);
    return kColours[index >= 0 && index < static_cast<int>(kColours.size()) ? index : 0];
}

ModernLine modernLine(ColourScheme scheme, Element element) {
    const ModernColours& c = modernColours(scheme);
    switch (element) {
        case Element::Constellation:
            return {c.constellation, kConstellationWidth};
        case Element::EquatorialGrid:
            return {c.equatorialGrid, kGridWidth};
        case Element::Horizon:
            return {c.horizon, kHorizonWidth};
        case Element::AltAzGrid:
            return {c.altAzGrid, kGridWidth};
        case Element::Highlight:
            return {c.starName, kConstellationWidth};
        default:
            return {c.legend, kConstellationWidth};
    }
}

float modernStarRadius(float mag, StarStyle style) {
    if (style == StarStyle::Dots || !std::isfinite(mag)) return kSmallestRadius;
    const int level = style == StarStyle::Ticks ? static_cast<int>(StarStyle::DiscLevel2)
                                                : static_cast<int>(style);
    const float above = static_cast<float>(level) + kFaintEndAboveLevel - mag;
    if (!(above > 0.0f)) return kSmallestRadius;
    const float r = kSmallestRadius + kRadiusPerMagnitude * std::pow(above, kGrowthPower);
    return r < kLargestRadius ? r : kLargestRadius;
}

}  // namespace astrivo
