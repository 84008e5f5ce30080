#pragma once

#include <QImage>
#include <functional>

namespace astrivo {

// What runs after the first plot in place of the event loop: it receives
// the image the canvas pane shows and returns the process's exit status.
using AfterFirstPlot = std::function<int(const QImage& pane)>;

// The whole program: builds the Qt window, the canvas pane and its surfaces,
// then the sky window, whose construction is the start-up sequence ending
// with the first plot, and runs the event loop until the program exits;
// returns the exit status. With `afterFirstPlot` set (the start-up
// benchmark's probe), that runs instead of the event loop.
int runSkyProgram(int argc, char** argv, const AfterFirstPlot& afterFirstPlot = {});

}  // namespace astrivo
