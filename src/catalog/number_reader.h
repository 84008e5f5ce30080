#pragma once

#include <cstdint>

namespace astrivo {

// Locale-independent readers of decimal numbers from a bounded run of text,
// with the syntax of the C library's "%d" and "%f" conversions: leading
// white space is skipped, then an optional sign and the number. Each reader
// advances `p` past what it read and returns true, or returns false and
// leaves `p` unchanged when no number starts there. Nothing is ever read at
// or beyond `end`.

// Advances past blanks, tabs, line breaks, vertical tabs and form feeds.
const char* skipWhiteSpace(const char* p, const char* end);

// Reads a decimal integer ("-12", "+7", "0042"); fails on a value outside
// the 32-bit range.
bool readInt(const char*& p, const char* end, int32_t& value);

// Reads a decimal real number ("6.70", "-.5", "+1e3"), correctly rounded to
// single precision; fails on infinities, NaNs and values out of range.
bool readFloat(const char*& p, const char* end, float& value);

}  // namespace astrivo
