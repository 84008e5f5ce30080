#include "catalog/reference_tables.h"

#include <algorithm>
#include <cstring>
#include <string_view>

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

// Starts the figure a header line "* Name (Abbreviation)" names; returns its
// entry, or 0 when the figure table is full.
int32_t startFigure(FigureTable& figures, std::string_view header, int32_t segmentsBefore) {
    if (figures.count >= kNameSlots - 1) return 0;
    header.remove_prefix(1);
    if (!header.empty() && header.back() == '\r') header.remove_suffix(1);
    header = header.substr(0, header.find(" ("));
    while (!header.empty() && header.front() == ' ') header.remove_prefix(1);
    while (!header.empty() && header.back() == ' ') header.remove_suffix(1);
    const int32_t entry = ++figures.count;
    const int32_t length = static_cast<int32_t>(std::min<std::size_t>(header.size(), kNameChars));
    figures.length[entry] = length;
    std::memcpy(figures.text[entry].data(), header.data(), length);
    figures.segments[entry] = {segmentsBefore + 1, segmentsBefore};
    return entry;
}

SkyPoint namePosition(const NameTable& table, int32_t index) {
    if (!inTable(index, table.count)) return SkyPoint{};
    return SkyPoint{table.ra[index], table.dec[index], 0.0f};
}

// Opens a reference file for `reader`: 1 when it opened, −1 when it cannot
// be opened (the table is then emptied by the caller), kReadFailed when it
// is refused as far too large.
int32_t openReferenceFile(LineReader& reader, const std::string& path, ReadFailure& failure) {
    failure = ReadFailure::None;
    if (reader.open(path)) return 1;
    failure = reader.failure();
    return failure == ReadFailure::None ? -1 : kReadFailed;
}

}  // namespace

// Each reader fills a table of its own and puts it in place only once the
// file was read to its end or the table is full: a file that cannot be read
// whole leaves the table the user had.
int32_t ReferenceTables::loadConstellationLines(const CatalogFileNames& files) {
    LineReader reader(kReferenceLineChars, kReferenceFileMaxBytes);
    const int32_t opened =
        openReferenceFile(reader, files.fileName(FileName::ConstellationLines), readFailure_);
    if (opened == -1) conLines_.count = 0;
    if (opened != 1) return opened;
    ConstellationLineTable table;
    // A line that does not parse keeps the numbers of the segment before it.
    ConstellationLine segment;
    float* const fields[] = {&segment.ra1, &segment.dec1, &segment.ra2, &segment.dec2};
    std::string_view line;
    int32_t figure = 0;  // the figure the segments read belong to (0: none)
    while (table.count < kConstellationLineSlots - 1 && reader.next(line)) {
        if (!line.empty() && line.front() == '*') {
            figure = startFigure(table.figures, line, table.count);
            continue;
        }
        readFloatsInto(line, fields, 4);
        table.entries[++table.count] = segment;
        if (figure > 0) table.figures.segments[figure].last = table.count;
    }
    readFailure_ = reader.failure();
    if (readFailure_ != ReadFailure::None) return kReadFailed;
    conLines_ = table;
    return conLines_.count;
}

int32_t ReferenceTables::loadConstellationNames(const CatalogFileNames& files) {
    return loadNames(files.fileName(FileName::ConstellationNames), conNames_);
}

int32_t ReferenceTables::loadStarNames(const CatalogFileNames& files) {
    return loadNames(files.fileName(FileName::StarNames), starNames_);
}

int32_t ReferenceTables::loadNames(const std::string& path, NameTable& names) {
    LineReader reader(kReferenceLineChars, kReferenceFileMaxBytes);
    const int32_t opened = openReferenceFile(reader, path, readFailure_);
    if (opened == -1) names.count = 0;
    if (opened != 1) return opened;
    NameTable table;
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
    readFailure_ = reader.failure();
    if (readFailure_ != ReadFailure::None) return kReadFailed;
    names = table;
    return names.count;
}

ConstellationLine ReferenceTables::constellationLine(int32_t index) const {
    if (!inTable(index, conLines_.count)) return ConstellationLine{};
    return conLines_.entries[index];
}

FigureSegments ReferenceTables::constellationFigure(std::string_view name) const {
    const FigureTable& figures = conLines_.figures;
    for (int32_t i = 1; i <= figures.count; ++i) {
        if (name == std::string_view(figures.text[i].data(), figures.length[i]))
            return figures.segments[i];
    }
    return {};
}

char* ReferenceTables::constellationName(char* buffer, int32_t index) const {
    return copyName(conNames_, buffer, index);
}

char* ReferenceTables::starName(char* buffer, int32_t index) const {
    return copyName(starNames_, buffer, index);
}

SkyPoint ReferenceTables::constellationNamePosition(int32_t index) const {
    return namePosition(conNames_, index);
}

SkyPoint ReferenceTables::starNamePosition(int32_t index) const {
    return namePosition(starNames_, index);
}

}  // namespace astrivo
