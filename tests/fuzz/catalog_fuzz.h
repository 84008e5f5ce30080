#pragma once

// The bodies of the catalogue fuzz programs: each writes the input to a
// scratch file, names it in a fresh store's file-name table, runs one reader
// and checks what the reader promises about any file.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "catalog/catalog_builders.h"
#include "catalog/catalog_set.h"
#include "fuzz_support.h"

namespace astrivo::fuzz {

// Number of lines the catalogue readers see in the text: every line break
// ends one, and a last line without a break counts when it is not empty.
inline int64_t lineCount(std::string_view text) {
    const auto breaks = std::count(text.begin(), text.end(), '\n');
    return breaks + (!text.empty() && text.back() != '\n' ? 1 : 0);
}

// Runs a condensed loader on the input: one star per line up to the
// capacity, every position and magnitude finite, the catalogue mode set.
inline void loadCondensed(const uint8_t* data, std::size_t size, const char* reader, FileName file,
                          Catalogue catalogue) {
    static const std::string path = scratchFile(reader);
    if (!writeFile(path, data, size)) return;
    static CatalogSet store;  // made once: every reader resets what it fills
    store.files.setFileName(file, path);
    testing::SilentProgress progress;
    const int32_t lines = store.stars.load(catalogue, store.files, progress);
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    require(lines == std::min<int64_t>(lineCount(text), store.stars.capacity()),
            "one star per line, up to the capacity");
    require(store.stars.starCount() == lines, "the star count is the number of lines read");
    require(store.stars.catalogueMode() == catalogue, "the catalogue mode is set");
    for (int32_t i = 1; i <= lines; ++i) {
        const SkyPoint star = store.stars.starRecord(i);
        require(std::isfinite(star.ra) && std::isfinite(star.dec) && std::isfinite(star.mag),
                "stored values are finite");
    }
}

// Runs a builder on the input as the raw catalogue: one condensed line per
// raw line, nothing after the last line break.
inline void buildCondensed(const uint8_t* data, std::size_t size, const char* reader, FileName raw,
                           FileName condensed,
                           int32_t (*build)(const CatalogFileNames&, StarStore&,
                                            ProgressReporter&)) {
    static const std::string rawPath = scratchFile(reader);
    static const std::string condensedPath = rawPath + "_cond";
    if (!writeFile(rawPath, data, size)) return;
    static CatalogSet store;  // made once: every reader resets what it fills
    store.files.setFileName(raw, rawPath);
    store.files.setFileName(condensed, condensedPath);
    testing::SilentProgress progress;
    const int32_t records = build(store.files, store.stars, progress);
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    require(records == lineCount(text), "one record per raw line");
    const std::string written = readFile(condensedPath);
    require(std::count(written.begin(), written.end(), '\n') == records,
            "one condensed line per record");
    require(written.empty() || written.back() == '\n', "every condensed line ends");
}

// Runs a name-file reader on the input: a name per pair of lines up to 99,
// each at most 16 characters and copied out terminated.
inline void loadNames(const uint8_t* data, std::size_t size, const char* reader, FileName file,
                      int32_t (ReferenceTables::*load)(const CatalogFileNames&),
                      char* (ReferenceTables::*name)(char*, int32_t) const,
                      int32_t (ReferenceTables::*count)() const) {
    static const std::string path = scratchFile(reader);
    if (!writeFile(path, data, size)) return;
    static CatalogSet store;  // made once: every reader resets what it fills
    store.files.setFileName(file, path);
    const int32_t names = (store.references.*load)(store.files);
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    require(names == std::min<int64_t>((lineCount(text) + 1) / 2, kNameSlots - 1),
            "one name per pair of lines, up to 99");
    require((store.references.*count)() == names, "the count is the number of names read");
    for (int32_t i = 0; i <= names + 1; ++i) {
        char buffer[kNameChars + 1];
        std::memset(buffer, 'x', sizeof buffer);
        (store.references.*name)(buffer, i);
        require(std::memchr(buffer, '\0', sizeof buffer) != nullptr, "a name fits 17 characters");
    }
}

}  // namespace astrivo::fuzz
