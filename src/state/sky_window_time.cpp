#include "state/sky_window.h"
#include "state/time_control.h"

namespace astrivo {

void SkyWindow::startTimeLapse() {
    if (!timeLapseDialog_->edit()) {
        timer_->stop();
        state_.timeLapseRunning = 0;
        return;
    }
    timer_->stop();
    state_.timeLapseRunning = 1;
    state_.timeLapsePeriodMs = timeLapsePeriodMs(timeLapseDialog_->intervalSeconds());
    state_.timeLapseStepDays =
        timeLapseStepDays(timeLapseDialog_->stepDays(), timeLapseDialog_->stepHours(),
                          timeLapseDialog_->stepMinutes());
    timer_->start(state_.timeLapsePeriodMs);
}

// One step of the time lapse. The timer is stopped first and armed again
// only after the plot, so steps never overlap; events are processed on the
// way so that "Stop Time Lapse" is seen even during a step.
void SkyWindow::timeLapseTick() {
    timer_->stop();
    window_.processPendingEvents();
    if (state_.timeLapseRunning == 1) {
        stepTime(state_, novas_, state_.timeLapseStepDays);
        writeToolbar();
        window_.processPendingEvents();
        replot();
        window_.processPendingEvents();
        if (state_.timeLapseRunning == 1) timer_->start(state_.timeLapsePeriodMs);
    }
    window_.processPendingEvents();
}

void SkyWindow::stopTimeLapse() {
    timer_->stop();
    state_.timeLapseRunning = 0;
}

}  // namespace astrivo
