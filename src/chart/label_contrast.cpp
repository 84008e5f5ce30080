/*
 * Computes WCAG luminance and contrast, and finds a label colour by mixing the ink a step at a
 * time toward white or black until it reads on both the Modern background and ground.
 */
#include "chart/label_contrast.h"

#include <algorithm>
#include <cmath>

#include "chart/modern_style.h"

namespace astrivo {
namespace {

// Steps of the share of white or black tried, from none to all of it.
constexpr int kMixSteps = 64;

double linearIntensity(int value) {
    const double v = std::clamp(value, 0, 255) / 255.0;
    // Values up to 0.04045 are linear; higher ones follow the 2.4 power curve. Inputs are clamped
    // to 0..255 first.
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

int mixed(int from, int to, int step) {
    // Moves step/64 of the way from `from` to `to`, rounding half away from zero: 100 toward 255
    // at step 32 gives 100 + lround(77.5) = 178.
    return from + static_cast<int>(std::lround(static_cast<double>(to - from) * step / kMixSteps));
}

bool readsOn(Colour ink, const ModernColours& look) {
    return contrastRatio(ink, look.background) >= kLabelContrast &&
           contrastRatio(ink, look.ground) >= kLabelContrast;
}

}  // namespace

double relativeLuminance(Colour colour) {
    return 0.2126 * linearIntensity(colour.r) + 0.7152 * linearIntensity(colour.g) +
           0.0722 * linearIntensity(colour.b);
}

double contrastRatio(Colour a, Colour b) {
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Colour readableLabelColour(Colour ink, ColourScheme scheme) {
    const ModernColours& look = modernColours(scheme);
    const int target = relativeLuminance(look.background) < 0.5 ? 255 : 0;
    for (int step = 0; step < kMixSteps; ++step) {
        const Colour candidate{mixed(ink.r, target, step), mixed(ink.g, target, step),
                               mixed(ink.b, target, step)};
        if (readsOn(candidate, look)) return candidate;
    }
    // Only steps 0 to 63 are tried; if all fail, plain white or black is returned without a
    // contrast check.
    return {target, target, target};
}

}  // namespace astrivo
