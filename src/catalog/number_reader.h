#pragma once

#include <bit>
#include <cstdint>
#include <cstring>

namespace astrivo {

// Locale-independent readers of decimal numbers from a bounded run of text,
// with the syntax of the C library's "%d" and "%f" conversions: leading
// white space is skipped, then an optional sign and the number. Each reader
// advances `p` past what it read and returns true, or returns false and
// leaves `p` unchanged when no number starts there. Nothing is ever read at
// or beyond `end`. The common cases are inline: the catalogue loaders read
// millions of numbers.

namespace number_reader_detail {

inline bool isWhiteSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

inline bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Powers of ten that a double holds exactly.
inline constexpr double kExactPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                               1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                               1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

inline constexpr uint64_t kPowersOfTen[] = {1,      10,      100,      1000,     10000,
                                            100000, 1000000, 10000000, 100000000};

// Reads the run of decimal digits at q (at most 8 of them), eight bytes at a
// time where eight are readable; returns how many digits it took and adds
// them to `number` (number × 10^n + digits).
inline int takeDigits(const char* q, const char* end, uint64_t& number) {
    if constexpr (std::endian::native == std::endian::little) {
        if (end - q >= 8) {
            uint64_t chunk = 0;
            std::memcpy(&chunk, q, sizeof chunk);
            // A byte's top bit is set unless it is '0'..'9'. Carries and
            // borrows only run upwards, from a byte that is no digit, so the
            // lowest flagged byte is exact.
            const uint64_t flags = ((chunk + 0x4646464646464646u) | (chunk - 0x3030303030303030u)) &
                                   0x8080808080808080u;
            const int n = flags == 0 ? 8 : __builtin_ctzll(flags) / 8;
            if (n == 0) return 0;
            // Digit values, the first digit moved to the most significant
            // place of an eight-digit number.
            uint64_t v = (chunk - 0x3030303030303030u) << (8 * (8 - n));
            v = v * 10 + (v >> 8);
            v = (((v & 0x000000FF000000FFu) * (100 + (uint64_t{1000000} << 32))) +
                 (((v >> 16) & 0x000000FF000000FFu) * (1 + (uint64_t{10000} << 32)))) >>
                32;
            number = number * kPowersOfTen[n] + static_cast<uint32_t>(v);
            return n;
        }
    }
    int n = 0;
    for (; n < 8 && q + n < end && isDigit(q[n]); ++n) number = number * 10 + uint64_t(q[n] - '0');
    return n;
}

// Reads any real number with std::from_chars, correctly rounded; `q` is at
// the number, past the blanks. Used for what the fast path does not decide.
bool readFloatExactly(const char*& p, const char* q, const char* end, float& value);

}  // namespace number_reader_detail

// Advances past blanks, tabs, line breaks, vertical tabs and form feeds.
inline const char* skipWhiteSpace(const char* p, const char* end) {
    if constexpr (std::endian::native == std::endian::little) {
        // Runs of blanks (the padding of fixed-width fields), eight at a time.
        while (end - p >= 8) {
            uint64_t chunk = 0;
            std::memcpy(&chunk, p, sizeof chunk);
            const uint64_t notBlank = chunk ^ 0x2020202020202020u;
            if (notBlank != 0) {
                p += __builtin_ctzll(notBlank) / 8;
                break;
            }
            p += 8;
        }
    }
    while (p < end && number_reader_detail::isWhiteSpace(*p)) ++p;
    return p;
}

// Reads a decimal integer ("-12", "+7", "0042"); fails on a value outside
// the 32-bit range.
inline bool readInt(const char*& p, const char* end, int32_t& value) {
    using number_reader_detail::isDigit;
    const char* q = skipWhiteSpace(p, end);
    bool negative = false;
    if (q < end && (*q == '+' || *q == '-')) {
        negative = *q == '-';
        ++q;
    }
    if (q == end || !isDigit(*q)) return false;
    // The bound is the magnitude of INT32_MIN; a positive value must stay
    // one below it.
    const uint64_t limit = negative ? uint64_t{2147483648} : uint64_t{2147483647};
    uint64_t magnitude = 0;
    for (int n = 8; n == 8 && q < end && isDigit(*q);) {
        n = number_reader_detail::takeDigits(q, end, magnitude);
        q += n;
        if (magnitude > limit) return false;
    }
    const auto signedMagnitude = static_cast<int64_t>(magnitude);
    value = static_cast<int32_t>(negative ? -signedMagnitude : signedMagnitude);
    p = q;
    return true;
}

// Reads a decimal real number as readFloat does, correctly rounded to double
// precision; fails on infinities, NaNs and values out of range.
bool readDouble(const char*& p, const char* end, double& value);

// Reads a decimal real number ("6.70", "-.5", "+1e3"), correctly rounded to
// single precision; fails on infinities, NaNs and values out of range.
//
// Fast path (Clinger 1990): a number of at most 15 significant digits
// without exponent is an integer w over an exact power of ten, so one
// division gives the correctly rounded double. Rounding that double to float
// is correct unless it fell exactly on the midpoint between two floats; that
// case, and every other number, goes to std::from_chars.
inline bool readFloat(const char*& p, const char* end, float& value) {
    using number_reader_detail::isDigit;
    const char* const start = skipWhiteSpace(p, end);
    const char* q = start;
    bool negative = false;
    if (q < end && (*q == '+' || *q == '-')) {
        negative = *q == '-';
        ++q;
    }
    uint64_t digits = 0;
    int digitCount = 0;
    int fractionDigits = 0;
    // Beyond 15 digits the number goes to from_chars, so `digits` may wrap.
    // The whole part is short (a few digits) and read one by one; the
    // fraction, eight at a time.
    for (; q < end && isDigit(*q); ++q, ++digitCount) digits = digits * 10 + uint64_t(*q - '0');
    if (q < end && *q == '.') {
        ++q;
        for (int n = 8; n == 8 && q < end && isDigit(*q);) {
            n = number_reader_detail::takeDigits(q, end, digits);
            q += n;
            digitCount += n;
            fractionDigits += n;
        }
    }
    const bool exponentFollows = q < end && (*q == 'e' || *q == 'E');
    if (digitCount == 0 || digitCount > 15 || exponentFollows) {
        return number_reader_detail::readFloatExactly(p, start, end, value);
    }
    const double exact =
        static_cast<double>(digits) / number_reader_detail::kExactPowersOfTen[fractionDigits];
    uint64_t bits = 0;
    std::memcpy(&bits, &exact, sizeof bits);
    const uint64_t biasedExponent = bits >> 52;
    // Below the float normal range (but not zero), at or above 2^127, or on
    // a float midpoint (the 29 bits a float drops are exactly one half).
    const bool decided =
        (digits == 0 || (biasedExponent >= 1023 - 126 && biasedExponent < 1023 + 127)) &&
        (bits & 0x1FFFFFFFu) != 0x10000000u;
    if (!decided) return number_reader_detail::readFloatExactly(p, start, end, value);
    const float rounded = static_cast<float>(exact);
    value = negative ? -rounded : rounded;
    p = q;
    return true;
}

}  // namespace astrivo
