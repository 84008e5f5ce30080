#pragma once

#include <memory>
#include <span>
#include <string>

#include "platform/dialog_host.h"

namespace astrivo {

// The modal dialog that sets the time lapse's step (days, hours, minutes)
// and interval (seconds). It keeps the values between uses; they start at
// 0, 0, 1 and 0.
class TimeLapseDialog : private DialogHandler {
  public:
    static constexpr int kDaysId = 1008;
    static constexpr int kHoursId = 1009;
    static constexpr int kMinutesId = 1010;
    static constexpr int kSecondsId = 1012;

    // Builds the dialog (hidden) with the window's name as caption.
    TimeLapseDialog(DialogHost& host, const std::string& caption);

    // Shows the values ("%3.0f") and waits for a button. On " Go " reads the
    // four entries ("%f", in order; an entry that does not parse keeps its
    // value) and returns true; on " Cancel " reads nothing and returns false.
    bool edit();
    // Returns the step's days.
    float stepDays() const { return stepDays_; }
    // Returns the step's hours.
    float stepHours() const { return stepHours_; }
    // Returns the step's minutes.
    float stepMinutes() const { return stepMinutes_; }
    // Returns the interval between steps, seconds.
    float intervalSeconds() const { return intervalSeconds_; }

    // Returns the control table of the dialog.
    static std::span<const CommandObject> controls();

  private:
    void dialogShown() override;

    float stepDays_ = 0.0f;
    float stepHours_ = 0.0f;
    float stepMinutes_ = 1.0f;
    float intervalSeconds_ = 0.0f;
    std::unique_ptr<Dialog> dialog_;
};

}  // namespace astrivo
