// Building of the condensed Tycho and Hipparcos files from synthetic raw
// catalogues of the published size and layout, timed against a plain
// fgets + sscanf + fprintf builder of the same file in the same run. Each
// benchmark reports both times, their ratio, whether the two condensed files
// are byte-identical, and how far each builder raised the process's peak
// resident memory above what it held before (the builders stream, so this
// must not grow with the file).

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "../tests/support/raw_catalog_writer.h"
#include "../tests/support/scanf_reference_builder.h"
#include "catalog/catalog_builders.h"
#include "catalog/catalog_set.h"
#include "process_status.h"
#include "stopwatch.h"
#include "support/silent_progress.h"

namespace astrivo {
namespace {

using testing::SilentProgress;

// Raw catalogues generated once into a temporary folder for the whole run.
class RawFiles {
  public:
    RawFiles()
        : folder_(std::filesystem::temp_directory_path() /
                  ("astrivo_build_bench_" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(folder_);
        rawgen::writeCatalogue(path("tyc_main.dat"), rawgen::Catalogue::Tycho,
                               rawgen::kTychoRecords, 3);
        rawgen::writeCatalogue(path("hip_main.dat"), rawgen::Catalogue::Hipparcos,
                               rawgen::kHipparcosRecords, 2);
    }
    ~RawFiles() {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    std::string path(const char* name) const { return (folder_ / name).string(); }

  private:
    std::filesystem::path folder_;
};

const RawFiles& rawFiles() {
    static const RawFiles files;
    return files;
}

// Wall time, processor time (user + system, this thread) and the rise of
// the peak resident set over one call.
struct Measured {
    double wallSeconds = 0.0;
    double cpuSeconds = 0.0;
    long peakGrowthKb = 0;
};

template <typename Work>
Measured measure(Work&& work) {
    // Writing 5 to clear_refs resets the peak (VmHWM) to the current RSS.
    std::ofstream("/proc/self/clear_refs") << "5";
    const long rssBefore = bench::statusKb("VmRSS");
    const bench::Stopwatch watch;
    work();
    Measured m;
    m.wallSeconds = watch.wallSeconds();
    m.cpuSeconds = watch.cpuSeconds();
    m.peakGrowthKb = bench::statusKb("VmHWM") - rssBefore;
    return m;
}

std::string fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Times our builder (the benchmark's own time) and the baseline on the same
// raw file, alternately, in every iteration.
void compareBuilders(benchmark::State& state, const char* rawName, FileName raw, FileName condensed,
                     reference::RawCatalogue catalogue, int64_t records,
                     int32_t (*builder)(const CatalogFileNames&, StarStore&, ProgressReporter&)) {
    const RawFiles& files = rawFiles();
    const std::string ourPath = files.path("ours_cond.dat");
    const std::string baselinePath = files.path("baseline_cond.dat");
    CatalogSet store;
    store.files.setFileName(raw, files.path(rawName));
    store.files.setFileName(condensed, ourPath);
    SilentProgress progress;
    Measured ours, baseline;
    long oursPeak = 0, baselinePeak = 0;
    bool counted = true;
    for (auto _ : state) {
        int32_t written = 0;
        const Measured o = measure([&] { written = builder(store.files, store.stars, progress); });
        const Measured b = measure([&] {
            reference::buildWithScanf(catalogue, files.path(rawName).c_str(), baselinePath.c_str());
        });
        state.SetIterationTime(o.wallSeconds);
        counted = counted && written == records;
        ours.wallSeconds += o.wallSeconds;
        ours.cpuSeconds += o.cpuSeconds;
        baseline.wallSeconds += b.wallSeconds;
        baseline.cpuSeconds += b.cpuSeconds;
        oursPeak = std::max(oursPeak, o.peakGrowthKb);
        baselinePeak = std::max(baselinePeak, b.peakGrowthKb);
    }
    const bool identical = counted && fileBytes(ourPath) == fileBytes(baselinePath);
    const double n = static_cast<double>(state.iterations());
    state.counters["ours_ms"] = 1000.0 * ours.wallSeconds / n;
    state.counters["fgets_sscanf_ms"] = 1000.0 * baseline.wallSeconds / n;
    state.counters["speedup"] = baseline.wallSeconds / ours.wallSeconds;
    state.counters["ours_cpu_ms"] = 1000.0 * ours.cpuSeconds / n;
    state.counters["fgets_sscanf_cpu_ms"] = 1000.0 * baseline.cpuSeconds / n;
    state.counters["cpu_speedup"] = baseline.cpuSeconds / ours.cpuSeconds;
    state.counters["ours_peak_rss_growth_kB"] = static_cast<double>(oursPeak);
    state.counters["fgets_sscanf_peak_rss_growth_kB"] = static_cast<double>(baselinePeak);
    state.counters["identical"] = identical ? 1 : 0;
    if (!identical) state.SkipWithError("the builders wrote different condensed files");
}

void BM_BuildTychoVersusScanf(benchmark::State& state) {
    compareBuilders(state, "tyc_main.dat", FileName::TychoRaw, FileName::TychoCondensed,
                    reference::RawCatalogue::Tycho, rawgen::kTychoRecords, buildTycho);
}

void BM_BuildHipparcosVersusScanf(benchmark::State& state) {
    compareBuilders(state, "hip_main.dat", FileName::HipparcosRaw, FileName::HipparcosCondensed,
                    reference::RawCatalogue::Hipparcos, rawgen::kHipparcosRecords, buildHipparcos);
}

BENCHMARK(BM_BuildTychoVersusScanf)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_BuildHipparcosVersusScanf)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

}  // namespace
}  // namespace astrivo
