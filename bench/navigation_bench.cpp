// The map's wheel and pointer readout on the shipped Bright Star catalogue
// at 1600 × 1200 pixels, on the headless window system:
// (a) a wheel notch (zoom about the pointer, then the plot) against the same
//     plot issued by Zoom In, in the same run: the ratio should stay at or
//     below 1.2;
// (b) the pointer readout's whole handler for one motion event (without the
//     repaint, which the headless window does not do): under 50 µs.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "controller/sky_window.h"
#include "core/command_ids.h"
#include "headless/headless_command_window.h"
#include "headless/headless_dialog_host.h"
#include "headless/headless_printer.h"
#include "headless/recording_surface.h"
#include "stopwatch.h"
#include "ui/window_tables.h"

namespace astrivo {
namespace {

constexpr int kWidth = 1600;
constexpr int kHeight = 1200;

// A sky window at the default view on a canvas of 1600 × 1200 pixels, with
// the shipped data.
struct NavigationRig {
    NavigationRig()
        : sky(window, dialogs, CanvasSurfaces{&screen, &buffer, &printer, kWidth, kHeight}, "None",
              std::vector<std::string>{ASTRIVO_DATADIR}) {}

    // Runs `step` and returns its wall time in seconds; the recordings of
    // the drawing are dropped first so that they do not grow.
    template <typename Step>
    double timed(Step step) {
        screen.forget();
        buffer.forget();
        const bench::Stopwatch watch;
        step();
        return watch.wallSeconds();
    }

    HeadlessCommandWindow window{skyWindowLayout(), "None"};
    HeadlessDialogHost dialogs;
    HeadlessPrinter printer;
    RecordingSurface screen{kWidth, kHeight};
    RecordingSurface buffer{SkyCanvas::kBufferWidth, SkyCanvas::kBufferHeight};
    SkyWindow sky;
};

// Each iteration: a notch in and a notch out about a pixel off the centre,
// then Zoom In and Zoom Out; the iteration's time is the wheel's.
void BM_WheelNotchAgainstZoomIn(benchmark::State& state) {
    NavigationRig rig;
    PointerTracker& pointer = rig.sky.pointerTracker();
    double wheel = 0.0;
    double zoom = 0.0;
    for (auto _ : state) {
        const double w = rig.timed([&] {
            pointer.onWheel(500, 400, 1);
            pointer.onWheel(500, 400, -1);
        });
        zoom += rig.timed([&] {
            rig.window.issueCommand(cmd::ZoomIn);
            rig.window.issueCommand(cmd::ZoomOut);
        });
        wheel += w;
        state.SetIterationTime(w);
    }
    const double n = 2.0 * static_cast<double>(state.iterations());
    state.counters["wheel_ms"] = 1000.0 * wheel / n;
    state.counters["zoom_in_ms"] = 1000.0 * zoom / n;
    state.counters["ratio"] = wheel / zoom;
}
BENCHMARK(BM_WheelNotchAgainstZoomIn)->UseManualTime()->Unit(benchmark::kMillisecond);

// Each iteration: 1000 motion events over the canvas.
void BM_PointerReadout(benchmark::State& state) {
    NavigationRig rig;
    PointerTracker& pointer = rig.sky.pointerTracker();
    constexpr int kEvents = 1000;
    double total = 0.0;
    for (auto _ : state) {
        const double t = rig.timed([&] {
            for (int i = 0; i < kEvents; ++i) pointer.onHover(1 + (i * 37) % 1598, 1 + i);
        });
        total += t;
        state.SetIterationTime(t);
    }
    state.counters["us_per_event"] =
        1e6 * total / (static_cast<double>(state.iterations()) * kEvents);
}
BENCHMARK(BM_PointerReadout)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace astrivo
