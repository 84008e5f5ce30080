/*
 * Drives the time lapse through the sky state. start reads the dialog and arms the timer, and each
 * timer expiry calls tick, which steps the time, redraws and re-arms. stop clears the running flag
 * that tick checks. The running flag, period and step are stored in the state, and the timer is
 * shared between these calls.
 */
#include "controller/time_lapse.h"

#include <string>
#include <string_view>
#include <utility>

#include "controller/time_control.h"
#include "core/command_ids.h"

namespace astrivo {

TimeLapse::TimeLapse(SkyState& state, const Novas& novas, CommandWindow& window,
                     DialogHost& dialogs, const std::string& caption, Redraw redraw)
    : state_(state),
      novas_(novas),
      window_(window),
      redraw_(std::move(redraw)),
      timer_(window.createTimer()),
      dialog_(dialogs, caption, [&window](std::string_view form) {
          window.setText(cmd::StatusField, std::string(form));
      }) {
    state_.timeLapseRunning = 0;
    state_.timeLapsePeriodMs = 2000;
    state_.timeLapseStepDays = 1.0;
    timer_->stop();
}

TimeLapse::~TimeLapse() {
    timer_->stop();
}

void TimeLapse::start() {
    if (!dialog_.edit()) {
        timer_->stop();
        state_.timeLapseRunning = 0;
        return;
    }
    timer_->stop();
    state_.timeLapseRunning = 1;
    // An interval of 5.7 s truncates to 5 whole seconds, which gives a period of 5 × 1000 + 200 =
    // 5200 ms.
    state_.timeLapsePeriodMs = timeLapsePeriodMs(dialog_.intervalSeconds());
    state_.timeLapseStepDays =
        timeLapseStepDays(dialog_.stepDays(), dialog_.stepHours(), dialog_.stepMinutes());
    timer_->start(state_.timeLapsePeriodMs);
}

void TimeLapse::tick() {
    timer_->stop();
    window_.processPendingEvents();
    if (state_.timeLapseRunning == 1) {
        stepTime(state_, novas_, state_.timeLapseStepDays);
        redraw_.writeToolbar();
        window_.processPendingEvents();
        redraw_.replot();
        window_.processPendingEvents();
        // The flag is checked again because a stop handled among the events above must keep the
        // timer disarmed.
        if (state_.timeLapseRunning == 1) timer_->start(state_.timeLapsePeriodMs);
    }
    window_.processPendingEvents();
}

void TimeLapse::stop() {
    timer_->stop();
    state_.timeLapseRunning = 0;
}

}  // namespace astrivo
