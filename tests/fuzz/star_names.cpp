// libFuzzer program: the star-names reader on any file.
#include "catalog_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace astrivo;
    fuzz::loadNames(data, size, "star_names", FileName::StarNames, &ReferenceTables::loadStarNames,
                    &ReferenceTables::starName, &ReferenceTables::starNameCount);
    return 0;
}
