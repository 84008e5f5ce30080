#include "catalog/number_writer.h"

#include <bit>
#include <climits>
#include <cmath>
#include <cstdint>

namespace astrivo {

namespace {

__extension__ using Uint128 = unsigned __int128;

constexpr uint64_t kPow10[] = {1,      10,      100,      1000,      10000,
                               100000, 1000000, 10000000, 100000000, 1000000000};

constexpr int kMaxDecimals = 9;
constexpr int kMaxWidth = 24;
constexpr double kMaxMagnitude = 1e9;

// "00" to "99", so that digits are produced two at a time.
constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// Number of decimal digits of the value (1 for 0).
int digitCount(uint32_t value) {
    int digits = 1;
    while (value >= 10) {
        value /= 10;
        ++digits;
    }
    return digits;
}

// Writes the digits of `value` backwards, ending just before `end`, and
// returns the first digit; `Digits` digits exactly (leading zeros kept) or,
// with Digits 0, as many as the value has.
template <int Digits>
char* digitsBackwards(char* end, uint32_t value) {
    char* p = end;
    const auto pair = [&p](uint32_t twoDigits) {
        *--p = kDigitPairs[2 * twoDigits + 1];
        *--p = kDigitPairs[2 * twoDigits];
    };
    if constexpr (Digits > 0) {
        for (int i = 0; i < Digits / 2; ++i) {
            pair(value % 100);
            value /= 100;
        }
        if constexpr (Digits % 2 != 0) *--p = static_cast<char>('0' + value % 10);
    } else {
        while (value >= 100) {
            pair(value % 100);
            value /= 100;
        }
        if (value >= 10) {
            pair(value);
        } else {
            *--p = static_cast<char>('0' + value);
        }
    }
    return p;
}

// Writes the blanks that right-align a text of `length` characters in
// `width` and returns where the text ends; callers write it backwards from
// there.
char* endAfterPadding(char* out, int length, int width) {
    for (int i = length; i < width; ++i) *out++ = ' ';
    return out + length;
}

// Rounds scaled / 2^shift to an integer, ties to even.
template <typename Wide>
uint64_t roundedShift(Wide scaled, int shift) {
    const Wide units = scaled >> shift;
    const Wide remainder = scaled - (units << shift);
    const Wide half = static_cast<Wide>(1) << (shift - 1);
    const bool up = remainder > half || (remainder == half && (units & 1) != 0);
    return static_cast<uint64_t>(units) + (up ? 1 : 0);
}

// |value| × 10^decimals rounded to an integer, ties to even, computed exactly
// from the binary representation; |value| < 1e9.
uint64_t scaledUnits(double value, int decimals) {
    const uint64_t bits = std::bit_cast<uint64_t>(value);
    const int biased = static_cast<int>((bits >> 52) & 0x7ff);
    uint64_t mantissa = bits & ((uint64_t{1} << 52) - 1);
    if (biased != 0) mantissa |= uint64_t{1} << 52;
    if (mantissa == 0) return 0;
    // |value| = mantissa × 2^-shift. Dropping the mantissa's trailing zero
    // bits keeps single-precision values within 64-bit arithmetic.
    const int zeros = std::countr_zero(mantissa);
    mantissa >>= zeros;
    const int shift = 1075 - (biased == 0 ? 1 : biased) - zeros;
    const uint64_t power = kPow10[decimals];
    if (shift <= 0) return (mantissa << -shift) * power;  // an integer below 1e9
    if (shift < 64 && mantissa <= UINT64_MAX / power) return roundedShift(mantissa * power, shift);
    // mantissa × power < 2^83: beyond that shift it lies below half a unit.
    if (shift >= 100) return 0;
    return roundedShift(static_cast<Uint128>(mantissa) * power, shift);
}

// The body of writeFixed for a number of decimals known at compile time, so
// that the digits come from divisions by constants.
template <int Decimals>
char* writeFixedWith(char* out, double value, int width) {
    constexpr uint64_t kUnit = kPow10[Decimals];
    const uint64_t units = scaledUnits(value, Decimals);
    // |value| < 1e9, so both parts fit 32 bits.
    const auto whole = static_cast<uint32_t>(units / kUnit);
    // As printf does, a negative value keeps its sign even when it rounds
    // to zero ("-0.00").
    const bool negative = std::signbit(value);
    const int length = (negative ? 1 : 0) + digitCount(whole) + (Decimals > 0 ? Decimals + 1 : 0);
    char* const end = endAfterPadding(out, length, width);
    char* p = end;
    if constexpr (Decimals > 0) {
        p = digitsBackwards<Decimals>(p, static_cast<uint32_t>(units % kUnit));
        *--p = '.';
    }
    p = digitsBackwards<0>(p, whole);
    if (negative) *--p = '-';
    return end;
}

}  // namespace

char* writeInt(char* out, int32_t value, int width) {
    const bool negative = value < 0;
    const uint32_t magnitude =
        negative ? 0u - static_cast<uint32_t>(value) : static_cast<uint32_t>(value);
    char* const end = endAfterPadding(out, (negative ? 1 : 0) + digitCount(magnitude), width);
    char* p = digitsBackwards<0>(end, magnitude);
    if (negative) *--p = '-';
    return end;
}

char* writeFixed(char* out, double value, int width, int decimals) {
    if (width > kMaxWidth || !std::isfinite(value) || std::fabs(value) >= kMaxMagnitude) {
        return nullptr;
    }
    switch (decimals) {
        case 0:
            return writeFixedWith<0>(out, value, width);
        case 1:
            return writeFixedWith<1>(out, value, width);
        case 2:
            return writeFixedWith<2>(out, value, width);
        case 3:
            return writeFixedWith<3>(out, value, width);
        case 4:
            return writeFixedWith<4>(out, value, width);
        case 5:
            return writeFixedWith<5>(out, value, width);
        case 6:
            return writeFixedWith<6>(out, value, width);
        case 7:
            return writeFixedWith<7>(out, value, width);
        case 8:
            return writeFixedWith<8>(out, value, width);
        case 9:
            return writeFixedWith<kMaxDecimals>(out, value, width);
        default:
            return nullptr;
    }
}

}  // namespace astrivo
