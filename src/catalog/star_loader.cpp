#include <algorithm>
#include <string_view>

#include "catalog/catalog_store.h"
#include "catalog/line_reader.h"
#include "catalog/number_reader.h"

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
};

const CondensedFormat& formatOf(int catalogue) {
    static constexpr CondensedFormat kBrightStar{
        FileName::BrightStarCondensed, kBrightStarSlots, -1, 1000, 9000, true};
    static constexpr CondensedFormat kHipparcos{
        FileName::HipparcosCondensed, kHipparcosSlots, -1, 1000, 118000, false};
    static constexpr CondensedFormat kTycho{
        FileName::TychoCondensed, kTychoSlots, -14, 10000, 1050000, false};
    if (catalogue == kCatalogueBrightStar) return kBrightStar;
    if (catalogue == kCatalogueHipparcos) return kHipparcos;
    return kTycho;
}

// One star read from a condensed line. A line that does not hold the four
// numbers gives a star that is never drawn, so no phantom appears.
struct CondensedStar {
    int32_t id = 0;
    SkyPoint point{0.0f, 0.0f, kNeverDrawnMagnitude};
};

// `line` comes from a LineReader: it is followed by a NUL and padding, so
// the numbers are read eight bytes at a time right up to its end.
CondensedStar parseCondensedLine(std::string_view line, bool magnitudeFirst) {
    const char* p = line.data();
    const char* end = p + line.size() + LineReader::kLinePadding;
    int32_t id = 0;
    float first = 0.0f;
    float second = 0.0f;
    float third = 0.0f;
    if (!readInt(p, end, id) || !readFloat(p, end, first) || !readFloat(p, end, second) ||
        !readFloat(p, end, third)) {
        return CondensedStar{};
    }
    if (magnitudeFirst) return CondensedStar{id, SkyPoint{second, third, first}};
    return CondensedStar{id, SkyPoint{first, second, third}};
}

}  // namespace

int32_t CatalogStore::loadBrightStar(ProgressReporter& progress) {
    return loadCondensed(kCatalogueBrightStar, progress);
}

int32_t CatalogStore::loadHipparcos(ProgressReporter& progress) {
    return loadCondensed(kCatalogueHipparcos, progress);
}

int32_t CatalogStore::loadTycho(ProgressReporter& progress) {
    return loadCondensed(kCatalogueTycho, progress);
}

int32_t CatalogStore::loadCondensed(int catalogue, ProgressReporter& progress) {
    const CondensedFormat& format = formatOf(catalogue);
    LineReader reader(kCondensedLineChars);
    if (catalogue == kCatalogueBrightStar) {
        // A missing Bright Star file leaves the loaded catalogue alone.
        if (!reader.open(fileName(format.file))) return format.openFailure;
        starCount_ = 0;
        if (!allocateStars(format.slots)) return format.openFailure;
    } else {
        starCount_ = 0;
        if (!allocateStars(format.slots)) return format.openFailure;
        if (!reader.open(fileName(format.file))) return format.openFailure;
    }

    const uint32_t generation = allocationGeneration_;
    SkyPoint* const positions = positions_.data();
    int32_t* const ids = ids_.data();
    const int32_t capacity = capacity_;
    int32_t lines = 0;
    int running = 1;
    std::string_view line;
    // Stops at the capacity value, so nothing is ever written past the slots.
    while (running == 1 && lines < capacity && reader.next(line)) {
        ++lines;
        const CondensedStar star = parseCondensedLine(line, format.magnitudeFirst);
        positions[lines] = star.point;
        ids[lines] = star.id;
        if (lines % format.progressEvery == 0) {
            starCount_ = lines;
            writtenSlots_ = lines + 1;
            progress.setProgress(static_cast<int>(lines * int64_t{100} / format.progressDivisor));
            running = progress.isRunning();
            // A load run from inside the progress report replaced the
            // arrays: its result stands.
            if (generation != allocationGeneration_) return lines;
        }
    }
    starCount_ = lines;
    writtenSlots_ = std::max(writtenSlots_, lines + 1);
    catalogueMode_ = catalogue;
    return lines;
}

}  // namespace astrivo
