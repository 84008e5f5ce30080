#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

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

    // Hears the accepted form of an entry whose text was refused.
    using RefusalReport = std::function<void(std::string_view form)>;

    // Builds the dialog (hidden) with the window's name as caption.
    TimeLapseDialog(DialogHost& host, const std::string& caption, RefusalReport report = {});

    // Shows the values ("%3.0f") and waits for a button. On " Go " reads the
    // four entries (a decimal comma reads as the point): days, hours and
    // minutes from -100000 to 100000 and an interval of at most 3600 seconds
    // are taken together and true is returned. When any entry reads as no
    // such number, nothing is taken: each such entry is marked, the heading
    // and the report give the first one's form, and the dialog is shown
    // again with the typed texts. On " Cancel " returns false.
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
    // The texts typed are shown again after a refusal.
    bool keepTyped_ = false;
    RefusalReport report_;
    std::unique_ptr<Dialog> dialog_;
};

}  // namespace astrivo
