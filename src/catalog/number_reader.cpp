#include "catalog/number_reader.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace astrivo {

namespace {

bool isWhiteSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

const char* skipWhiteSpace(const char* p, const char* end) {
    while (p < end && isWhiteSpace(*p)) ++p;
    return p;
}

bool readInt(const char*& p, const char* end, int32_t& value) {
    const char* q = skipWhiteSpace(p, end);
    bool negative = false;
    if (q < end && (*q == '+' || *q == '-')) {
        negative = *q == '-';
        ++q;
    }
    if (q == end || !isDigit(*q)) return false;
    // The bound is the magnitude of INT32_MIN; a positive value must stay
    // one below it.
    const int64_t limit = negative ? int64_t{2147483648} : int64_t{2147483647};
    int64_t magnitude = 0;
    for (; q < end && isDigit(*q); ++q) {
        magnitude = magnitude * 10 + (*q - '0');
        if (magnitude > limit) return false;
    }
    value = static_cast<int32_t>(negative ? -magnitude : magnitude);
    p = q;
    return true;
}

bool readFloat(const char*& p, const char* end, float& value) {
    const char* q = skipWhiteSpace(p, end);
    // std::from_chars takes a minus sign but no plus sign.
    if (q < end && *q == '+') {
        ++q;
        if (q < end && *q == '-') return false;
    }
    float parsed = 0.0f;
    const auto [stop, error] = std::from_chars(q, end, parsed, std::chars_format::general);
    if (error != std::errc{} || !std::isfinite(parsed)) return false;
    value = parsed;
    p = stop;
    return true;
}

}  // namespace astrivo
