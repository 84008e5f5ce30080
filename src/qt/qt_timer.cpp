/*
 * Wraps a repeating precise QTimer whose timeouts call the tick function.
 */
#include "qt/qt_timer.h"

#include <utility>

namespace astrivo {

QtTimer::QtTimer(std::function<void()> onTick) {
    timer_.setSingleShot(false);
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, &timer_, std::move(onTick));
}

void QtTimer::start(int periodMs) {
    timer_.stop();
    // Stopping first makes every start a restart; a negative period only stops the timer.
    if (periodMs < 0) return;
    timer_.start(periodMs);
}

}  // namespace astrivo
