// libFuzzer program: the condensed Bright Star loader on any file.
#include "catalog_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace astrivo;
    fuzz::loadCondensed(data, size, "load_bright_star", FileName::BrightStarCondensed,
                        Catalogue::BrightStar);
    return 0;
}
