#pragma once

#include <string_view>

namespace astrivo {

// Where a plot lands: the window (through the off-screen buffer) or a page.
enum class PlotTarget { Screen, Printer };

// What the plot needs of the window around the canvas: the status field, the
// info box, event processing during long work, and the toolbar.
class PlotHost {
  public:
    virtual ~PlotHost() = default;
    // Replaces the text of the status-bar field.
    virtual void showStatus(std::string_view text) = 0;
    // Replaces the info box's text, whether the box is shown or not.
    virtual void setInfoText(std::string_view text) = 0;
    // Dispatches waiting events (a command chosen meanwhile runs now).
    virtual void processPendingEvents() = 0;
    // Shows the sky state's values in the visible command pane.
    virtual void writeToolbar() = 0;
};

}  // namespace astrivo
