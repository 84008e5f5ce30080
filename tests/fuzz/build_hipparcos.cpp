// libFuzzer program: the Hipparcos builder on any raw catalogue file.
#include "catalog_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace astrivo;
    fuzz::buildCondensed(data, size, "build_hipparcos", FileName::HipparcosRaw,
                         FileName::HipparcosCondensed, buildHipparcos);
    return 0;
}
