#pragma once

#include <cstdint>
#include <string_view>

namespace astrivo {

// Readers of the fixed-column fields of the published catalogue files
// (Yale Bright Star Catalogue, Hipparcos and Tycho main catalogues). Columns
// are counted from 1, as in the catalogues' own descriptions. A line is the
// record without its line break; columns past its end read as absent, so a
// short record never exposes bytes of an earlier one.

// The characters of columns first..last of the line, cut at its end (empty
// when the line ends before `first`).
std::string_view columns(std::string_view line, int first, int last);

// The character at the column, or a blank past the end of the line.
char columnChar(std::string_view line, int column);

// Reads a decimal integer from the field: leading white space skipped, then
// an optional sign and digits, up to the first character that cannot
// continue the number. False when the field holds no number (e.g. blank).
bool readIntField(std::string_view field, int32_t& value);

// Reads a decimal real number ("6.70", "-1.46", "09.9") from the field like
// readIntField; false when the field holds no number.
bool readFloatField(std::string_view field, float& value);

// The integer in the first `n` characters of `text`, or 0 when they hold no
// number (an all-blank field gives 0).
int32_t fieldToInt(const char* text, int n);

// The real number in the first `n` characters of `text`, or 0 when they
// hold no number.
float fieldToFloat(const char* text, int n);

// Skip-and-read: reads an integer starting at the column, leading white
// space skipped, up to the end of the line. False when no number starts
// there.
bool readIntFrom(std::string_view line, int column, int32_t& value);

// Skip-and-read of a real number starting at the column, like readIntFrom.
bool readFloatFrom(std::string_view line, int column, float& value);

// Right ascension in degrees from hours, minutes and seconds of time.
double raDegreesFromHms(double hours, double minutes, double seconds);

// Declination in degrees from degrees, minutes and seconds of arc; the sign
// comes only from `signChar` ('-' means south), so −0° 30′ stays negative.
double decDegreesFromDms(char signChar, double degrees, double minutes, double seconds);

}  // namespace astrivo
