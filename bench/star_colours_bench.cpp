// The stars' colours read from a Tycho-sized published catalogue while its
// condensed file loads: the load with the published file beside the
// condensed one timed against the load without it, alternately in the same
// run, and the memory the loaded stars take, colour included, in bytes per
// star from the growth of the resident set over a first load.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "../tests/support/raw_catalog_writer.h"
#include "catalog/catalog_builders.h"
#include "catalog/catalog_set.h"
#include "process_status.h"
#include "stopwatch.h"
#include "support/silent_progress.h"

namespace astrivo {
namespace {

using testing::SilentProgress;

// A published Tycho file of the published size (synthetic records in the
// published layout, B−V included) and the condensed file our builder makes
// from it, written once for the run.
class ColourFiles {
  public:
    ColourFiles()
        : folder_(std::filesystem::temp_directory_path() /
                  ("astrivo_colours_bench_" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(folder_);
        rawgen::writeCatalogue(published(), rawgen::Catalogue::Tycho, rawgen::kTychoRecords, 1,
                               "\n");
        CatalogSet store;
        store.files.setFileName(FileName::TychoRaw, published());
        store.files.setFileName(FileName::TychoCondensed, condensed());
        SilentProgress progress;
        buildTycho(store.files, store.stars, progress);
    }
    ~ColourFiles() {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    std::string published() const { return (folder_ / "tyc_main.dat").string(); }
    std::string condensed() const { return (folder_ / "tyc_main_cond.dat").string(); }
    std::string absent() const { return (folder_ / "none.dat").string(); }

    // Names the condensed file, and the published one or a missing one.
    void name(CatalogFileNames& files, bool withColours) const {
        files.setFileName(FileName::TychoCondensed, condensed());
        files.setFileName(FileName::TychoRaw, withColours ? published() : absent());
    }

  private:
    std::filesystem::path folder_;
};

const ColourFiles& colourFiles() {
    static const ColourFiles files;
    return files;
}

void BM_LoadTychoWithColoursVersusWithout(benchmark::State& state) {
    const ColourFiles& files = colourFiles();
    SilentProgress progress;

    // Memory: a fresh store's growth over its first load, colours included.
    double bytesPerStar = 0.0;
    int32_t known = 0;
    int32_t stars = 0;
    {
        CatalogSet store;
        files.name(store.files, true);
        const long before = bench::statusKb("VmRSS");
        stars = store.stars.load(Catalogue::Tycho, store.files, progress);
        bytesPerStar = 1024.0 * static_cast<double>(bench::statusKb("VmRSS") - before) / stars;
        for (int32_t i = 1; i <= stars; ++i) known += store.stars.colourCode(i) != kUnknownColour;
    }

    double withWall = 0.0, withCpu = 0.0, withoutWall = 0.0, withoutCpu = 0.0;
    for (auto _ : state) {
        CatalogSet withColours;
        files.name(withColours.files, true);
        const bench::Stopwatch with;
        withColours.stars.load(Catalogue::Tycho, withColours.files, progress);
        const double wall = with.wallSeconds();
        withCpu += with.cpuSeconds();
        withWall += wall;
        state.SetIterationTime(wall);

        CatalogSet plain;
        files.name(plain.files, false);
        const bench::Stopwatch without;
        plain.stars.load(Catalogue::Tycho, plain.files, progress);
        withoutWall += without.wallSeconds();
        withoutCpu += without.cpuSeconds();
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["with_colours_ms"] = 1000.0 * withWall / n;
    state.counters["without_ms"] = 1000.0 * withoutWall / n;
    state.counters["ratio"] = withWall / withoutWall;
    state.counters["cpu_ratio"] = withCpu / withoutCpu;
    state.counters["bytes_per_star"] = bytesPerStar;
    state.counters["stars"] = stars;
    state.counters["known_colours"] = known;
    if (bytesPerStar > 48.0) state.SkipWithError("more than 48 bytes per star");
}

BENCHMARK(BM_LoadTychoWithColoursVersusWithout)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

}  // namespace
}  // namespace astrivo
