#pragma once

#include <string_view>

#include "chart/plot_host.h"

namespace astrivo::testing {

// A plot host that shows no stage and pumps no events, for plots in tests,
// fuzz programs and benchmarks.
class QuietHost : public PlotHost {
  public:
    void reportStage(std::string_view) override {}
    void reportStarProgress(std::string_view) override {}
    void processPendingEvents() override {}
};

}  // namespace astrivo::testing
