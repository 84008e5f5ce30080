#pragma once

#include <string_view>

namespace astrivo {

// Where a plot lands: the window (through the off-screen buffer) or a page.
enum class PlotTarget { Screen, Printer, Image };

// What the plot needs of the window while it draws: a place for its progress
// reports and event processing during long work. The plot's outcome comes
// back as its result, not through here.
class PlotHost {
  public:
    virtual ~PlotHost() = default;
    // A layer begins ("Plotting", "Plotting RA Grid", …): a status-bar text.
    virtual void reportStage(std::string_view text) = 0;
    // Stars drawn so far, "Plotting Stars:drawn/reached/total": a text for
    // the info box and then the status bar.
    virtual void reportStarProgress(std::string_view text) = 0;
    // Dispatches waiting events (a command chosen meanwhile runs now).
    virtual void processPendingEvents() = 0;
};

}  // namespace astrivo
