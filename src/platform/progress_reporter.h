#pragma once

namespace astrivo {

// What a long operation (catalogue load or build) needs of a progress
// display: report a percentage, and learn whether the user cancelled.
class ProgressReporter {
  public:
    virtual ~ProgressReporter() = default;
    // Shows the progress; the value is not clamped and may pass 100.
    virtual void setProgress(int percent) = 0;
    // 1 while the operation may go on, 0 once the user cancelled.
    virtual int isRunning() = 0;
};

}  // namespace astrivo
