#include "catalog/catalog_builders.h"

#include <filesystem>
#include <limits>
#include <string>
#include <string_view>

#include "catalog/buffered_file_writer.h"
#include "catalog/condensed_lines.h"
#include "catalog/line_reader.h"
#include "catalog/raw_records.h"

namespace astrivo {

namespace {

// How one raw catalogue becomes its condensed file.
struct BuildPlan {
    std::size_t maxLineChars;  // characters of a raw line that are kept
    int32_t progressEvery;     // records between progress reports
    int64_t progressDivisor;   // percent = records × 100 / divisor
    CondensedStar (*parse)(std::string_view line);
    std::size_t (*write)(char* out, const CondensedStar& star);
    std::uint64_t maxBytes;  // largest raw file read
};

std::size_t writeBrightStar(char* out, const CondensedStar& s) {
    return writeBrightStarLine(out, s.id, s.mag, s.ra, s.dec);
}

std::size_t writeHipparcos(char* out, const CondensedStar& s) {
    return writeHipparcosLine(out, s.id, s.ra, s.dec, s.mag);
}

std::size_t writeTycho(char* out, const CondensedStar& s) {
    return writeTychoLine(out, s.id, s.ra, s.dec, s.mag);
}

// The published records are 197, 450 and 350 characters; the columns read
// end at 107 and 76. A longer line is cut but stays one record.
constexpr BuildPlan kBrightStarPlan{
    198, 1000, 9000, parseBrightStarRecord, writeBrightStar, kBrightStarRawMaxBytes};
constexpr BuildPlan kHipparcosPlan{
    478, 10000, 118000, parseHipparcosRecord, writeHipparcos, kHipparcosRawMaxBytes};
constexpr BuildPlan kTychoPlan{
    478, 10000, 1050000, parseTychoRecord, writeTycho, kTychoRawMaxBytes};

// Streams the raw file into the condensed file, one line per raw record,
// reporting progress and stopping at a cancel. Memory stays the two fixed
// buffers whatever the file size. The lines go to a temporary file beside
// the condensed one, which takes its place when the loop ends, finished or
// cancelled: until then, and for good when a read or a write fails, the old
// condensed file stands as it was (a load during a progress report reads it
// whole). Returns the number of records written, or −1 when a file cannot
// be opened, both names are the same file, the raw file cannot be read
// whole (`failure` then says why), or the condensed file cannot be written
// (`writeFailure` then says why).
int32_t buildCondensed(const std::string& rawPath, const std::string& condensedPath,
                       const BuildPlan& plan, ProgressReporter& progress, ReadFailure& failure,
                       ReplaceFailure& writeFailure) {
    LineReader reader(plan.maxLineChars, plan.maxBytes);
    failure = ReadFailure::None;
    writeFailure = ReplaceFailure::None;
    if (!reader.open(rawPath)) {
        failure = reader.failure();
        return -1;
    }
    // Writing the condensed file over the raw one would destroy the
    // catalogue while it is being read.
    std::error_code error;
    if (std::filesystem::equivalent(rawPath, condensedPath, error)) return -1;
    BufferedFileWriter writer;
    if (!writer.open(condensedPath)) {
        writeFailure = writer.failure();
        return -1;
    }

    int32_t records = 0;
    int running = 1;
    std::string_view line;
    while (running == 1 && records < std::numeric_limits<int32_t>::max() && reader.next(line)) {
        ++records;
        char* out = writer.reserve(kCondensedLineRoom);
        writer.commit(plan.write(out, plan.parse(line)));
        if (records % plan.progressEvery == 0) {
            progress.setProgress(static_cast<int>(records * int64_t{100} / plan.progressDivisor));
            running = progress.isRunning();
        }
    }
    failure = reader.failure();
    if (failure != ReadFailure::None) return -1;  // the writer's file is dropped unused
    if (writer.close()) return records;
    writeFailure = writer.failure();
    return -1;
}

// Runs the plan on the catalogue's raw and condensed files, recording in the
// store why the raw file could not be read whole.
int32_t buildFrom(const CatalogFileNames& files, FileName raw, FileName condensed,
                  const BuildPlan& plan, StarStore& stars, ProgressReporter& progress) {
    ReadFailure failure = ReadFailure::None;
    ReplaceFailure writeFailure = ReplaceFailure::None;
    const int32_t records = buildCondensed(files.fileName(raw), files.fileName(condensed), plan,
                                           progress, failure, writeFailure);
    stars.setReadFailure(failure);
    stars.setWriteFailure(writeFailure);
    return records;
}

}  // namespace

int32_t buildBrightStar(const CatalogFileNames& files, StarStore& stars,
                        ProgressReporter& progress) {
    return buildFrom(files, FileName::BrightStarRaw, FileName::BrightStarCondensed, kBrightStarPlan,
                     stars, progress);
}

int32_t buildHipparcos(const CatalogFileNames& files, StarStore& stars,
                       ProgressReporter& progress) {
    // The loaded stars are no longer plotted until a catalogue is loaded.
    stars.dropStars();
    return buildFrom(files, FileName::HipparcosRaw, FileName::HipparcosCondensed, kHipparcosPlan,
                     stars, progress);
}

int32_t buildTycho(const CatalogFileNames& files, StarStore& stars, ProgressReporter& progress) {
    stars.dropStars();
    return buildFrom(files, FileName::TychoRaw, FileName::TychoCondensed, kTychoPlan, stars,
                     progress);
}

}  // namespace astrivo
