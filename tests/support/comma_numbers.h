#pragma once

#include <charconv>
#include <string_view>
#include <system_error>

namespace astrivo::testing {

// Reads `count` comma-separated numbers that make up the whole text, as the
// golden files of the test data hold them (always with a decimal point).
inline bool readNumbers(std::string_view text, double* out, int count) {
    const char* p = text.data();
    const char* const end = p + text.size();
    for (int i = 0; i < count; ++i) {
        const auto [next, error] = std::from_chars(p, end, out[i]);
        if (error != std::errc()) return false;
        p = next;
        if (i + 1 < count) {
            if (p == end || *p != ',') return false;
            ++p;
        }
    }
    return p == end;
}

}  // namespace astrivo::testing
