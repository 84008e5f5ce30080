#pragma once

#include <array>
#include <cstdint>

#include "catalog/catalog_file_names.h"
#include "catalog/catalogue.h"

namespace astrivo {

// The record of one star fetched from its raw catalogue file, as read (raw)
// and with its fields labelled (formatted).
class RecordViewer {
  public:
    // Characters of each record text, terminator included.
    static constexpr int32_t kRecordTextSize = 500;

    // Fetches the raw record of star `index` of the given catalogue (the one
    // loaded) from its raw file named in `files` and fills both record texts:
    // 1 when they come from a record, −1 when the raw file cannot be opened,
    // kReadFailed when reading it failed, 0 when no record could be shown (no
    // catalogue loaded, or the index lies outside the raw file); the texts
    // then say why.
    int32_t showRecord(const CatalogFileNames& files, Catalogue catalogue, int32_t index);
    // Fetches line `n` of the raw Bright Star file into the record texts;
    // result as showRecord.
    int32_t readBrightStarRecord(const CatalogFileNames& files, int32_t n);
    // Fetches record `n` of the raw Hipparcos file by its byte offset; result
    // as showRecord.
    int32_t readHipparcosRecord(const CatalogFileNames& files, int32_t n);
    // Fetches record `n` of the raw Tycho file by its byte offset; result as
    // showRecord.
    int32_t readTychoRecord(const CatalogFileNames& files, int32_t n);
    // The raw record as last fetched (line break included), or an error text.
    const char* rawRecord() const { return rawRecord_.data(); }
    // The labelled fields of the last fetched record, or an error text.
    const char* formattedRecord() const { return formattedRecord_.data(); }

  private:
    // Fetches record `n` of a raw file addressed by byte offset (Hipparcos,
    // Tycho) into the raw record; result as showRecord.
    int32_t readFixedLengthRecord(const std::string& path, int32_t n, int32_t publishedLength,
                                  const char* missingText);

    std::array<char, kRecordTextSize> rawRecord_{};
    std::array<char, kRecordTextSize> formattedRecord_{};
};

}  // namespace astrivo
