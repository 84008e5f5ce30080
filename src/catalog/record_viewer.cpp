#include "catalog/record_viewer.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "catalog/line_reader.h"
#include "catalog/raw_records.h"
#include "catalog/record_format.h"

namespace astrivo {

namespace {

using RecordText = std::array<char, RecordViewer::kRecordTextSize>;

// Characters of a raw line kept in the raw record: room is left for the
// line break and the terminator.
constexpr std::size_t kRawLineChars = RecordViewer::kRecordTextSize - 2;

// Published record lengths with their one-byte line ends; used only when the
// first record of a file shows no line end to measure.
constexpr int32_t kHipparcosRecordBytes = 451;
constexpr int32_t kTychoRecordBytes = 351;

void setText(RecordText& field, std::string_view text) {
    const std::size_t n = std::min(text.size(), field.size() - 1);
    if (n > 0) std::memcpy(field.data(), text.data(), n);
    field[n] = '\0';
}

// The raw record holds the line as read, its line break included; a "\r"
// before the break belongs to the break and is dropped.
void setRawLine(RecordText& field, std::string_view line) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    line = line.substr(0, kRawLineChars);
    if (!line.empty()) std::memcpy(field.data(), line.data(), line.size());
    field[line.size()] = '\n';
    field[line.size() + 1] = '\0';
}

// The raw record's characters without its line break.
std::string_view recordCharacters(const RecordText& field) {
    std::string_view text(field.data());
    if (!text.empty() && text.back() == '\n') text.remove_suffix(1);
    return text;
}

void setBoth(RecordText& raw, RecordText& formatted, std::string_view rawText,
             std::string_view formattedText) {
    setText(raw, rawText);
    setText(formatted, formattedText);
}

// Both texts say that the raw file holds no record `n`.
void setNoRecord(RecordText& raw, RecordText& formatted, int32_t n) {
    char text[64];
    std::snprintf(text, sizeof text, "No Record %d in Catalog File", static_cast<int>(n));
    setBoth(raw, formatted, text, text);
}

// Both texts say that the raw file could not be read: what it holds is not
// known, so nothing is said about record numbers.
int32_t setReadError(RecordText& raw, RecordText& formatted) {
    setBoth(raw, formatted, "Read Error in Catalog File", "Read Error in Catalog File");
    return kReadFailed;
}

void format(RecordLayout layout, const RecordText& raw, RecordText& formatted) {
    formatRecordText(layout, recordCharacters(raw), formatted.data(), formatted.size());
}

}  // namespace

int32_t RecordViewer::showRecord(const CatalogFileNames& files, Catalogue catalogue,
                                 int32_t index) {
    switch (catalogue) {
        case Catalogue::BrightStar:
            return readBrightStarRecord(files, index);
        case Catalogue::Hipparcos:
            return readHipparcosRecord(files, index);
        case Catalogue::Tycho:
            return readTychoRecord(files, index);
        default:
            setBoth(rawRecord_, formattedRecord_, "CatalogMode Error", ".");
            return 0;
    }
}

int32_t RecordViewer::readBrightStarRecord(const CatalogFileNames& files, int32_t n) {
    LineReader reader(kRawLineChars, kBrightStarRawMaxBytes);
    if (!reader.open(files.fileName(FileName::BrightStarRaw))) {
        setBoth(rawRecord_, formattedRecord_, "BSCat File Not Found", "File Not Found");
        return -1;
    }
    // Record n is line n: one physical line is one record, however long.
    std::string_view line;
    int32_t lines = 0;
    while (lines < n && reader.next(line)) ++lines;
    if (reader.failure() == ReadFailure::ReadError)
        return setReadError(rawRecord_, formattedRecord_);
    if (n < 1 || lines < n) {
        setNoRecord(rawRecord_, formattedRecord_, n);
        return 0;
    }
    setRawLine(rawRecord_, line);
    format(RecordLayout::BrightStar, rawRecord_, formattedRecord_);
    return 1;
}

int32_t RecordViewer::readHipparcosRecord(const CatalogFileNames& files, int32_t n) {
    const int32_t result = readFixedLengthRecord(files.fileName(FileName::HipparcosRaw), n,
                                                 kHipparcosRecordBytes, "HipCat File Not Found");
    if (result == 1) format(RecordLayout::Hipparcos, rawRecord_, formattedRecord_);
    return result;
}

int32_t RecordViewer::readTychoRecord(const CatalogFileNames& files, int32_t n) {
    const int32_t result = readFixedLengthRecord(files.fileName(FileName::TychoRaw), n,
                                                 kTychoRecordBytes, "TycCat File Not Found");
    if (result == 1) format(RecordLayout::Tycho, rawRecord_, formattedRecord_);
    return result;
}

int32_t RecordViewer::readFixedLengthRecord(const std::string& path, int32_t n,
                                            int32_t publishedLength, const char* missingText) {
    const int fd = openRegularDescriptor(path);
    if (fd < 0) {
        setBoth(rawRecord_, formattedRecord_, missingText, "File Not Found");
        return -1;
    }
    // The record length, line end included, is measured on the first record,
    // so files with "\r\n" line ends are addressed as well as the published
    // ones with "\n".
    char bytes[kRecordTextSize];
    ssize_t got = readFully(fd, bytes, sizeof bytes);
    const void* firstBreak = got > 0 ? std::memchr(bytes, '\n', got) : nullptr;
    const int64_t recordBytes =
        firstBreak != nullptr ? static_cast<const char*>(firstBreak) - bytes + 1 : publishedLength;
    const int64_t offset = (static_cast<int64_t>(n) - 1) * recordBytes;
    if (got >= 0) {
        got = 0;
        if (n >= 1 && ::lseek(fd, static_cast<off_t>(offset), SEEK_SET) == offset) {
            got = readFully(fd, bytes, sizeof bytes);
        }
    }
    ::close(fd);
    if (got < 0) return setReadError(rawRecord_, formattedRecord_);
    if (got == 0) {
        setNoRecord(rawRecord_, formattedRecord_, n);
        return 0;
    }
    std::string_view line(bytes, got);
    line = line.substr(0, line.find('\n'));
    setRawLine(rawRecord_, line);
    return 1;
}

}  // namespace astrivo
