#pragma once

namespace astrivo {

// A repeating timer whose every expiry delivers the time-lapse tick command
// (cmd::TimeLapseTick) to the window's command sink, on the GUI thread.
class Timer {
  public:
    virtual ~Timer() = default;
    // Starts the timer with a period in milliseconds, stopping it first if it
    // runs; a negative period leaves it stopped.
    virtual void start(int periodMs) = 0;
    // Stops the timer; does nothing when it is not running.
    virtual void stop() = 0;
    // Returns true while the timer is armed.
    virtual bool isRunning() const = 0;
};

}  // namespace astrivo
