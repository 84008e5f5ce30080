#include "catalog/number_writer.h"

#include <bit>
#include <cmath>
#include <cstring>

namespace astrivo {

namespace {

__extension__ using Uint128 = unsigned __int128;

constexpr uint64_t kPow10[] = {1,      10,      100,      1000,      10000,
                               100000, 1000000, 10000000, 100000000, 1000000000};

constexpr int kMaxDecimals = 9;
constexpr int kMaxWidth = 24;
constexpr double kMaxMagnitude = 1e9;

// Writes the decimal digits of `value` backwards, ending just before `end`;
// returns the first digit. At least `minDigits` digits (zero-padded).
char* digitsBackwards(char* end, uint64_t value, int minDigits) {
    char* p = end;
    int written = 0;
    do {
        *--p = static_cast<char>('0' + value % 10);
        value /= 10;
        ++written;
    } while (value != 0 || written < minDigits);
    return p;
}

// Copies [begin, end) right-aligned in `width` characters to `out`.
char* padded(char* out, const char* begin, const char* end, int width) {
    const int length = static_cast<int>(end - begin);
    for (int i = length; i < width; ++i) *out++ = ' ';
    std::memcpy(out, begin, static_cast<std::size_t>(length));
    return out + length;
}

// |value| × 10^decimals rounded to an integer, ties to even, computed exactly
// from the binary representation.
uint64_t scaledUnits(double value, int decimals) {
    const uint64_t bits = std::bit_cast<uint64_t>(value);
    const int biased = static_cast<int>((bits >> 52) & 0x7ff);
    uint64_t mantissa = bits & ((uint64_t{1} << 52) - 1);
    if (biased != 0) mantissa |= uint64_t{1} << 52;
    // |value| = mantissa × 2^-shift; shift > 0 for every |value| < 2^52.
    const int shift = 1075 - (biased == 0 ? 1 : biased);
    const Uint128 scaled = static_cast<Uint128>(mantissa) * kPow10[decimals];
    // scaled < 2^83, so from here on the value lies far below half a unit.
    if (shift >= 100) return 0;
    Uint128 units = scaled >> shift;
    const Uint128 remainder = scaled - (units << shift);
    const Uint128 half = static_cast<Uint128>(1) << (shift - 1);
    if (remainder > half || (remainder == half && (units & 1) != 0)) ++units;
    return static_cast<uint64_t>(units);
}

}  // namespace

char* writeInt(char* out, int32_t value, int width) {
    char digits[16];
    char* const end = digits + sizeof digits;
    const bool negative = value < 0;
    const uint64_t magnitude = negative ? static_cast<uint64_t>(-static_cast<int64_t>(value))
                                        : static_cast<uint64_t>(value);
    char* begin = digitsBackwards(end, magnitude, 1);
    if (negative) *--begin = '-';
    return padded(out, begin, end, width);
}

char* writeFixed(char* out, double value, int width, int decimals) {
    if (decimals < 0 || decimals > kMaxDecimals || width > kMaxWidth) return nullptr;
    if (!std::isfinite(value) || std::fabs(value) >= kMaxMagnitude) return nullptr;
    const uint64_t units = scaledUnits(value, decimals);
    const uint64_t unit = kPow10[decimals];
    char text[kNumberWriterRoom];
    char* const end = text + sizeof text;
    char* begin = end;
    if (decimals > 0) {
        begin = digitsBackwards(end, units % unit, decimals);
        *--begin = '.';
    }
    begin = digitsBackwards(begin, units / unit, 1);
    // As printf does, a negative value keeps its sign even when it rounds
    // to zero ("-0.00").
    if (std::signbit(value)) *--begin = '-';
    return padded(out, begin, end, width);
}

}  // namespace astrivo
