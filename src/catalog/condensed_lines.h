#pragma once

#include <cstddef>
#include <cstdint>

namespace astrivo {

// The condensed catalogue line formats, one star per line.
// Bright Star: HR, visual magnitude, right ascension, declination.
inline constexpr const char* kBrightStarLineFormat = "%4d %5.2f %8.5f %7.4f     \n";
// Hipparcos: HIP, right ascension, declination, visual magnitude.
inline constexpr const char* kHipparcosLineFormat = "%6d %9.6f %9.6f %9.6f     \n";
// Tycho: packed identifier, right ascension, declination, visual magnitude.
inline constexpr const char* kTychoLineFormat = "%10d %12.8f %12.8f %5.2f \n";

// Room a caller must leave for one line: enough for any finite values.
inline constexpr std::size_t kCondensedLineRoom = 1536;

// Writes one Bright Star line (angles in degrees) into `out`, which has
// kCondensedLineRoom characters; returns the number of characters written.
// The bytes are those of kBrightStarLineFormat.
std::size_t writeBrightStarLine(char* out, int32_t hr, double mag, double ra, double dec);

// Writes one Hipparcos line like writeBrightStarLine; the bytes are those of
// kHipparcosLineFormat.
std::size_t writeHipparcosLine(char* out, int32_t hip, double ra, double dec, double mag);

// Writes one Tycho line like writeBrightStarLine; the bytes are those of
// kTychoLineFormat.
std::size_t writeTychoLine(char* out, int32_t id, double ra, double dec, double mag);

}  // namespace astrivo
