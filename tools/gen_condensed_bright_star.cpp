// Makes the condensed Bright Star file that ships in data/ from the published
// catalogue beside it, with the program's own builder (the one Cat → Build
// Bright Star runs), so the shipped file is exactly what a user would build:
//
//   gen_condensed_bright_star [--hipparcos] PUBLISHED CONDENSED
//
// reads PUBLISHED (data/BS_catalog.dat) and writes CONDENSED
// (data/BS_catalog_cond.dat) through a temporary file and a rename. With
// --hipparcos it builds a condensed Hipparcos file instead (Cat → Build
// Hipparcos), for the tests that load a catalogue of that size.

#include <cstdio>
#include <cstring>

#include "catalog/catalog_builders.h"

namespace {

// The builder runs to the end: nobody is there to cancel it.
class SilentProgress : public astrivo::ProgressReporter {
  public:
    void setProgress(int) override {}
    int isRunning() override { return 1; }
};

}  // namespace

int main(int argc, char** argv) {
    using namespace astrivo;
    const bool hipparcos = argc == 4 && std::strcmp(argv[1], "--hipparcos") == 0;
    if (argc != 3 && !hipparcos) {
        std::fprintf(stderr,
                     "usage: gen_condensed_bright_star [--hipparcos] PUBLISHED CONDENSED\n");
        return 2;
    }
    const char* published = argv[argc - 2];
    const char* condensed = argv[argc - 1];
    CatalogFileNames files;
    files.setFileName(hipparcos ? FileName::HipparcosRaw : FileName::BrightStarRaw, published);
    files.setFileName(hipparcos ? FileName::HipparcosCondensed : FileName::BrightStarCondensed,
                      condensed);
    StarStore stars;
    SilentProgress progress;
    const int32_t records = hipparcos ? buildHipparcos(files, stars, progress)
                                      : buildBrightStar(files, stars, progress);
    if (records < 0) {
        std::fprintf(stderr, "gen_condensed_bright_star: cannot make %s from %s\n", condensed,
                     published);
        return 1;
    }
    std::printf("%s: %d stars\n", condensed, records);
    return 0;
}
