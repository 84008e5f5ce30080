// libFuzzer program: the constellation-lines reader on any file: one
// segment per line that is no comment, up to 599, all of them finite.
#include <cmath>

#include "catalog_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace astrivo;
    static const std::string path = fuzz::scratchFile("constellation_lines");
    if (!fuzz::writeFile(path, data, size)) return 0;
    static CatalogSet store;  // made once: every reader resets what it fills
    store.files.setFileName(FileName::ConstellationLines, path);
    const int32_t segments = store.references.loadConstellationLines(store.files);

    const std::string_view text(reinterpret_cast<const char*>(data), size);
    int64_t expected = 0;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        if (text[start] != '*') ++expected;
        start = end + 1;
    }
    fuzz::require(segments == std::min<int64_t>(expected, kConstellationLineSlots - 1),
                  "one segment per line that is no comment, up to 599");
    fuzz::require(store.references.constellationLineCount() == segments,
                  "the count is the segments read");
    for (int32_t i = 1; i <= segments; ++i) {
        const ConstellationLine line = store.references.constellationLine(i);
        fuzz::require(std::isfinite(line.ra1) && std::isfinite(line.dec1) &&
                          std::isfinite(line.ra2) && std::isfinite(line.dec2),
                      "stored end points are finite");
    }
    return 0;
}
