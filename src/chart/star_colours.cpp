#include "chart/star_colours.h"

#include <algorithm>
#include <cmath>

namespace astrivo {
namespace {

// The colour a star of B−V `index` shows to the eye, between the blue of
// the hottest stars and the orange-red of the coolest, with the steps that
// the eye sees: bluish up to about 0.0, white near 0.3, yellowish from 0.6.
struct ColourStop {
    float index;
    Colour colour;
};
constexpr std::array<ColourStop, 9> kStops{{
    {-0.40f, {150, 175, 255}},
    {-0.20f, {165, 188, 255}},
    {0.00f, {200, 214, 255}},
    {0.30f, {245, 245, 255}},
    {0.60f, {255, 244, 226}},
    {0.90f, {255, 226, 180}},
    {1.25f, {255, 200, 140}},
    {1.60f, {255, 172, 105}},
    {2.00f, {255, 140, 80}},
}};

constexpr Colour kWhite{255, 255, 255};

Colour naturalColour(float index) {
    if (index <= kStops.front().index) return kStops.front().colour;
    for (std::size_t k = 1; k < kStops.size(); ++k) {
        if (index <= kStops[k].index) {
            const ColourStop& a = kStops[k - 1];
            const ColourStop& b = kStops[k];
            const float t = (index - a.index) / (b.index - a.index);
            const auto mix = [t](int u, int v) {
                return static_cast<int>(std::lround(u + (v - u) * t));
            };
            return {mix(a.colour.r, b.colour.r), mix(a.colour.g, b.colour.g),
                    mix(a.colour.b, b.colour.b)};
        }
    }
    return kStops.back().colour;
}

// A natural colour as a scheme shows it.
Colour inScheme(ColourScheme scheme, Colour c) {
    switch (scheme) {
        case ColourScheme::WhiteOnBlack:
            // Halfway to white: a hint of the hue on a grey chart.
            return {(c.r + 255) / 2, (c.g + 255) / 2, (c.b + 255) / 2};
        case ColourScheme::BlackOnWhite: {
            // Only the hue, dark: white stars black, blue ones navy, red ones brown.
            const int low = std::min({c.r, c.g, c.b});
            return {(c.r - low) / 2, (c.g - low) / 2, (c.b - low) / 2};
        }
        case ColourScheme::RedOnBlack: {
            // The brightness to the eye, as red only.
            const int grey = (c.r * 3 + c.g * 6 + c.b) / 10;
            return {120 + grey * 135 / 255, 0, 0};
        }
        default:
            return c;
    }
}

StarColourTable makeTable(ColourScheme scheme) {
    StarColourTable table{};
    table[kUnknownColour] = inScheme(scheme, kWhite);
    for (int code = 1; code < 256; ++code) {
        table[static_cast<std::size_t>(code)] =
            inScheme(scheme, naturalColour(decodeColourIndex(static_cast<ColourCode>(code))));
    }
    return table;
}

}  // namespace

const StarColourTable& starColourTable(ColourScheme scheme) {
    static const std::array<StarColourTable, 4> tables{
        makeTable(ColourScheme::Normal), makeTable(ColourScheme::BlackOnWhite),
        makeTable(ColourScheme::WhiteOnBlack), makeTable(ColourScheme::RedOnBlack)};
    switch (scheme) {
        case ColourScheme::BlackOnWhite:
            return tables[1];
        case ColourScheme::WhiteOnBlack:
            return tables[2];
        case ColourScheme::RedOnBlack:
            return tables[3];
        default:
            return tables[0];
    }
}

}  // namespace astrivo
