/*
 * Writes one condensed catalogue line per star by chaining fast integer and fixed-point writers,
 * each taking the write position and returning the next. A null position passes through every
 * later step, so one value outside the fast writer's range sends the whole line to pointSnprintf
 * with the matching format, which writes again from the start of `out`.
 */
#include "catalog/condensed_lines.h"

#include <algorithm>

#include "catalog/number_writer.h"
#include "core/point_print.h"

namespace astrivo {

namespace {

// Writes a blank and then the value as "%*.*f"; nullptr when the value is
// outside the fast writer's range, or when `p` already is.
char* thenFixed(char* p, double value, int width, int decimals) {
    if (p == nullptr) return nullptr;
    *p++ = ' ';
    return writeFixed(p, value, width, decimals);
}

// Writes the line's fixed tail (blanks and the line break).
template <std::size_t N>
char* thenTail(char* p, const char (&tail)[N]) {
    if (p == nullptr) return nullptr;
    // Copies N - 1 characters and leaves out the literal's terminating NUL: "     \n" has N = 7
    // and gives five blanks and the line break.
    for (std::size_t i = 0; i + 1 < N; ++i) *p++ = tail[i];
    return p;
}

std::size_t clamped(int printed) {
    if (printed < 0) return 0;
    // A negative count becomes 0, and a larger one is capped at kCondensedLineRoom - 1, the most
    // characters the buffer holds before a terminator.
    return std::min(static_cast<std::size_t>(printed), kCondensedLineRoom - 1);
}

}  // namespace

std::size_t writeBrightStarLine(char* out, int32_t hr, double mag, double ra, double dec) {
    char* p = writeInt(out, hr, 4);
    p = thenFixed(thenFixed(thenFixed(p, mag, 5, 2), ra, 8, 5), dec, 7, 4);
    if (char* end = thenTail(p, "     \n")) {
        return static_cast<std::size_t>(end - out);
    }
    return clamped(pointSnprintf(out, kCondensedLineRoom, kBrightStarLineFormat, hr, mag, ra, dec));
}

std::size_t writeHipparcosLine(char* out, int32_t hip, double ra, double dec, double mag) {
    char* p = writeInt(out, hip, 6);
    p = thenFixed(thenFixed(thenFixed(p, ra, 9, 6), dec, 9, 6), mag, 9, 6);
    if (char* end = thenTail(p, "     \n")) {
        return static_cast<std::size_t>(end - out);
    }
    return clamped(pointSnprintf(out, kCondensedLineRoom, kHipparcosLineFormat, hip, ra, dec, mag));
}

std::size_t writeTychoLine(char* out, int32_t id, double ra, double dec, double mag) {
    char* p = writeInt(out, id, 10);
    p = thenFixed(thenFixed(thenFixed(p, ra, 12, 8), dec, 12, 8), mag, 5, 2);
    if (char* end = thenTail(p, " \n")) {
        return static_cast<std::size_t>(end - out);
    }
    return clamped(pointSnprintf(out, kCondensedLineRoom, kTychoLineFormat, id, ra, dec, mag));
}

}  // namespace astrivo
