#include "catalog/number_reader.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace astrivo {

namespace {

// Reads a real number with std::from_chars, correctly rounded to `Number`;
// `q` is at the number, past the blanks.
template <typename Number>
bool readRounded(const char*& p, const char* q, const char* end, Number& value) {
    // std::from_chars takes a minus sign but no plus sign.
    if (q < end && *q == '+') {
        ++q;
        if (q < end && *q == '-') return false;
    }
    Number parsed = 0;
    const auto [stop, error] = std::from_chars(q, end, parsed, std::chars_format::general);
    if (error != std::errc{} || !std::isfinite(parsed)) return false;
    value = parsed;
    p = stop;
    return true;
}

}  // namespace

namespace number_reader_detail {

bool readFloatExactly(const char*& p, const char* q, const char* end, float& value) {
    return readRounded(p, q, end, value);
}

}  // namespace number_reader_detail

bool readDouble(const char*& p, const char* end, double& value) {
    return readRounded(p, skipWhiteSpace(p, end), end, value);
}

}  // namespace astrivo
