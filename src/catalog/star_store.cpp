#include "catalog/star_store.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "catalog/number_reader.h"
#include "catalog/published_colours.h"
#include "catalog/raw_records.h"

namespace astrivo {

namespace {

// Characters of a condensed line that are read (the reader's 49-character
// buffer); the written lines are at most 44 characters long.
constexpr std::size_t kCondensedLineChars = 48;

// How one condensed catalogue is read.
struct CondensedFormat {
    FileName file;
    int32_t slots;
    int32_t openFailure;      // result when the file cannot be opened
    int32_t progressEvery;    // lines between progress reports
    int64_t progressDivisor;  // percent = lines × 100 / divisor
    bool magnitudeFirst;      // Bright Star: id, magnitude, ra, dec
    std::uint64_t maxBytes;   // largest file read
    // The published catalogue the condensed file is built from, and the
    // largest such file read.
    FileName published;
    std::uint64_t publishedMaxBytes;
};

const CondensedFormat& formatOf(Catalogue catalogue) {
    static constexpr CondensedFormat kBrightStar{FileName::BrightStarCondensed,
                                                 kBrightStarSlots,
                                                 -1,
                                                 1000,
                                                 9000,
                                                 true,
                                                 kBrightStarCondensedMaxBytes,
                                                 FileName::BrightStarRaw,
                                                 kBrightStarRawMaxBytes};
    static constexpr CondensedFormat kHipparcos{FileName::HipparcosCondensed,
                                                kHipparcosSlots,
                                                -1,
                                                1000,
                                                118000,
                                                false,
                                                kHipparcosCondensedMaxBytes,
                                                FileName::HipparcosRaw,
                                                kHipparcosRawMaxBytes};
    static constexpr CondensedFormat kTycho{FileName::TychoCondensed,
                                            kTychoSlots,
                                            -14,
                                            10000,
                                            1050000,
                                            false,
                                            kTychoCondensedMaxBytes,
                                            FileName::TychoRaw,
                                            kTychoRawMaxBytes};
    if (catalogue == Catalogue::BrightStar) return kBrightStar;
    if (catalogue == Catalogue::Hipparcos) return kHipparcos;
    return kTycho;
}

// One star read from a condensed line. A line that does not hold the four
// numbers gives a star that is never drawn, so no phantom appears.
struct LineStar {
    int32_t id = 0;
    SkyPoint point{0.0f, 0.0f, kNeverDrawnMagnitude};
};

// `line` comes from a LineReader: it is followed by a NUL and padding, so
// the numbers are read eight bytes at a time right up to its end.
LineStar parseCondensedLine(std::string_view line, bool magnitudeFirst) {
    const char* p = line.data();
    const char* end = p + line.size() + LineReader::kLinePadding;
    int32_t id = 0;
    float first = 0.0f;
    float second = 0.0f;
    float third = 0.0f;
    if (!readInt(p, end, id) || !readFloat(p, end, first) || !readFloat(p, end, second) ||
        !readFloat(p, end, third)) {
        return LineStar{};
    }
    if (magnitudeFirst) return LineStar{id, SkyPoint{second, third, first}};
    return LineStar{id, SkyPoint{first, second, third}};
}

// A slot that holds no star: a magnitude no limit reaches, at (0°, 0°).
constexpr SkyPoint kNeverDrawn{0.0f, 0.0f, kNeverDrawnMagnitude};

// Makes `codes` `slots` long with every code unknown, reusing the memory it
// has when the size is the same; false when memory is short.
bool prepareColours(LargeArray<ColourCode>& codes, int32_t slots) {
    const auto count = static_cast<std::size_t>(slots);
    if (codes.size() == count) {
        std::fill(codes.data(), codes.data() + count, kUnknownColour);
        return true;
    }
    return codes.allocate(count);
}

}  // namespace

StarStore::StarStore() {
    if (stars_.prepare(kBrightStarSlots)) {
        slotCount_ = kBrightStarSlots;
        capacity_ = kBrightStarSlots - kCapacityMargin;
    }
}

bool StarStore::StarArrays::prepare(int32_t slots) {
    const auto written = static_cast<std::size_t>(writtenSlots);
    writtenSlots = 0;
    const auto count = static_cast<std::size_t>(slots);
    if (slots > 0 && positions.size() == count && ids.size() == count) {
        // The same catalogue size again: clear the slots written before
        // rather than trade the arrays for fresh pages of memory.
        std::fill(positions.data(), positions.data() + written, SkyPoint{});
        std::fill(ids.data(), ids.data() + written, 0);
        return true;
    }
    if (positions.allocate(count) && ids.allocate(count)) return true;
    release();
    return false;
}

void StarStore::StarArrays::release() {
    positions.release();
    ids.release();
    writtenSlots = 0;
}

void StarStore::StarArrays::swap(StarArrays& other) noexcept {
    positions.swap(other.positions);
    ids.swap(other.ids);
    std::swap(writtenSlots, other.writtenSlots);
}

void StarStore::storeStar(int32_t index, int32_t id, float ra, float dec, float mag) {
    if (index < 0 || index >= slotCount_) return;
    ++starsVersion_;
    stars_.writtenSlots = std::max(stars_.writtenSlots, index + 1);
    stars_.positions[index] = SkyPoint{ra, dec, mag};
    stars_.ids[index] = id;
}

SkyPoint StarStore::starRecord(int32_t index) const {
    if (index < 0 || index >= slotCount_) return kNeverDrawn;
    return stars_.positions[index];
}

int32_t StarStore::starId(int32_t index) const {
    if (index < 0 || index >= slotCount_) return 0;
    return stars_.ids[index];
}

// The stars are read into the staged arrays and traded for the plotted ones
// only once the file was read to its end (or the user cancelled): a file
// that fails part-way leaves the catalogue the user had, and a plot run from
// a progress report draws that catalogue meanwhile.
int32_t StarStore::load(Catalogue catalogue, const CatalogFileNames& files,
                        ProgressReporter& progress) {
    const CondensedFormat& format = formatOf(catalogue);
    readFailure_ = ReadFailure::None;
    LineReader reader(kCondensedLineChars, format.maxBytes);
    if (!reader.open(files.fileName(format.file))) {
        readFailure_ = reader.failure();
        if (readFailure_ != ReadFailure::None) return kReadFailed;
        // A missing Bright Star file leaves the loaded catalogue alone; the
        // others leave an empty store.
        if (catalogue != Catalogue::BrightStar) starCount_ = 0;
        return format.openFailure;
    }
    const uint32_t generation = ++allocationGeneration_;
    if (!staged_.prepare(format.slots)) return format.openFailure;

    SkyPoint* const positions = staged_.positions.data();
    int32_t* const ids = staged_.ids.data();
    // The published catalogue, read record by record in step with the
    // condensed lines; null colours when there is none.
    LineReader published(kPublishedColourChars, format.publishedMaxBytes);
    ColourCode* colours = nullptr;
    if (published.open(files.fileName(format.published)) &&
        prepareColours(stagedColours_, format.slots)) {
        colours = stagedColours_.data();
    }
    const int32_t capacity = format.slots - kCapacityMargin;
    int32_t lines = 0;
    int running = 1;
    std::string_view line;
    // Stops at the capacity value, so nothing is ever written past the slots.
    while (running == 1 && lines < capacity && reader.next(line)) {
        ++lines;
        const LineStar star = parseCondensedLine(line, format.magnitudeFirst);
        positions[lines] = star.point;
        ids[lines] = star.id;
        std::string_view record;
        if (colours != nullptr && published.next(record)) {
            colours[lines] = publishedColourCode(catalogue, record, star.id);
        }
        if (lines % format.progressEvery == 0) {
            staged_.writtenSlots = lines + 1;
            progress.setProgress(static_cast<int>(lines * int64_t{100} / format.progressDivisor));
            running = progress.isRunning();
            // A load run from inside the progress report took the staged
            // arrays: its result stands.
            if (generation != allocationGeneration_) return lines;
        }
    }
    staged_.writtenSlots = std::max(staged_.writtenSlots, lines + 1);
    if (reader.failure() != ReadFailure::None) {
        readFailure_ = reader.failure();
        return kReadFailed;
    }
    stars_.swap(staged_);
    // The arrays of another catalogue's size are not kept for the next load.
    if (staged_.positions.size() != stars_.positions.size()) staged_.release();
    // Colours of a published file that could not be read whole are not
    // trusted.
    if (colours != nullptr && published.failure() == ReadFailure::None) {
        colours_.swap(stagedColours_);
    } else {
        colours_.release();
    }
    if (stagedColours_.size() != colours_.size()) stagedColours_.release();
    ++starsVersion_;
    slotCount_ = format.slots;
    capacity_ = capacity;
    starCount_ = lines;
    catalogueMode_ = catalogue;
    return lines;
}

}  // namespace astrivo
