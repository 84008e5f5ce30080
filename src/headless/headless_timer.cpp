/*
 * A timer that fires only when tick() is called, then sending TimeLapseTick to its sink.
 */
#include "headless/headless_timer.h"

#include "core/command_ids.h"

namespace astrivo {

void HeadlessTimer::start(int periodMs) {
    stop();
    periodMs_ = periodMs;
    // A negative period is kept but leaves the timer stopped and uncounted.
    if (periodMs < 0) return;
    running_ = true;
    ++startCount_;
}

void HeadlessTimer::stop() {
    running_ = false;
}

bool HeadlessTimer::tick() {
    if (!running_) return false;
    sink_.handleCommand(cmd::TimeLapseTick, 0, TimerCommand);
    return true;
}

}  // namespace astrivo
