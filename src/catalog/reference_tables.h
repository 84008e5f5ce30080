#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "catalog/catalog_file_names.h"
#include "catalog/line_reader.h"
#include "core/sky_point.h"

namespace astrivo {

// Largest reference file read (constellation lines and names, star names).
inline constexpr std::uint64_t kReferenceFileMaxBytes = 16 * kMiB;

// Entries of the constellation-line table (index 0 unused): 599 segments.
inline constexpr int32_t kConstellationLineSlots = 600;
// Entries of each name table (index 0 unused): 99 names.
inline constexpr int32_t kNameSlots = 100;
// Characters kept of a name (not terminated in the table).
inline constexpr int32_t kNameChars = 16;

// One segment of a constellation figure: both end points in degrees.
struct ConstellationLine {
    float ra1 = 0.0f;
    float dec1 = 0.0f;
    float ra2 = 0.0f;
    float dec2 = 0.0f;
};

// The segments of one constellation's figure: entries first to last of the
// line table; none when last < first.
struct FigureSegments {
    int32_t first = 1;
    int32_t last = 0;
};

// The figures the segments make, as the lines file heads each with a line
// "* Name (Abbreviation)": entries 1 to count, each the name (0 to 16
// characters) and its segments.
struct FigureTable {
    int32_t count = 0;
    std::array<int32_t, kNameSlots> length{};
    std::array<std::array<char, kNameChars>, kNameSlots> text{};
    std::array<FigureSegments, kNameSlots> segments{};
};

// The constellation figures: segments at entries 1 to count, and which
// figure each belongs to.
struct ConstellationLineTable {
    int32_t count = 0;
    std::array<ConstellationLine, kConstellationLineSlots> entries{};
    FigureTable figures;
};

// Labels with sky positions (constellation names or star names): entries 1
// to count, each a name of 0 to 16 characters and a position in degrees.
struct NameTable {
    int32_t count = 0;
    std::array<int32_t, kNameSlots> length{};
    std::array<float, kNameSlots> ra{};
    std::array<float, kNameSlots> dec{};
    std::array<std::array<char, kNameChars>, kNameSlots> text{};
};

// The constellation lines, constellation names and star names, read from
// the reference files.
class ReferenceTables {
  public:
    // Reads the constellation-lines file named in `files`; returns the number
    // of segments read (at most 599) or −1 when the file cannot be opened.
    // Reading stops once the table is full. A file that opened but could not
    // be read whole gives kReadFailed and leaves the table as it was; so for
    // the names.
    int32_t loadConstellationLines(const CatalogFileNames& files);
    // Reads the constellation-names file; returns the number of names read
    // (at most 99) or −1 when the file cannot be opened.
    int32_t loadConstellationNames(const CatalogFileNames& files);
    // Reads the star-names file; returns the number of names read (at most
    // 99) or −1 when the file cannot be opened.
    int32_t loadStarNames(const CatalogFileNames& files);

    // Why the last read stopped before the end of its file (a read error, a
    // file far too large); None when it read its file to the end or could
    // not open it.
    ReadFailure readFailure() const { return readFailure_; }

    // Number of constellation-line segments held (entries 1 to this count).
    int32_t constellationLineCount() const { return conLines_.count; }
    // Segment at the index, end points in degrees; zero outside the table.
    ConstellationLine constellationLine(int32_t index) const;
    // The segments of the figure headed by that constellation name (exactly
    // as the lines file writes it, at most 16 characters); none when no
    // figure has that name.
    FigureSegments constellationFigure(std::string_view name) const;
    // Number of constellation names held (entries 1 to this count).
    int32_t constellationNameCount() const { return conNames_.count; }
    // Number of star names held (entries 1 to this count).
    int32_t starNameCount() const { return starNames_.count; }
    // Copies the name at the index into the buffer (at least 17 characters),
    // terminated; returns the buffer (an empty text outside the table).
    char* constellationName(char* buffer, int32_t index) const;
    // Copies the star name at the index into the buffer (at least 17
    // characters), terminated; returns the buffer.
    char* starName(char* buffer, int32_t index) const;
    // Label position of the constellation name, degrees, magnitude field 0.
    SkyPoint constellationNamePosition(int32_t index) const;
    // Label position of the star name, degrees, magnitude field 0.
    SkyPoint starNamePosition(int32_t index) const;

  private:
    // Shared body of the constellation-name and star-name readers.
    int32_t loadNames(const std::string& path, NameTable& table);

    ConstellationLineTable conLines_;
    NameTable starNames_;
    NameTable conNames_;
    ReadFailure readFailure_ = ReadFailure::None;
};

}  // namespace astrivo
