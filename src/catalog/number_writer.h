#pragma once

#include <cstdint>

namespace astrivo {

// Fast writers of numbers in the C library's "%*d" and "%*.*f" layouts, for
// the condensed catalogue lines that the builders write by the million. The
// digits are exactly those of snprintf (the binary value's exact decimal
// expansion, rounded to nearest with ties to even), so the output is
// byte-identical to the format strings.

// Room a caller must leave for one writeInt or writeFixed call.
inline constexpr int kNumberWriterRoom = 32;

// Writes the integer right-aligned in `width` characters ("%*d") and returns
// the end of what was written.
char* writeInt(char* out, int32_t value, int width);

// Writes the value right-aligned in `width` characters with `decimals`
// digits after the point ("%*.*f") and returns the end; returns nullptr and
// writes nothing when the value lies outside what it handles (not finite,
// magnitude 1e9 or more, or more than 9 decimals, or width above 24).
char* writeFixed(char* out, double value, int width, int decimals);

}  // namespace astrivo
