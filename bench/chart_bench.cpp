// The chart maker as a whole process, from spawn to exit, each figure
// against its floor in the same run:
// (a) the default view of the shipped data as a 600 x 500 PNG, against a
//     process that only starts Qt's offscreen platform and writes an empty
//     600 x 500 PNG (bare_qt_png), run alternately;
// (b) a Tycho-sized catalogue at magnitude limit 13 in a 90° GeoView as a
//     1600 x 1200 PNG, against the catalogue's load alone plus the plot
//     alone of the same view in this process.

#include <benchmark/benchmark.h>

#include <QImage>
#include <QString>
#include <filesystem>
#include <string>
#include <vector>

#include "catalog/catalog_set.h"
#include "chart/plot_pipeline.h"
#include "headless/recording_surface.h"
#include "offscreen_application.h"
#include "process_launch.h"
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

using bench::Launch;

constexpr const char* kInstant = "1999-11-01T00:00:01Z";

// Whether the PNG reads as an image of that size.
bool writtenAtSize(const std::string& path, int width, int height) {
    const QImage image(QString::fromStdString(path), "PNG");
    return image.width() == width && image.height() == height;
}

void BM_ChartDefaultViewWholeProcess(benchmark::State& state) {
    const std::string chartPng = bench::scratchFile("chart_bench_default.png");
    const std::string barePng = bench::scratchFile("chart_bench_bare.png");
    const Launch chart{ASTRIVO_CHART_PROGRAM,
                       {"--time", kInstant, "--size", "600x500", "-o", chartPng},
                       chartPng,
                       bench::scratchFile("chart_bench_default.log"),
                       {}};
    const Launch bare{
        ASTRIVO_BARE_QT_PNG, {barePng}, barePng, bench::scratchFile("chart_bench_bare.log"), {}};
    std::vector<std::string> environment = bench::offscreenEnvironment();
    const std::vector<char*> environmentPointers = bench::pointers(environment);

    double chartTotal = 0.0, bareTotal = 0.0;
    for (auto _ : state) {
        const double t = bench::timeRun(chart, environmentPointers.data());
        const double floor = bench::timeRun(bare, environmentPointers.data());
        if (t < 0.0 || floor < 0.0) {
            state.SkipWithError("a program did not start or did not exit with status 0");
            break;
        }
        chartTotal += t;
        bareTotal += floor;
        state.SetIterationTime(t);
    }
    const bool chartOk = bench::writtenAndNotBlank(chartPng);
    const bool bareOk = writtenAtSize(barePng, 600, 500);
    for (const Launch* l : {&chart, &bare}) {
        std::filesystem::remove(l->png);
        std::filesystem::remove(l->log);
    }
    if (bareTotal <= 0.0) return;
    const double n = static_cast<double>(state.iterations());
    state.counters["chart_ms"] = 1000.0 * chartTotal / n;
    state.counters["bare_qt_png_ms"] = 1000.0 * bareTotal / n;
    state.counters["ratio"] = chartTotal / bareTotal;
    if (!chartOk || !bareOk) state.SkipWithError("a picture is missing, blank or of a wrong size");
}

BENCHMARK(BM_ChartDefaultViewWholeProcess)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

// The chart's view in this process: the window's default state at the
// instant, magnitude 13, 90°, no constellation lines (the process is given
// --no-lines, so neither reads them), the Classic style.
SkyState tychoView() {
    SkyState s;
    s.year = 1999;
    s.month = 11;
    s.day = 1;
    s.hour = 0.0;
    s.minute = 1.0 / 60.0;
    s.magLimit = 13.0f;
    s.viewAngle = 90.0f;
    s.showConLines = 0;
    return s;
}

void BM_ChartTychoWholeProcess(benchmark::State& state) {
    bench::ensureOffscreenApplication();
    const std::filesystem::path folder = bench::scratchFile("chart_bench_tycho");
    std::filesystem::create_directories(folder);
    const std::string catalogue = (folder / "tyc_main_cond.dat").string();
    if (!bench::writeTychoSizedFile(catalogue)) {
        state.SkipWithError("the Tycho-sized file cannot be written");
        return;
    }
    const std::string png = (folder / "tycho.png").string();
    const Launch chart{ASTRIVO_CHART_PROGRAM,
                       {"--time", kInstant, "--catalog", "tycho", "--mag-limit", "13", "--fov",
                        "90", "--no-lines", "--style", "classic", "--size", "1600x1200", "-o", png},
                       png,
                       (folder / "tycho.log").string(),
                       folder.string()};
    std::vector<std::string> environment = bench::offscreenEnvironment();
    const std::vector<char*> environmentPointers = bench::pointers(environment);

    double wholeTotal = 0.0, loadTotal = 0.0, plotTotal = 0.0;
    int stars = 0;
    for (auto _ : state) {
        const double whole = bench::timeRun(chart, environmentPointers.data());
        if (whole < 0.0) {
            state.SkipWithError("the chart maker did not exit with status 0");
            break;
        }
        // The load alone and the plot alone, as the window does them.
        CatalogSet store;
        store.files.setFileName(FileName::TychoCondensed, catalogue);
        SilentProgress progress;
        const bench::Stopwatch load;
        store.stars.load(Catalogue::Tycho, store.files, progress);
        loadTotal += load.wallSeconds();
        stars = store.stars.starCount();

        SkyState view = tychoView();
        BodyTable bodies;
        QImageSurface buffer(SkyCanvas::kBufferWidth, SkyCanvas::kBufferHeight);
        QImageSurface screen(1600, 1200);
        RecordingSurface printer(630, 891);
        SkyCanvas canvas(&screen, &buffer, &printer);
        canvas.setSize(1600, 1200);
        StarLayer layer(canvas);
        QuietHost host;
        const bench::Stopwatch plot;
        const SkyScene scene = prepareView(view, store.stars, bodies);
        plotSky({view, store, scene, canvas, layer, host}, PlotTarget::Screen);
        plotTotal += plot.wallSeconds();

        wholeTotal += whole;
        state.SetIterationTime(whole);
    }
    const bool written = writtenAtSize(png, 1600, 1200 + 20);
    std::filesystem::remove_all(folder);
    if (loadTotal + plotTotal <= 0.0) return;
    const double n = static_cast<double>(state.iterations());
    state.counters["whole_ms"] = 1000.0 * wholeTotal / n;
    state.counters["load_ms"] = 1000.0 * loadTotal / n;
    state.counters["plot_ms"] = 1000.0 * plotTotal / n;
    state.counters["ratio"] = wholeTotal / (loadTotal + plotTotal);
    state.counters["stars"] = stars;
    if (!written) state.SkipWithError("the chart is missing or of a wrong size");
}

BENCHMARK(BM_ChartTychoWholeProcess)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace astrivo
