// Writes synthetic raw catalogue files in the published layouts, so that the
// builders, the record display and the loaders can be tried at full scale
// without the real catalogues:
//
//   gen_raw_catalogs [--dir DIR] [--bright N] [--hipparcos N] [--tycho N]
//                    [--seed S] [--crlf]
//
// writes DIR/BS_catalog.dat, DIR/hip_main.dat and DIR/tyc_main.dat with the
// published record counts (9110, 118218, 1058332) unless other counts are
// given; a count of 0 skips that file. --crlf ends the lines with "\r\n".

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "support/raw_catalog_writer.h"

namespace {

using astrivo::rawgen::Catalogue;

struct Options {
    std::string dir = ".";
    int64_t counts[3] = {astrivo::rawgen::kBrightStarRecords, astrivo::rawgen::kHipparcosRecords,
                         astrivo::rawgen::kTychoRecords};
    uint64_t seed = 1;
    bool crlf = false;
};

int usage() {
    std::fprintf(stderr,
                 "usage: gen_raw_catalogs [--dir DIR] [--bright N] [--hipparcos N] [--tycho N]\n"
                 "                        [--seed S] [--crlf]\n");
    return 2;
}

bool parseCount(const char* text, int64_t& value) {
    char* end = nullptr;
    const long long parsed = std::strtoll(text, &end, 10);
    if (end == text || *end != '\0' || parsed < 0) return false;
    value = parsed;
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
        if (std::strcmp(arg, "--crlf") == 0) {
            options.crlf = true;
            continue;
        }
        if (value == nullptr) return usage();
        ++i;
        int64_t number = 0;
        if (std::strcmp(arg, "--dir") == 0) {
            options.dir = value;
        } else if (!parseCount(value, number)) {
            return usage();
        } else if (std::strcmp(arg, "--bright") == 0) {
            options.counts[0] = number;
        } else if (std::strcmp(arg, "--hipparcos") == 0) {
            options.counts[1] = number;
        } else if (std::strcmp(arg, "--tycho") == 0) {
            options.counts[2] = number;
        } else if (std::strcmp(arg, "--seed") == 0) {
            options.seed = static_cast<uint64_t>(number);
        } else {
            return usage();
        }
    }

    const Catalogue catalogues[3] = {Catalogue::BrightStar, Catalogue::Hipparcos, Catalogue::Tycho};
    const char* names[3] = {"BS_catalog.dat", "hip_main.dat", "tyc_main.dat"};
    for (int k = 0; k < 3; ++k) {
        if (options.counts[k] == 0) continue;
        const std::string path = options.dir + "/" + names[k];
        if (!astrivo::rawgen::writeCatalogue(path, catalogues[k], options.counts[k],
                                             options.seed + static_cast<uint64_t>(k),
                                             options.crlf ? "\r\n" : "\n")) {
            std::fprintf(stderr, "gen_raw_catalogs: cannot write %s\n", path.c_str());
            return 1;
        }
        std::printf("%s: %lld records\n", path.c_str(), static_cast<long long>(options.counts[k]));
    }
    return 0;
}
