/*
 * Forwards each window command to the real sink, then writes one trace line on stderr from the
 * canvas, pane, entries and plot timing it holds references to.
 */
#include "qt/command_trace.h"

#include <chrono>
#include <cstdio>

#include "core/command_ids.h"

namespace astrivo {

void CommandTrace::handleCommand(int id, int value, int type) {
    // The command is handled before the report, so the line shows the state the command left.
    sink_.handleCommand(id, value, type);
    report(id);
}

void CommandTrace::report(int id) const {
    const QPoint at = pane_.mapToGlobal(QPoint(0, 0));
    const auto plot =
        std::chrono::duration_cast<std::chrono::milliseconds>(pacing_.lastScreenPlot());
    std::fprintf(stderr,
                 "trace: command %d canvas %dx%d pane %dx%d at %d,%d gmt %s date %s plotms %lld\n",
                 id, canvas_.view().width, canvas_.view().height, pane_.width(), pane_.height(),
                 at.x(), at.y(), window_.readText(cmd::GmtEntry).c_str(),
                 window_.readText(cmd::DateEntry).c_str(), static_cast<long long>(plot.count()));
    std::fflush(stderr);
}

}  // namespace astrivo
