// Loading of the condensed Tycho and Hipparcos catalogues, timed against a
// plain line-by-line fgets + sscanf loader of the same file in the same run.
// Each benchmark reports both times, their ratio and whether the two loaders
// gave identical stars.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "catalog/catalog_set.h"
#include "stopwatch.h"
#include "support/silent_progress.h"

namespace astrivo {
namespace {

using testing::SilentProgress;

// The sizes of the published main catalogues.
constexpr int kTychoLines = 1058332;
constexpr int kHipparcosLines = 118218;

// Condensed files written once into a temporary folder for the whole run.
class BenchFiles {
  public:
    BenchFiles()
        : folder_(std::filesystem::temp_directory_path() /
                  ("astrivo_catalog_bench_" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(folder_);
        // Tycho lines carry catalogue-style numbers, while Hipparcos lines are numbered 1, 2, 3
        // and so on.
        write(tycho(), kTychoLines, "%10d %12.8f %12.8f %5.2f \n", true);
        write(hipparcos(), kHipparcosLines, "%6d %9.6f %9.6f %9.6f     \n", false);
    }
    ~BenchFiles() {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    std::string tycho() const { return (folder_ / "tyc_main_cond.dat").string(); }
    std::string hipparcos() const { return (folder_ / "hip_main_cond.dat").string(); }

  private:
    // Returns without writing anything if the file cannot be opened.
    static void write(const std::string& path, int lines, const char* format, bool tychoIds) {
        std::FILE* f = std::fopen(path.c_str(), "w");
        if (f == nullptr) return;
        // A fixed seed makes every run write the same stars, so timings compare across runs.
        std::mt19937 random(1997);
        std::uniform_real_distribution<double> ra(0.0, 360.0);
        std::uniform_real_distribution<double> dec(-90.0, 90.0);
        std::uniform_real_distribution<double> mag(-1.5, 13.5);
        for (int i = 1; i <= lines; ++i) {
            // For example, i = 1 gives (1 + 1) × 100000 + 1 × 10 + 1 = 200011, and i = 9537 gives
            // 1 × 100000 + 4537 × 10 + 1 = 145371.
            const int id = tychoIds ? (1 + i % 9537) * 100000 + (i % 5000) * 10 + 1 : i;
            // Each value is drawn as a double and narrowed to float, then promoted back to double
            // when passed to fprintf.
            const float r = static_cast<float>(ra(random));
            const float d = static_cast<float>(dec(random));
            const float m = static_cast<float>(mag(random));
            std::fprintf(f, format, id, r, d, m);
        }
        std::fclose(f);
    }

    std::filesystem::path folder_;
};

const BenchFiles& benchFiles() {
    // A function-local static, so the files are written on the first benchmark's first call and
    // removed when the program exits.
    static const BenchFiles files;
    return files;
}

// The straightforward loader: fgets into a 49-character buffer and sscanf.
struct BaselineStore {
    std::unique_ptr<SkyPoint[]> positions;
    std::unique_ptr<int32_t[]> ids;
    int32_t count = 0;
};

// Fills 1-based slots, leaving index 0 unused, so that the indices line up with StarStore's
// starRecord and starId in sameStars.
BaselineStore loadWithScanf(const std::string& path, int32_t slots) {
    BaselineStore store;
    store.positions.reset(new SkyPoint[slots]);
    // The ids are zero-initialised; the positions are not.
    store.ids.reset(new int32_t[slots]());
    std::FILE* f = std::fopen(path.c_str(), "r");
    if (f == nullptr) return store;
    // fgets keeps up to 48 characters. A Tycho line is 44 characters with its newline and a
    // Hipparcos line is 42, so each fits in one call.
    char line[49];
    int id = 0;
    float ra = 0.0f, dec = 0.0f, mag = 0.0f;
    // Stops at end of file, or once slots - 100 stars are stored, whichever comes first.
    while (store.count < slots - 100 && std::fgets(line, sizeof line, f) != nullptr) {
        std::sscanf(line, " %d %f %f %f", &id, &ra, &dec, &mag);
        // Incrementing before storing puts the first star at index 1.
        ++store.count;
        store.positions[store.count] = SkyPoint{ra, dec, mag};
        store.ids[store.count] = id;
    }
    std::fclose(f);
    return store;
}

bool sameStars(const StarStore& ours, const BaselineStore& baseline) {
    // A count mismatch fails at once. Otherwise every star must match id, ra, dec and magnitude
    // exactly, with no tolerance.
    if (ours.starCount() != baseline.count) return false;
    for (int32_t i = 1; i <= baseline.count; ++i) {
        const SkyPoint a = ours.starRecord(i);
        const SkyPoint& b = baseline.positions[i];
        if (ours.starId(i) != baseline.ids[i] || a.ra != b.ra || a.dec != b.dec || a.mag != b.mag) {
            return false;
        }
    }
    return true;
}

// Times our loader (the benchmark's own time) and the baseline on the same
// file, alternately, in every iteration; each load starts from a new store.
void compareLoaders(benchmark::State& state, FileName file, int32_t slots, int expectedLines,
                    Catalogue catalogue) {
    const BenchFiles& files = benchFiles();
    // Any file name other than TychoCondensed reads the Hipparcos file.
    const std::string path = file == FileName::TychoCondensed ? files.tycho() : files.hipparcos();
    SilentProgress progress;
    double oursWall = 0.0, oursCpu = 0.0, baselineWall = 0.0, baselineCpu = 0.0;
    bool identical = true;
    for (auto _ : state) {
        // A new set each iteration, so no load reuses the previous one's stars.
        CatalogSet store;
        store.files.setFileName(file, path);
        const bench::Stopwatch ours;
        const int32_t lines = store.stars.load(catalogue, store.files, progress);
        const double wall = ours.wallSeconds();
        oursCpu += ours.cpuSeconds();
        const bench::Stopwatch baseline;
        const BaselineStore reference = loadWithScanf(path, slots);
        baselineWall += baseline.wallSeconds();
        baselineCpu += baseline.cpuSeconds();
        oursWall += wall;
        // Only our load's wall time is reported as the iteration time; the baseline's is kept in
        // the counters.
        state.SetIterationTime(wall);
        // Once any iteration gives a wrong line count or different stars, identical stays false
        // for the rest of the run.
        identical = identical && lines == expectedLines && sameStars(store.stars, reference);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["ours_ms"] = 1000.0 * oursWall / n;
    state.counters["fgets_sscanf_ms"] = 1000.0 * baselineWall / n;
    // A value above 1 means our loader was faster in wall time.
    state.counters["speedup"] = baselineWall / oursWall;
    state.counters["ours_cpu_ms"] = 1000.0 * oursCpu / n;
    state.counters["fgets_sscanf_cpu_ms"] = 1000.0 * baselineCpu / n;
    state.counters["cpu_speedup"] = baselineCpu / oursCpu;
    state.counters["identical"] = identical ? 1 : 0;
    // The counters are still reported so that the times remain visible alongside the error.
    if (!identical) state.SkipWithError("the loaders gave different stars");
}

void BM_LoadTychoVersusScanf(benchmark::State& state) {
    compareLoaders(state, FileName::TychoCondensed, kTychoSlots, kTychoLines, Catalogue::Tycho);
}

void BM_LoadHipparcosVersusScanf(benchmark::State& state) {
    compareLoaders(state, FileName::HipparcosCondensed, kHipparcosSlots, kHipparcosLines,
                   Catalogue::Hipparcos);
}

// Fixed iteration counts keep the long Tycho run short; each iteration runs both loaders.
BENCHMARK(BM_LoadTychoVersusScanf)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(8);
BENCHMARK(BM_LoadHipparcosVersusScanf)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);

}  // namespace
}  // namespace astrivo
