#include <algorithm>
#include <cstring>
#include <string_view>

#include "catalog/catalog_store.h"
#include "catalog/line_reader.h"
#include "catalog/number_reader.h"

namespace astrivo {

namespace {

// Characters of a reference-file line that are read (a 65-character line
// buffer); the rest of a longer line is ignored.
constexpr std::size_t kReferenceLineChars = 64;

// Reads up to `count` numbers into `values` in turn; a number that cannot be
// read leaves it and the ones after it as they were.
void readFloatsInto(std::string_view line, float* const* values, int count) {
    const char* p = line.data();
    const char* end = p + line.size();
    for (int i = 0; i < count; ++i) {
        if (!readFloat(p, end, *values[i])) return;
    }
}

bool inTable(int32_t index, int32_t count) {
    return index >= 1 && index <= count;
}

char* copyName(const NameTable& table, char* buffer, int32_t index) {
    if (buffer == nullptr) return buffer;
    buffer[0] = '\0';
    if (!inTable(index, table.count)) return buffer;
    const int32_t length = table.length[index];
    std::memcpy(buffer, table.text[index].data(), length);
    buffer[length] = '\0';
    return buffer;
}

SkyPoint namePosition(const NameTable& table, int32_t index) {
    if (!inTable(index, table.count)) return SkyPoint{};
    return SkyPoint{table.ra[index], table.dec[index], 0.0f};
}

}  // namespace

int32_t CatalogStore::loadConstellationLines() {
    conLines_.count = 0;
    LineReader reader(kReferenceLineChars);
    if (!reader.open(fileName(FileName::ConstellationLines))) return -1;
    // A line that does not parse keeps the numbers of the segment before it.
    ConstellationLine segment;
    float* const fields[] = {&segment.ra1, &segment.dec1, &segment.ra2, &segment.dec2};
    std::string_view line;
    while (conLines_.count < kConstellationLineSlots - 1 && reader.next(line)) {
        if (!line.empty() && line.front() == '*') continue;
        readFloatsInto(line, fields, 4);
        conLines_.entries[++conLines_.count] = segment;
    }
    return conLines_.count;
}

int32_t CatalogStore::loadConstellationNames() {
    return loadNames(FileName::ConstellationNames, conNames_);
}

int32_t CatalogStore::loadStarNames() {
    return loadNames(FileName::StarNames, starNames_);
}

int32_t CatalogStore::loadNames(FileName which, NameTable& table) {
    table.count = 0;
    LineReader reader(kReferenceLineChars);
    if (!reader.open(fileName(which))) return -1;
    // A position line that does not parse, or is missing at the end of the
    // file, keeps the numbers of the entry before it.
    float ra = 0.0f;
    float dec = 0.0f;
    float* const fields[] = {&ra, &dec};
    std::string_view line;
    while (table.count < kNameSlots - 1 && reader.next(line)) {
        const int32_t entry = ++table.count;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        const int32_t length = static_cast<int32_t>(std::min<std::size_t>(line.size(), kNameChars));
        table.length[entry] = length;
        std::memcpy(table.text[entry].data(), line.data(), length);
        if (reader.next(line)) readFloatsInto(line, fields, 2);
        table.ra[entry] = ra;
        table.dec[entry] = dec;
    }
    return table.count;
}

ConstellationLine CatalogStore::constellationLine(int32_t index) const {
    if (!inTable(index, conLines_.count)) return ConstellationLine{};
    return conLines_.entries[index];
}

char* CatalogStore::constellationName(char* buffer, int32_t index) const {
    return copyName(conNames_, buffer, index);
}

char* CatalogStore::starName(char* buffer, int32_t index) const {
    return copyName(starNames_, buffer, index);
}

SkyPoint CatalogStore::constellationNamePosition(int32_t index) const {
    return namePosition(conNames_, index);
}

SkyPoint CatalogStore::starNamePosition(int32_t index) const {
    return namePosition(starNames_, index);
}

}  // namespace astrivo
