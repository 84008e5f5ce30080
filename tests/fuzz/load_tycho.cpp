// libFuzzer program: the condensed Tycho loader on any file.
#include "catalog_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace astrivo;
    fuzz::loadCondensed(data, size, "load_tycho", FileName::TychoCondensed, Catalogue::Tycho);
    return 0;
}
