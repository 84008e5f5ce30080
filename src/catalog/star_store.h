#pragma once

#include <cstdint>

#include "catalog/catalog_file_names.h"
#include "catalog/catalogue.h"
#include "catalog/colour_index.h"
#include "catalog/large_array.h"
#include "catalog/line_reader.h"
#include "core/replace_failure.h"
#include "core/sky_point.h"
#include "platform/progress_reporter.h"

namespace astrivo {

// Slots allocated for each catalogue (index 0 included, never used) and the
// capacity value, 100 below the slot count.
inline constexpr int32_t kBrightStarSlots = 10000;
inline constexpr int32_t kHipparcosSlots = 120000;
inline constexpr int32_t kTychoSlots = 1200000;
inline constexpr int32_t kCapacityMargin = 100;

// Largest condensed files read: several times what the builders write from
// the published catalogues.
inline constexpr std::uint64_t kBrightStarCondensedMaxBytes = 64 * kMiB;
inline constexpr std::uint64_t kHipparcosCondensedMaxBytes = 64 * kMiB;
inline constexpr std::uint64_t kTychoCondensedMaxBytes = 256 * kMiB;

// Magnitude given to a star slot whose condensed line could not be read, so
// that no magnitude limit ever draws it.
inline constexpr float kNeverDrawnMagnitude = 99.99f;

// The stars of the loaded catalogue: position, magnitude and catalogue
// number at indices 1 to the star count.
class StarStore {
  public:
    // Allocates a Bright Star-sized store; it starts empty.
    StarStore();
    StarStore(const StarStore&) = delete;
    StarStore& operator=(const StarStore&) = delete;

    // Which catalogue is loaded.
    Catalogue catalogueMode() const { return catalogueMode_; }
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

    // Reads the catalogue's condensed file named in `files`; returns the
    // number of lines read (the new star count), or when the file cannot be
    // opened −1 for Bright Star (the previous catalogue stays loaded) and
    // Hipparcos, −14 for Tycho (the store is then empty). A file that opened
    // but could not be read whole gives kReadFailed and leaves the previous
    // catalogue loaded, colours and all.
    //
    // When the published catalogue named in `files` (the raw file its
    // builder reads) can be opened, the stars' B−V colours are read from it
    // alongside: record k gives the colour of the star of condensed line k,
    // as the builder made line k from record k, provided the record bears
    // that star's number. Without the published file, or when it cannot be
    // read whole, every colour is unknown; the stars load all the same.
    int32_t load(Catalogue catalogue, const CatalogFileNames& files, ProgressReporter& progress);

    // Why the last load or build stopped before the end of its file (a read
    // error, a file far too large); None when it read its file to the end or
    // could not open it.
    ReadFailure readFailure() const { return readFailure_; }
    // Records why a build stopped (see readFailure).
    void setReadFailure(ReadFailure failure) { readFailure_ = failure; }
    // Why the last build could not write its condensed file; None when it
    // wrote it or stopped before.
    ReplaceFailure writeFailure() const { return writeFailure_; }
    void setWriteFailure(ReplaceFailure failure) { writeFailure_ = failure; }
    // Stops plotting the loaded stars (star count 0) until the next load.
    void dropStars() { starCount_ = 0; }

    // Writes one star at the index (ignored outside the allocated slots);
    // right ascension and declination in degrees.
    void storeStar(int32_t index, int32_t id, float ra, float dec, float mag);
    // Position (degrees) and visual magnitude of the star at the index; a
    // slot outside the store reads as a never-drawn star at (0°, 0°).
    SkyPoint starRecord(int32_t index) const;
    // Catalogue number of the star at the index (HR, HIP or packed TYC); 0
    // outside the store.
    int32_t starId(int32_t index) const;
    // B−V colour code of the star at the index; kUnknownColour when the
    // loaded catalogue has no colours or outside the store.
    ColourCode colourCode(int32_t index) const {
        return index >= 0 && static_cast<std::size_t>(index) < colours_.size() ? colours_[index]
                                                                               : kUnknownColour;
    }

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

    Catalogue catalogueMode_ = Catalogue::None;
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
    ReplaceFailure writeFailure_ = ReplaceFailure::None;
    uint32_t starsVersion_ = 0;
    // Colour codes by star index, as long as the star arrays when the
    // loaded catalogue's colours were found; empty otherwise. A load fills
    // the staged codes and trades them in with the staged stars.
    LargeArray<ColourCode> colours_;
    LargeArray<ColourCode> stagedColours_;
};

}  // namespace astrivo
