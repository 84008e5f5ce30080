#pragma once

#include <chrono>
#include <functional>
#include <utility>

namespace astrivo {

// The steady clock that times the window's plots; tests give one of their
// own so that no test depends on how fast the machine draws.
using PlotClock = std::function<std::chrono::steady_clock::time_point()>;

// The status text that stands for a plot left to the Plot button.
inline constexpr const char* kPressPlotText = "Press Plot to RePlot";

// Whether a change of the view is drawn at once: it is, unless the last plot
// on the screen took longer than half a second. A plot takes a few tens of
// milliseconds even with the Tycho catalogue, so the map follows every change;
// only a plot slow enough to make the window sluggish (a huge catalogue on a
// slow machine) leaves the next one to the Plot button.
class PlotPacing {
  public:
    static constexpr std::chrono::milliseconds kSlowPlot{500};

    explicit PlotPacing(PlotClock clock) : clock_(std::move(clock)) {}

    // Times `draw`, a plot for the screen, and keeps its duration.
    template <typename Draw>
    void timeScreenPlot(Draw&& draw) {
        const auto start = clock_();
        draw();
        lastScreenPlot_ = clock_() - start;
    }
    // True when the last screen plot took longer than kSlowPlot.
    bool waitsForPlot() const { return lastScreenPlot_ > kSlowPlot; }
    // How long the last screen plot took.
    std::chrono::steady_clock::duration lastScreenPlot() const { return lastScreenPlot_; }

  private:
    PlotClock clock_;
    std::chrono::steady_clock::duration lastScreenPlot_{};
};

}  // namespace astrivo
