#pragma once

#include <span>

#include "chart/plot_layer.h"
#include "core/sky_state.h"

namespace astrivo {

// The layers a chart style draws, in the order it draws them.
std::span<const Layer> layersOf(ChartStyle style);

}  // namespace astrivo
