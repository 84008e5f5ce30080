#include "chart/chart_styles.h"

#include "chart/layers/layers.h"

namespace astrivo {
namespace {

// One layer a line, so that adding one is adding a line.
// clang-format off

// Classic: the lines first, the horizon with its compass beside it, the
// stars and bodies (each named as it is drawn), the names over them, and
// the legend last over whatever reached its corner.
constexpr Layer kClassic[] = {
    layers::equatorialGrid,
    layers::horizon,
    layers::compass,
    layers::altAzGrid,
    layers::constellationLines,
    layers::target,
    layers::stars,
    layers::bodies,
    layers::names,
    layers::legend,
};

// Modern: thin lines under the stars and bodies, then the ground over what
// lies below the horizon, and every text last, each placed clear of those
// written before it: the legend, the compass on the ground, the body
// labels, the names.
constexpr Layer kModern[] = {
    layers::equatorialGrid,
    layers::altAzGrid,
    layers::horizon,
    layers::constellationLines,
    layers::stars,
    layers::bodies,
    layers::ground,
    layers::target,
    layers::legend,
    layers::compass,
    layers::bodyLabels,
    layers::names,
};

// clang-format on

}  // namespace

std::span<const Layer> layersOf(ChartStyle style) {
    switch (style) {
        case ChartStyle::Modern:
            return kModern;
        case ChartStyle::Classic:
            break;
    }
    return kClassic;
}

}  // namespace astrivo
