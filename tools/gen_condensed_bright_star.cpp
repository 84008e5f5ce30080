// Makes the condensed Bright Star file that ships in data/ from the published
// catalogue beside it, with the program's own builder (the one Cat → Build
// Bright Star runs), so the shipped file is exactly what a user would build:
//
//   gen_condensed_bright_star PUBLISHED CONDENSED
//
// reads PUBLISHED (data/BS_catalog.dat) and writes CONDENSED
// (data/BS_catalog_cond.dat) through a temporary file and a rename.

#include <cstdio>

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
    if (argc != 3) {
        std::fprintf(stderr, "usage: gen_condensed_bright_star PUBLISHED CONDENSED\n");
        return 2;
    }
    CatalogFileNames files;
    files.setFileName(FileName::BrightStarRaw, argv[1]);
    files.setFileName(FileName::BrightStarCondensed, argv[2]);
    StarStore stars;
    SilentProgress progress;
    const int32_t records = buildBrightStar(files, stars, progress);
    if (records < 0) {
        std::fprintf(stderr, "gen_condensed_bright_star: cannot make %s from %s\n", argv[2],
                     argv[1]);
        return 1;
    }
    std::printf("%s: %d stars\n", argv[2], records);
    return 0;
}
