#pragma once

#include "platform/command_sink.h"
#include "platform/timer.h"

namespace astrivo {

// A timer for tests: it never fires by itself; tick() stands for one expiry.
class HeadlessTimer : public Timer {
  public:
    // Delivers its ticks to `sink`, which must outlive it.
    explicit HeadlessTimer(CommandSink& sink) : sink_(sink) {}

    void start(int periodMs) override;
    void stop() override;
    bool isRunning() const override { return running_; }

    // One expiry: delivers cmd::TimeLapseTick if the timer runs. Returns
    // true when it delivered.
    bool tick();
    // Returns the period of the last start, in milliseconds.
    int periodMs() const { return periodMs_; }
    // Returns how often start() armed the timer.
    int startCount() const { return startCount_; }

  private:
    CommandSink& sink_;
    bool running_ = false;
    int periodMs_ = 0;
    int startCount_ = 0;
};

}  // namespace astrivo
