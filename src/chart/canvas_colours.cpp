#include "chart/canvas_colours.h"

#include <array>

namespace astrivo {
namespace {

// Entries of the body table, body index 0 (Sun) to 10 (Moon).
constexpr int kBodyTableSize = 11;

constexpr Colour kBlack{0, 0, 0};
constexpr Colour kWhite{255, 255, 255};
constexpr Colour kRed{255, 0, 0};

// Normal-scheme element colours by index; indices beyond the table are black.
constexpr std::array<Colour, 12> kNormalElements{{
    {255, 255, 255},  // 0 stars, legend
    {255, 0, 0},      // 1 constellation lines and names, target
    {0, 0, 255},      // 2 equatorial grid
    {0, 0, 180},      // 3
    {0, 255, 0},      // 4 horizon, compass, body labels
    {0, 180, 0},      // 5 altitude-azimuth grid
    {255, 255, 0},    // 6 star names, highlight
    {255, 255, 255},  // 7
    {255, 0, 0},      // 8
    {255, 0, 0},      // 9
    {0, 0, 0},        // 10
    {150, 150, 150},  // 11
}};

constexpr std::array<BodyAppearance, kBodyTableSize> kBodies{{
    {"Sun", {255, 255, 150}, -3, 10},
    {"Mercury", {200, 0, 0}, 2, 0},
    {"Venus", {0, 0, 250}, 1, 0},
    {nullptr, {0, 0, 0}, 0, 0},  // the Earth
    {"Mars", {250, 50, 50}, 1, 0},
    {"Jupiter", {255, 150, 0}, 1, 0},
    {"Saturn", {255, 200, 0}, 1, 0},
    {"Uranus", {0, 220, 50}, 2, 0},
    {"Neptune", {50, 220, 0}, 2, 0},
    {"Pluto", {150, 150, 255}, 3, 0},
    {"Moon", {180, 180, 180}, -3, 15},
}};

// The one colour of every element and body in the single-colour schemes;
// the Normal colour for the Normal scheme and unknown ones.
Colour schemeColour(ColourScheme scheme, Colour normal) {
    switch (scheme) {
        case ColourScheme::WhiteOnBlack:
            return kWhite;
        case ColourScheme::RedOnBlack:
            return kRed;
        case ColourScheme::BlackOnWhite:
            return kBlack;
        default:
            return normal;
    }
}

}  // namespace

Colour schemeBackground(ColourScheme scheme) {
    return scheme == ColourScheme::BlackOnWhite ? kWhite : kBlack;
}

Colour elementColour(ColourScheme scheme, Element element) {
    const int index = static_cast<int>(element);
    const bool known = index >= 0 && index < static_cast<int>(kNormalElements.size());
    return schemeColour(scheme, known ? kNormalElements[index] : kBlack);
}

Colour bodyColour(ColourScheme scheme, Colour normal) {
    return schemeColour(scheme, normal);
}

const BodyAppearance* bodyAppearance(int body) {
    if (body < 0 || body >= kBodyTableSize || kBodies[body].label == nullptr) return nullptr;
    return &kBodies[body];
}

}  // namespace astrivo
