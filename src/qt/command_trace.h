#pragma once

#include <QWidget>

#include "chart/sky_canvas.h"
#include "controller/plot_pacing.h"
#include "platform/command_sink.h"
#include "platform/command_window.h"

namespace astrivo {

// Reports on standard error what a test of the running program cannot read
// from outside it: after the first plot and after every command of the
// window, one line with the command id (0 for the first plot), the size of
// the canvas the sky is plotted at, the size of the pane and its place on
// the screen, the GMT and date entries, and how many milliseconds the last
// plot on the screen took. It passes each command to the window's own sink first.
// The program installs it when the environment variable ASTRIVO_TRACE is set.
class CommandTrace : public CommandSink {
  public:
    // All arguments must outlive the trace.
    CommandTrace(CommandSink& sink, const SkyCanvas& canvas, const QWidget& pane,
                 const CommandWindow& window, const PlotPacing& pacing)
        : sink_(sink), canvas_(canvas), pane_(pane), window_(window), pacing_(pacing) {}

    void handleCommand(int id, int value, int type) override;
    // Writes the line for command `id`.
    void report(int id) const;

  private:
    CommandSink& sink_;
    const SkyCanvas& canvas_;
    const QWidget& pane_;
    const CommandWindow& window_;
    const PlotPacing& pacing_;
};

}  // namespace astrivo
