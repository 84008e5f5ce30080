#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "catalog/large_array.h"
#include "catalog/line_reader.h"
#include "catalog/reference_tables.h"
#include "core/sky_point.h"
#include "platform/progress_reporter.h"

namespace astrivo {

// Entries of the file-name table, in table order (the settings file writes
// them in this order).
enum class FileName : int {
    BrightStarCondensed = 0,
    BrightStarRaw,
    HipparcosCondensed,
    HipparcosRaw,
    TychoCondensed,
    TychoRaw,
    ConstellationLines,
    ConstellationNames,
    StarNames,
    Settings,
};

// Number of entries in the file-name table.
inline constexpr int kFileNameCount = 10;

// Which catalogue the star store holds.
inline constexpr int32_t kCatalogueNone = 0;
inline constexpr int32_t kCatalogueBrightStar = 1;
inline constexpr int32_t kCatalogueHipparcos = 2;
inline constexpr int32_t kCatalogueTycho = 3;

// Slots allocated for each catalogue (index 0 included, never used) and the
// capacity value, 100 below the slot count.
inline constexpr int32_t kBrightStarSlots = 10000;
inline constexpr int32_t kHipparcosSlots = 120000;
inline constexpr int32_t kTychoSlots = 1200000;
inline constexpr int32_t kCapacityMargin = 100;

// Result of a loader or reference-file reader whose file opened but could
// not be read whole (readFailure() tells why); what was loaded before stays.
inline constexpr int32_t kReadFailed = -4;

// Largest files each format is read from: several times the published
// catalogues (Bright Star 1.8 MB, Hipparcos 53 MB, Tycho 372 MB raw), so
// that a file far larger, or one of the endless kind, is refused rather
// than read for minutes.
inline constexpr std::uint64_t kMiB = 1024 * 1024;
inline constexpr std::uint64_t kBrightStarRawMaxBytes = 64 * kMiB;
inline constexpr std::uint64_t kHipparcosRawMaxBytes = 256 * kMiB;
inline constexpr std::uint64_t kTychoRawMaxBytes = 1024 * kMiB;
inline constexpr std::uint64_t kBrightStarCondensedMaxBytes = 64 * kMiB;
inline constexpr std::uint64_t kHipparcosCondensedMaxBytes = 64 * kMiB;
inline constexpr std::uint64_t kTychoCondensedMaxBytes = 256 * kMiB;
inline constexpr std::uint64_t kReferenceFileMaxBytes = 16 * kMiB;

// Magnitude given to a star slot whose condensed line could not be read, so
// that no magnitude limit ever draws it.
inline constexpr float kNeverDrawnMagnitude = 99.99f;

// The star store of the loaded catalogue, the constellation and star-name
// tables, the file-name table and the record texts. Held by value by the sky window.
class CatalogStore {
  public:
    // Allocates a Bright Star-sized store, sets the default file names and
    // makes them absolute; the store and the tables start empty.
    CatalogStore();
    virtual ~CatalogStore();
    CatalogStore(const CatalogStore&) = delete;
    CatalogStore& operator=(const CatalogStore&) = delete;

    // ---- Star store ------------------------------------------------------

    // Which catalogue is loaded: 0 none, 1 Bright Star, 2 Hipparcos, 3 Tycho.
    int32_t catalogueMode() const { return catalogueMode_; }
    // Number of stars held; they are at indices 1 to this count.
    int32_t starCount() const { return starCount_; }
    // Capacity value of the current allocation (slots − 100).
    int32_t capacity() const { return capacity_; }
    // Number of slots allocated, index 0 included.
    int32_t slotCount() const { return slotCount_; }
    // Counter that changes whenever the stars may have changed (a new
    // allocation or a stored star); with the star count it tells a cache
    // built from the store whether it is still valid.
    uint32_t starsVersion() const { return starsVersion_; }

    // Reads the condensed Bright Star file; returns the number of lines read
    // (the new star count) or −1 when the file cannot be opened, in which
    // case the previous catalogue stays loaded. A file that opened but could
    // not be read whole gives kReadFailed and leaves the previous catalogue
    // loaded, for all three loaders.
    int32_t loadBrightStar(ProgressReporter& progress);
    // Reads the condensed Hipparcos file; returns the number of lines read or
    // −1 when the file cannot be opened (the store is then empty).
    int32_t loadHipparcos(ProgressReporter& progress);
    // Reads the condensed Tycho file; returns the number of lines read or −14
    // when the file cannot be opened (the store is then empty).
    int32_t loadTycho(ProgressReporter& progress);

    // Why the last load, build or reference-file read stopped before the end
    // of its file (a read error, a file far too large); None when it read
    // its file to the end or could not open it.
    ReadFailure readFailure() const { return readFailure_; }

    // Writes one star at the index (ignored outside the allocated slots);
    // right ascension and declination in degrees.
    void storeStar(int32_t index, int32_t id, float ra, float dec, float mag);
    // Position (degrees) and visual magnitude of the star at the index; a
    // slot outside the store reads as a never-drawn star at (0°, 0°).
    SkyPoint starRecord(int32_t index) const;
    // Catalogue number of the star at the index (HR, HIP or packed TYC); 0
    // outside the store.
    int32_t starId(int32_t index) const;

    // ---- File-name table -------------------------------------------------

    // The stored name of a table entry (absolute after construction).
    const std::string& fileName(FileName which) const;
    // Replaces a table entry with the given name, kept whole.
    void setFileName(FileName which, std::string_view text);
    // Turns every relative name of the table into an absolute path against
    // the current working directory; a name that cannot be resolved stays.
    void resolvePaths();

    // ---- Constellation lines, constellation names, star names -----------

    // Reads the constellation-lines file; returns the number of segments
    // read (at most 599) or −1 when the file cannot be opened. Reading stops
    // once the table is full. A file that opened but could not be read whole
    // gives kReadFailed and leaves the table as it was; so for the names.
    int32_t loadConstellationLines();
    // Reads the constellation-names file; returns the number of names read
    // (at most 99) or −1 when the file cannot be opened.
    int32_t loadConstellationNames();
    // Reads the star-names file; returns the number of names read (at most
    // 99) or −1 when the file cannot be opened.
    int32_t loadStarNames();

    // Number of constellation-line segments held (entries 1 to this count).
    int32_t constellationLineCount() const { return conLines_.count; }
    // Segment at the index, end points in degrees; zero outside the table.
    ConstellationLine constellationLine(int32_t index) const;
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

    // ==== Catalogue builders and record display ==========================
    // Declared here, implemented in their own files (build_*.cpp,
    // record_display.cpp).
    // ---- begin: builders and record display -----------------------------

    // Characters of each record text, terminator included.
    static constexpr int32_t kRecordTextSize = 500;

    // Writes the condensed Bright Star file from the raw catalogue file, one
    // line per raw record; returns the number of records written (also after
    // a cancel) or −1 when either file cannot be opened, both names are the
    // same file, the raw file cannot be read whole, or the condensed file
    // cannot be written; the old condensed file then stays whole. Leaves the
    // star store alone.
    int32_t buildBrightStar(ProgressReporter& progress);
    // Writes the condensed Hipparcos file like buildBrightStar; empties the
    // star store first (star count 0).
    int32_t buildHipparcos(ProgressReporter& progress);
    // Writes the condensed Tycho file like buildBrightStar; empties the star
    // store first (star count 0).
    int32_t buildTycho(ProgressReporter& progress);

    // Fetches the raw record of star `index` of the loaded catalogue and
    // fills both record texts: 1 when they come from a record, −1 when the
    // raw file cannot be opened, kReadFailed when reading it failed, 0 when
    // no record could be shown (no catalogue loaded, or the index lies
    // outside the raw file); the texts then say why.
    int32_t showRecord(int32_t index);
    // Fetches line `n` of the raw Bright Star file into the record texts;
    // result as showRecord.
    int32_t readBrightStarRecord(int32_t n);
    // Fetches record `n` of the raw Hipparcos file by its byte offset; result
    // as showRecord.
    int32_t readHipparcosRecord(int32_t n);
    // Fetches record `n` of the raw Tycho file by its byte offset; result as
    // showRecord.
    int32_t readTychoRecord(int32_t n);
    // Rebuilds the formatted record from the raw record as a Bright Star one.
    void formatBrightStarRecord();
    // Rebuilds the formatted record from the raw record as a Hipparcos one.
    void formatHipparcosRecord();
    // Rebuilds the formatted record from the raw record as a Tycho one.
    void formatTychoRecord();
    // The raw record as last fetched (line break included), or an error text.
    const char* rawRecord() const { return rawRecord_.data(); }
    // The labelled fields of the last fetched record, or an error text.
    const char* formattedRecord() const { return formattedRecord_.data(); }

    // ---- end: builders and record display -------------------------------

  private:
    // The star arrays with the extent of their slots written since they were
    // last zero-filled.
    struct StarArrays {
        LargeArray<SkyPoint> positions;
        LargeArray<int32_t> ids;
        int32_t writtenSlots = 0;
        // Makes both arrays `slots` long and zero-filled; false when memory
        // is short (they are then empty).
        bool prepare(int32_t slots);
        void release();
        void swap(StarArrays& other) noexcept;
    };
    // Shared body of the three loaders.
    int32_t loadCondensed(int catalogue, ProgressReporter& progress);
    // Shared body of the constellation-name and star-name readers.
    int32_t loadNames(FileName which, NameTable& table);

    int32_t catalogueMode_ = kCatalogueNone;
    int32_t starCount_ = 0;
    // The stars plotted, and the arrays a load fills until it has read its
    // file whole and trades them for the plotted ones.
    StarArrays stars_;
    StarArrays staged_;
    int32_t slotCount_ = 0;
    int32_t capacity_ = 0;
    // Bumped by every load, so a load can tell that a nested command
    // took the staged arrays under it.
    uint32_t allocationGeneration_ = 0;
    ReadFailure readFailure_ = ReadFailure::None;
    uint32_t starsVersion_ = 0;

    ConstellationLineTable conLines_;
    NameTable starNames_;
    NameTable conNames_;

    std::array<std::string, kFileNameCount> fileNames_;

    // ---- begin: builder and record-display members ----------------------
    // Fetches record `n` of a raw file addressed by byte offset (Hipparcos,
    // Tycho) into the raw record; result as showRecord.
    int32_t readFixedLengthRecord(FileName raw, int32_t n, int32_t publishedLength,
                                  const char* missingText);

    std::array<char, kRecordTextSize> rawRecord_{};
    std::array<char, kRecordTextSize> formattedRecord_{};
    // ---- end: builder and record-display members ------------------------
};

}  // namespace astrivo
