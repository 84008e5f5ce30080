#pragma once

#include <cstdint>
#include <string_view>

#include "catalog/line_reader.h"

namespace astrivo {

// Largest raw catalogue files read (by the builders and the record viewer).
inline constexpr std::uint64_t kBrightStarRawMaxBytes = 64 * kMiB;
inline constexpr std::uint64_t kHipparcosRawMaxBytes = 256 * kMiB;
inline constexpr std::uint64_t kTychoRawMaxBytes = 1024 * kMiB;

// Magnitude written for a raw record that has no usable magnitude or
// position, so that no magnitude limit ever draws it; the loaders read it
// back as kNeverDrawnMagnitude.
inline constexpr double kUnplottableMagnitude = 99.99;

// One star as a builder writes it to a condensed file.
struct CondensedStar {
    int32_t id = 0;    // HR, HIP or packed Tycho identifier
    double ra = 0.0;   // right ascension, degrees
    double dec = 0.0;  // declination, degrees
    double mag = kUnplottableMagnitude;
};

// The catalogue number of one published record (the line without its
// break), as the builders write it to the condensed line: HR from columns
// 1–4, HIP read from column 3, and TYC1, TYC2, TYC3 read from columns 3, 7
// and 13 packed as TYC1 × 100000 + TYC2 × 10 + TYC3. 0 when the number (or
// a part of it) does not parse.
int32_t brightStarRecordId(std::string_view line);
int32_t hipparcosRecordId(std::string_view line);
int32_t tychoRecordId(std::string_view line);

// The star of one Bright Star Catalogue record (the line without its break):
// HR from columns 1–4, the J2000 position from columns 76–90, V from
// 103–107. A record with a blank position or magnitude (the catalogue's
// non-stellar entries) gets kUnplottableMagnitude, and position (0°, 0°)
// when the position is the part missing.
CondensedStar parseBrightStarRecord(std::string_view line);

// The star of one Hipparcos main catalogue record: HIP read from column 3,
// the position from the sexagesimal fields (columns 18–40), V from column
// 42. A record whose magnitude or position does not parse gets
// kUnplottableMagnitude, and (0°, 0°) for a position that does not parse;
// fields never carry over from the record before.
CondensedStar parseHipparcosRecord(std::string_view line);

// The star of one Tycho main catalogue record: TYC1, TYC2, TYC3 packed as
// TYC1 × 100000 + TYC2 × 10 + TYC3, the position from the degree fields
// (columns 52–63 and 65–76, single precision) or, when those are blank, from
// the sexagesimal fields; V from column 42. Unusable magnitude or position:
// as parseHipparcosRecord.
CondensedStar parseTychoRecord(std::string_view line);

}  // namespace astrivo
