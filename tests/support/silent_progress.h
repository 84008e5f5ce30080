#pragma once

#include "platform/progress_reporter.h"

namespace astrivo::testing {

// A progress reporter that shows nothing and never cancels, for loads in
// tests, fuzz programs and benchmarks.
class SilentProgress : public ProgressReporter {
  public:
    void setProgress(int) override {}
    int isRunning() override { return 1; }
};

}  // namespace astrivo::testing
