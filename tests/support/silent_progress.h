#pragma once

#include "platform/progress_reporter.h"

namespace astrivo::testing {

// A progress reporter that never cancels, for loads in tests.
class SilentProgress : public ProgressReporter {
  public:
    void setProgress(int) override {}
    int isRunning() override { return 1; }
};

}  // namespace astrivo::testing
