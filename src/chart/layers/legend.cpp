#include <cmath>

#include "chart/layers/layers.h"

namespace astrivo::layers {
namespace {

// The faintest magnitude of the legend: the limit truncated. A limit from a
// hostile settings file may lie beyond any int; the legend stops at the
// canvas edge long before this bound.
int legendFaintest(float magLimit) {
    constexpr float kBound = 1.0e6f;
    if (std::isnan(magLimit)) return 0;
    return static_cast<int>(std::fmax(-kBound, std::fmin(kBound, magLimit)));
}

}  // namespace

// On a box cleared of what was drawn before, so that no star, line or name
// lies in it.
void legend(const LayerContext& layer) {
    const SkyState& s = layer.plot.state;
    if (s.showLegend != 1) return;
    SkyCanvas& canvas = layer.plot.canvas;
    const int faintest = legendFaintest(s.magLimit);
    canvas.clearBox(canvas.legendBox(faintest));
    canvas.drawLegend(s.starStyle, faintest);
}

}  // namespace astrivo::layers
