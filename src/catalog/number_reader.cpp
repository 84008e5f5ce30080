#include "catalog/number_reader.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace astrivo::number_reader_detail {

bool readFloatExactly(const char*& p, const char* q, const char* end, float& value) {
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

}  // namespace astrivo::number_reader_detail

namespace astrivo {

bool readDouble(const char*& p, const char* end, double& value) {
    const char* q = skipWhiteSpace(p, end);
    // std::from_chars takes a minus sign but no plus sign.
    if (q < end && *q == '+') {
        ++q;
        if (q < end && *q == '-') return false;
    }
    double parsed = 0.0;
    const auto [stop, error] = std::from_chars(q, end, parsed, std::chars_format::general);
    if (error != std::errc{} || !std::isfinite(parsed)) return false;
    value = parsed;
    p = stop;
    return true;
}

}  // namespace astrivo
