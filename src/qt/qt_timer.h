#pragma once

#include <QTimer>
#include <functional>

#include "platform/timer.h"

namespace astrivo {

// A repeating QTimer on the GUI thread; each expiry calls the tick function
// (which delivers the time-lapse tick command to the window).
class QtTimer : public Timer {
  public:
    explicit QtTimer(std::function<void()> onTick);

    void start(int periodMs) override;
    void stop() override { timer_.stop(); }
    bool isRunning() const override { return timer_.isActive(); }

  private:
    QTimer timer_;
};

}  // namespace astrivo
