/*
 * Formats printf-style text into a std::string through pointVsnprintf, and turns doubles into ints
 * that are safe to print with "%d".
 */
#include "ui/printf_text.h"

#include <cmath>
#include <cstdarg>
#include <limits>

#include "core/point_print.h"

namespace astrivo {

std::string printText(const char* format, ...) {
    va_list args;
    va_start(args, format);
    va_list again;
    // The arguments are walked twice, once to measure and once to write, and a va_list cannot be
    // reused after one pass, so a copy is taken first.
    va_copy(again, args);
    const int length = pointVsnprintf(nullptr, 0, format, args);
    va_end(args);
    std::string text;
    // A zero length, or a negative one from a failed format, gives an empty string.
    if (length > 0) {
        text.resize(static_cast<std::size_t>(length));
        // The buffer has room for the terminator that vsnprintf writes.
        pointVsnprintf(text.data(), text.size() + 1, format, again);
    }
    va_end(again);
    return text;
}

int truncateToInt(double value) {
    if (std::isnan(value)) return 0;
    constexpr double lowest = std::numeric_limits<int>::min();
    constexpr double highest = std::numeric_limits<int>::max();
    // Comparing as doubles before the cast keeps out-of-range values away from it, where the cast
    // would be undefined; 3e9 gives INT_MAX.
    if (value <= lowest) return std::numeric_limits<int>::min();
    if (value >= highest) return std::numeric_limits<int>::max();
    return static_cast<int>(value);
}

}  // namespace astrivo
