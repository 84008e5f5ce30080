// libFuzzer program: the constellation-names reader on any file.
#include "catalog_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace astrivo;
    // Hands loadNames the reader, name copier and count as member pointers, so it checks one name
    // per two lines, at most 99.
    fuzz::loadNames(data, size, "constellation_names", FileName::ConstellationNames,
                    &ReferenceTables::loadConstellationNames, &ReferenceTables::constellationName,
                    &ReferenceTables::constellationNameCount);
    return 0;
}
