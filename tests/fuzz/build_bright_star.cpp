// libFuzzer program: the Bright Star builder on any raw catalogue file.
#include "catalog_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace astrivo;
    fuzz::buildCondensed(data, size, "build_bright_star", FileName::BrightStarRaw,
                         FileName::BrightStarCondensed, buildBrightStar);
    return 0;
}
