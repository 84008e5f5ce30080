// plotSky on the Qt image surface, timed against the straightforward plot,
// in the same run: the stars projected one by one through skyToPixel (two
// vectors from angles, arc-cosines and cross products per star) and every
// symbol drawn by QPainter calls:
// (a) the shipped Bright Star catalogue at the default view;
// (b) a Tycho-sized store of random stars at magnitude limit 13, 90° GeoView;
// (c) the same store in a 10° GeoView.
// Each benchmark also reports whether both plots gave the same plotted-star
// list and the same image.
// Then the default Bright Star plot against the same drawing operations
// replayed alone from a recording of that plot; and the Modern chart style
// against Classic on the default Bright Star view and on the Tycho-sized
// store at magnitude 13 in a 90° GeoView.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QGuiApplication>
#include <QImage>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "catalog/catalog_set.h"
#include "chart/plot_pipeline.h"
#include "core/sky_state.h"
#include "headless/recording_surface.h"
#include "offscreen_application.h"
#include "process_status.h"
#include "qt/qimage_surface.h"
#include "sky/body_table.h"
#include "stopwatch.h"
#include "support/quiet_plot_host.h"
#include "support/silent_progress.h"
#include "tycho_sized_file.h"

namespace astrivo {
namespace {

using testing::QuietHost;
using testing::SilentProgress;

// A Tycho-sized condensed file in the temporary folder; its path, or
// empty when it cannot be written.
std::string writeTychoSizedFile() {
    const auto path = std::filesystem::temp_directory_path() /
                      ("astrivo_plot_bench_" + std::to_string(::getpid()) + ".dat");
    return bench::writeTychoSizedFile(path.string()) ? path.string() : std::string();
}

// Wall and processor seconds of one run.
struct Timing {
    double wall = 0.0;
    double cpu = 0.0;
};

template <typename Work>
Timing timed(Work&& work) {
    const bench::Stopwatch watch;
    work();
    return Timing{watch.wallSeconds(), watch.cpuSeconds()};
}

// Prepares the view and plots it as the sky window does, keeping the result.
void prepareAndPlot(SkyState& state, BodyTable& bodies, SkyScene& scene, const PlotContext& context,
                    PlotResult& result) {
    scene = prepareView(state, context.catalog.stars, bodies);
    result = plotSky(context, PlotTarget::Screen);
}

// A sky window's plotting parts on real images, twice over: our canvas of
// the given size drawing into a 1600 x 1200 buffer, and the straightforward
// program's canvas, which projects star by star and draws every symbol
// through QPainter calls into a buffer of its own.
struct PlotRig {
    SkyState state;
    CatalogSet store;
    BodyTable bodies;
    QImageSurface buffer{SkyCanvas::kBufferWidth, SkyCanvas::kBufferHeight};
    QImageSurface plainBuffer{SkyCanvas::kBufferWidth, SkyCanvas::kBufferHeight};
    RecordingSurface screen{600, 500};
    RecordingSurface printer{630, 891};
    SkyCanvas canvas{&screen, &buffer, &printer};
    SkyCanvas plainCanvas{&screen, &plainBuffer, &printer};
    StarLayer stars{canvas};
    StarLayer plainStars{plainCanvas};
    QuietHost host;
    SkyScene scene;
    PlotContext context{state, store, scene, canvas, stars, host};
    PlotContext plainContext{state, store, scene, plainCanvas, plainStars, host};
    PlotResult result;  // of the last plot, ours or the straightforward one

    PlotRig(int width, int height) {
        canvas.setSize(width, height);
        plainCanvas.setSize(width, height);
        plainStars.setStarPath(StarLayer::StarPath::PerStar);
        plainBuffer.painter();  // from here on every pixel comes from a QPainter call
        state.year = 1999;
        state.month = 11;
        state.day = 1;
        state.hour = 0.0;
        state.minute = 0.0;
    }

    // Plots once on our canvas; returns the time it took.
    Timing plot() {
        return timed([&] { prepareAndPlot(state, bodies, scene, context, result); });
    }
    // Plots once the straightforward way; returns the time it took.
    Timing plotStraightforward() {
        return timed([&] { prepareAndPlot(state, bodies, scene, plainContext, result); });
    }

    std::vector<PlottedStar> plotted() const {
        std::vector<PlottedStar> list;
        for (int i = 1; i <= result.plotted.starCount(); ++i)
            list.push_back(result.plotted.star(i));
        return list;
    }
};

bool samePlotted(const std::vector<PlottedStar>& a, const std::vector<PlottedStar>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].starIndex != b[i].starIndex || a[i].x != b[i].x || a[i].y != b[i].y) return false;
    }
    return true;
}

int countDifferentPixels(const QImage& a, const QImage& b) {
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) count += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
    }
    return count;
}

// Time taken in all by our runs and by the baseline's.
struct SideBySide {
    Timing ours;
    Timing baseline;
};

// Runs ours and the baseline once each in every iteration, each returning
// the time it took, and reports both per run under the given names (wall
// and processor time; on a loaded machine the processor time is the
// steadier). The iteration's time is ours.
template <typename Ours, typename Baseline>
SideBySide timeSideBySide(benchmark::State& state, const std::string& oursName,
                          const std::string& baselineName, Ours ours, Baseline baseline) {
    Timing oursTotal, baselineTotal;
    for (auto _ : state) {
        const Timing t = ours();
        const Timing b = baseline();
        oursTotal.wall += t.wall;
        oursTotal.cpu += t.cpu;
        baselineTotal.wall += b.wall;
        baselineTotal.cpu += b.cpu;
        state.SetIterationTime(t.wall);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters[oursName + "_ms"] = 1000.0 * oursTotal.wall / n;
    state.counters[oursName + "_cpu_ms"] = 1000.0 * oursTotal.cpu / n;
    state.counters[baselineName + "_ms"] = 1000.0 * baselineTotal.wall / n;
    state.counters[baselineName + "_cpu_ms"] = 1000.0 * baselineTotal.cpu / n;
    return SideBySide{oursTotal, baselineTotal};
}

// Times our plot and the straightforward plot alternately in every
// iteration, after one plot of each that checks they draw the same.
void comparePlots(benchmark::State& state, PlotRig& rig) {
    rig.plotStraightforward();
    const std::vector<PlottedStar> baselineList = rig.plotted();
    rig.plot();
    const bool sameList = samePlotted(baselineList, rig.plotted());
    const int differentPixels = countDifferentPixels(*rig.plainBuffer.image(), *rig.buffer.image());
    const bool identical = sameList && differentPixels == 0;

    const SideBySide total = timeSideBySide(
        state, "ours", "straightforward", [&] { return rig.plot(); },
        [&] { return rig.plotStraightforward(); });
    state.counters["speedup"] = total.baseline.wall / total.ours.wall;
    state.counters["cpu_speedup"] = total.baseline.cpu / total.ours.cpu;
    state.counters["plotted"] = rig.result.plotted.starCount();
    state.counters["same_list"] = sameList ? 1 : 0;
    state.counters["different_pixels"] = differentPixels;
    if (!identical) {
        std::fprintf(stderr, "plotted lists %s, %d pixels differ\n", sameList ? "agree" : "differ",
                     differentPixels);
        state.SkipWithError("the two star paths drew different skies");
    }
}

// Loads the shipped Bright Star catalogue and reference files into the rig's store.
void loadShippedBrightStar(PlotRig& rig) {
    rig.store.files.setFileName(FileName::BrightStarCondensed,
                                ASTRIVO_DATADIR "/BS_catalog_cond.dat");
    rig.store.files.setFileName(FileName::ConstellationLines, ASTRIVO_DATADIR "/ConLines.dat");
    rig.store.files.setFileName(FileName::ConstellationNames, ASTRIVO_DATADIR "/ConNames.dat");
    rig.store.files.setFileName(FileName::StarNames, ASTRIVO_DATADIR "/StarNames.dat");
    SilentProgress progress;
    rig.store.stars.load(Catalogue::BrightStar, rig.store.files, progress);
    rig.store.references.loadConstellationLines(rig.store.files);
    rig.store.references.loadConstellationNames(rig.store.files);
    rig.store.references.loadStarNames(rig.store.files);
}

void BM_PlotBrightStarDefaultView(benchmark::State& state) {
    bench::ensureOffscreenApplication();
    PlotRig rig(600, 500);
    loadShippedBrightStar(rig);
    comparePlots(state, rig);
}

// One Tycho-sized store for both views, loaded once; with the memory its
// stars take in all (positions, ids, unit vectors, sky index), in bytes per
// star, from the growth of the resident set over the load and a first plot.
struct TychoRig {
    std::unique_ptr<PlotRig> rig;
    double bytesPerStar = 0.0;
};

TychoRig& tychoRig() {
    static TychoRig tycho = [] {
        bench::ensureOffscreenApplication();
        TychoRig made{std::make_unique<PlotRig>(SkyCanvas::kBufferWidth, SkyCanvas::kBufferHeight)};
        PlotRig& rig = *made.rig;
        const std::string path = writeTychoSizedFile();
        rig.store.files.setFileName(FileName::TychoCondensed, path);
        rig.state.magLimit = 13.0f;
        rig.state.showConLines = 0;
        rig.plot();  // the drawing's own caches, before the stars are counted
        const long before = bench::statusKb("VmRSS");
        SilentProgress progress;
        rig.store.stars.load(Catalogue::Tycho, rig.store.files, progress);
        rig.plot();
        made.bytesPerStar = 1024.0 * static_cast<double>(bench::statusKb("VmRSS") - before) /
                            rig.store.stars.starCount();
        std::filesystem::remove(path);
        return made;
    }();
    return tycho;
}

void BM_PlotTychoGeoView(benchmark::State& state) {
    TychoRig& tycho = tychoRig();
    tycho.rig->state.viewAngle = static_cast<float>(state.range(0));
    comparePlots(state, *tycho.rig);
    state.counters["bytes_per_star"] = tycho.bytesPerStar;
}

BENCHMARK(BM_PlotBrightStarDefaultView)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(30);
BENCHMARK(BM_PlotTychoGeoView)
    ->Arg(90)
    ->Arg(10)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

// The Tycho-sized 90° GeoView plot of today with precise positions (the
// stars carried to their apparent places of date, the horizon frame and the
// bodies of date) against the same plot without, alternately.
void BM_PlotTychoGeoViewPrecise(benchmark::State& state) {
    TychoRig& tycho = tychoRig();
    SkyState& s = tycho.rig->state;
    const SkyState kept = s;
    s.viewAngle = 90.0f;
    s.year = 2026;
    s.month = 12;
    s.day = 16;
    s.hour = 21.0;
    const SideBySide total = timeSideBySide(
        state, "precise", "series",
        [&] {
            s.precisePositions = true;
            return tycho.rig->plot();
        },
        [&] {
            s.precisePositions = false;
            return tycho.rig->plot();
        });
    state.counters["ratio"] = total.ours.wall / total.baseline.wall;
    state.counters["cpu_ratio"] = total.ours.cpu / total.baseline.cpu;
    s = kept;
}

BENCHMARK(BM_PlotTychoGeoViewPrecise)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(6);

// The drawing operations one plot of the rig's sky makes in the buffer,
// recorded by plotting the rig's state, store and body table on a canvas of the
// same size whose buffer keeps them.
RecordingSurface recordPlot(PlotRig& rig, int width, int height) {
    RecordingSurface buffer(SkyCanvas::kBufferWidth, SkyCanvas::kBufferHeight);
    RecordingSurface screen(width, height);
    RecordingSurface printer(630, 891);
    SkyCanvas canvas(&screen, &buffer, &printer);
    StarLayer stars(canvas);
    canvas.setSize(width, height);
    buffer.forget();  // the canvas's first fill of its buffer is no part of a plot
    PlotResult result;
    prepareAndPlot(rig.state, rig.bodies, rig.scene,
                   {rig.state, rig.store, rig.scene, canvas, stars, rig.host}, result);
    return buffer;
}

// The default Bright Star plot against the very same drawing operations
// alone, replayed from a recording of that plot onto an image of the same
// size, alternately in every iteration: what the astronomy adds to the
// drawing. Also reports whether the replay drew the same image.
void BM_PlotBrightStarVersusDrawingAlone(benchmark::State& state) {
    constexpr int kWidth = 600, kHeight = 500;
    bench::ensureOffscreenApplication();
    PlotRig rig(kWidth, kHeight);
    loadShippedBrightStar(rig);
    const RecordingSurface recorded = recordPlot(rig, kWidth, kHeight);
    QImageSurface replayed(SkyCanvas::kBufferWidth, SkyCanvas::kBufferHeight);
    rig.plot();
    recorded.replayOn(replayed);
    const int differentPixels = countDifferentPixels(*rig.buffer.image(), *replayed.image());

    const SideBySide total = timeSideBySide(
        state, "plot", "drawing_alone", [&] { return rig.plot(); },
        [&] { return timed([&] { recorded.replayOn(replayed); }); });
    state.counters["ratio"] = total.ours.wall / total.baseline.wall;
    state.counters["cpu_ratio"] = total.ours.cpu / total.baseline.cpu;
    state.counters["operations"] = static_cast<double>(recorded.calls().size());
    state.counters["same_image"] = differentPixels == 0 ? 1 : 0;
    state.counters["different_pixels"] = differentPixels;
    if (differentPixels != 0) state.SkipWithError("the replayed drawing differs from the plot");
}

BENCHMARK(BM_PlotBrightStarVersusDrawingAlone)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(30);

// The rig's sky plotted in the Modern style and in the Classic style,
// alternately in every iteration; the rig is left Classic.
void compareChartStyles(benchmark::State& state, PlotRig& rig) {
    const auto plotIn = [&rig](ChartStyle style) {
        rig.state.chartStyle = style;
        return rig.plot();
    };
    const SideBySide total = timeSideBySide(
        state, "modern", "classic", [&] { return plotIn(ChartStyle::Modern); },
        [&] { return plotIn(ChartStyle::Classic); });
    state.counters["ratio"] = total.ours.wall / total.baseline.wall;
    state.counters["cpu_ratio"] = total.ours.cpu / total.baseline.cpu;
    state.counters["plotted"] = rig.result.plotted.starCount();
}

void BM_ModernVersusClassicBrightStarDefaultView(benchmark::State& state) {
    bench::ensureOffscreenApplication();
    PlotRig rig(600, 500);
    loadShippedBrightStar(rig);
    compareChartStyles(state, rig);
}

void BM_ModernVersusClassicTychoGeoView90(benchmark::State& state) {
    TychoRig& tycho = tychoRig();
    tycho.rig->state.viewAngle = 90.0f;
    compareChartStyles(state, *tycho.rig);
}

BENCHMARK(BM_ModernVersusClassicBrightStarDefaultView)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(30);
BENCHMARK(BM_ModernVersusClassicTychoGeoView90)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

}  // namespace
}  // namespace astrivo
