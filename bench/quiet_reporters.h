#pragma once

#include <string_view>

#include "chart/plot_host.h"
#include "platform/progress_reporter.h"

namespace astrivo::bench {

// A progress reporter that shows nothing and never cancels.
class QuietProgress : public ProgressReporter {
  public:
    void setProgress(int) override {}
    int isRunning() override { return 1; }
};

// A plot host that shows no stage and pumps no events.
class QuietHost : public PlotHost {
  public:
    void reportStage(std::string_view) override {}
    void reportStarProgress(std::string_view) override {}
    void processPendingEvents() override {}
};

}  // namespace astrivo::bench
