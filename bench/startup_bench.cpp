// Start-up to the first plot, the whole process: the program's start-up in
// the probe process startup_probe, offscreen (the full start-up sequence
// with the shipped data, the first plot, the pane's image written, exit),
// timed from spawn to exit, against the floor of any Qt Widgets program: a main window
// with a label, shown, drawn once and grabbed to a PNG. Both run alternately
// in every iteration; afterwards both images must be written and not blank.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "process_launch.h"

namespace astrivo {
namespace {

using bench::Launch;
using bench::offscreenEnvironment;
using bench::pointers;
using bench::timeRun;
using bench::writtenAndNotBlank;

Launch makeLaunch(const char* program, const std::string& name) {
    const std::string png = bench::scratchFile("startup_bench_" + name + ".png");
    return Launch{program, {png}, png, bench::scratchFile("startup_bench_" + name + ".log"), {}};
}

void BM_StartupToFirstPlot(benchmark::State& state) {
    const Launch ours = makeLaunch(ASTRIVO_STARTUP_PROBE, "astrivo");
    const Launch bare = makeLaunch(ASTRIVO_BARE_QT_PROGRAM, "bare_qt");
    std::vector<std::string> environment = offscreenEnvironment();
    const std::vector<char*> environmentPointers = pointers(environment);

    double oursTotal = 0.0, bareTotal = 0.0;
    for (auto _ : state) {
        const double t = timeRun(ours, environmentPointers.data());
        const double baseline = timeRun(bare, environmentPointers.data());
        if (t < 0.0 || baseline < 0.0) {
            state.SkipWithError("a program did not start or did not exit with status 0");
            break;
        }
        oursTotal += t;
        bareTotal += baseline;
        state.SetIterationTime(t);
    }
    const bool firstPlotOk = writtenAndNotBlank(ours.png);
    const bool bareOk = writtenAndNotBlank(bare.png);
    for (const Launch* l : {&ours, &bare}) {
        std::filesystem::remove(l->png);
        std::filesystem::remove(l->log);
    }
    if (bareTotal <= 0.0) return;
    const double n = static_cast<double>(state.iterations());
    state.counters["ours_ms"] = 1000.0 * oursTotal / n;
    state.counters["bare_qt_ms"] = 1000.0 * bareTotal / n;
    state.counters["ratio"] = oursTotal / bareTotal;
    state.counters["first_plot_ok"] = firstPlotOk ? 1 : 0;
    state.counters["bare_qt_ok"] = bareOk ? 1 : 0;
    if (!firstPlotOk) state.SkipWithError("the first plot's image is missing or blank");
}

BENCHMARK(BM_StartupToFirstPlot)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
}  // namespace astrivo
