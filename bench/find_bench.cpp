// Find's completion: one keystroke's completions over every name and the
// numbers of a catalogue of the Hipparcos size, typed one letter at a time.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "catalog/catalog_set.h"
#include "catalog/condensed_lines.h"
#include "catalog/data_folders.h"
#include "core/point_print.h"
#include "pointer/find_index.h"
#include "support/silent_progress.h"

namespace astrivo {
namespace {

using testing::SilentProgress;

constexpr int kHipparcosLines = 118218;

// The shipped names and a Hipparcos-sized catalogue, loaded once.
class FindCatalogue {
  public:
    FindCatalogue()
        : folder_(std::filesystem::temp_directory_path() /
                  ("astrivo_find_bench_" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(folder_);
        const std::filesystem::path path = folder_ / "hip_main_cond.dat";
        std::FILE* file = std::fopen(path.c_str(), "w");
        char line[kCondensedLineRoom];
        for (int i = 1; i <= kHipparcosLines; ++i) {
            pointSnprintf(line, sizeof line, kHipparcosLineFormat, i, (i % 3600) * 0.1,
                          (i % 1700) * 0.1 - 85.0, 5.0 + (i % 7));
            std::fputs(line, file);
        }
        std::fclose(file);
        preferDataFolders(catalog.files, {folder_.string(), ASTRIVO_DATADIR});
        SilentProgress progress;
        catalog.stars.load(Catalogue::Hipparcos, catalog.files, progress);
        catalog.references.loadStarNames(catalog.files);
        catalog.references.loadConstellationNames(catalog.files);
    }
    ~FindCatalogue() {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    CatalogSet catalog;

  private:
    std::filesystem::path folder_;
};

// Each iteration is one keystroke of the typed text, in turn.
void completionsPerKeystroke(benchmark::State& state, const std::string& typed) {
    static FindCatalogue loaded;
    FindIndex index(loaded.catalog);
    index.completions("warm up");  // the numbers' text, written once per load
    std::size_t length = 1;
    std::size_t offered = 0;
    for (auto _ : state) {
        offered += index.completions(typed.substr(0, length)).size();
        length = length == typed.size() ? 1 : length + 1;
    }
    benchmark::DoNotOptimize(offered);
    state.counters["stars"] = loaded.catalog.stars.starCount();
}

BENCHMARK_CAPTURE(completionsPerKeystroke, Name, std::string("Betelgeuse"))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(completionsPerKeystroke, Number, std::string("HIP 32349"))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(completionsPerKeystroke, NothingMatches, std::string("zzzzzzzz"))
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace astrivo
