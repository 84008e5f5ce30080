#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "platform/dialog_host.h"

namespace astrivo {

// A time-lapse step (days, hours and minutes, added up) and the interval
// between steps (seconds), as the time-lapse dialog holds them.
struct TimeLapseStep {
    float days = 0.0f;
    float hours = 0.0f;
    float minutes = 1.0f;
    float intervalSeconds = 0.0f;
    bool operator==(const TimeLapseStep&) const = default;
};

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
    float stepDays() const { return step_.days; }
    // Returns the step's hours.
    float stepHours() const { return step_.hours; }
    // Returns the step's minutes.
    float stepMinutes() const { return step_.minutes; }
    // Returns the interval between steps, seconds.
    float intervalSeconds() const { return step_.intervalSeconds; }
    // Returns the values held, shown the next time the dialog opens.
    const TimeLapseStep& step() const { return step_; }
    // Holds the values (each in the range the dialog takes), as if typed.
    void setStep(const TimeLapseStep& step) { step_ = step; }

    // Returns the control table of the dialog.
    static std::span<const CommandObject> controls();

  private:
    void dialogShown() override;

    TimeLapseStep step_;
    // The texts typed are shown again after a refusal.
    bool keepTyped_ = false;
    RefusalReport report_;
    std::unique_ptr<Dialog> dialog_;
};

}  // namespace astrivo
