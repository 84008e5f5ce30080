// libFuzzer program: the condensed Hipparcos loader on any file.
#include "catalog_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace astrivo;
    fuzz::loadCondensed(data, size, "load_hipparcos", FileName::HipparcosCondensed,
                        Catalogue::Hipparcos);
    return 0;
}
