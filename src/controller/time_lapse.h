#pragma once

#include <functional>
#include <memory>
#include <string>

#include "astrometry/novas.h"
#include "core/sky_state.h"
#include "platform/command_window.h"
#include "platform/dialog_host.h"
#include "platform/timer.h"
#include "ui/time_lapse_dialog.h"

namespace astrivo {

// The time lapse: a timer that moves the sky's time on by a chosen step and
// replots at a chosen interval, and the dialog that chooses both. Its running
// flag, interval and step live in the sky state.
class TimeLapse {
  public:
    // What a step asks of the window: show the new time, then replot.
    struct Redraw {
        std::function<void()> writeToolbar;
        std::function<void()> replot;
    };

    // Stopped, with an interval of 2000 ms and a step of one day; the dialog
    // carries the window's name as caption. All references outlive it.
    TimeLapse(SkyState& state, const Novas& novas, CommandWindow& window, DialogHost& dialogs,
              const std::string& caption, Redraw redraw);
    ~TimeLapse();
    TimeLapse(const TimeLapse&) = delete;
    TimeLapse& operator=(const TimeLapse&) = delete;

    // Shows the dialog; on " Go " runs with its step and interval, on
    // " Cancel " stops.
    void start();
    // One step (the timer's command). The timer is stopped first and armed
    // again only after the plot, so steps never overlap; events are processed
    // on the way so that "Stop Time Lapse" is seen even during a step.
    void tick();
    // Stops the timer and marks the time lapse stopped.
    void stop();
    // The step and interval the dialog holds (and shows when it opens next).
    const TimeLapseStep& step() const { return dialog_.step(); }
    // Holds the step and interval in the dialog, as if typed there.
    void setStep(const TimeLapseStep& step) { dialog_.setStep(step); }

  private:
    SkyState& state_;
    const Novas& novas_;
    CommandWindow& window_;
    Redraw redraw_;
    std::unique_ptr<Timer> timer_;
    TimeLapseDialog dialog_;
};

}  // namespace astrivo
