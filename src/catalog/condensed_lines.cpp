#include "catalog/condensed_lines.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "catalog/number_writer.h"

namespace astrivo {

namespace {

// One printf field of a condensed line.
struct Field {
    int width;
    int decimals;  // −1 for an integer
};

// Writes the fields in order, each followed by its separator, then `tail`.
// Returns nullptr when a value lies outside the fast writer's range.
char* writeFields(char* out, const Field* fields, const double* values, int count,
                  const char* tail) {
    for (int i = 0; i < count; ++i) {
        if (i > 0) *out++ = ' ';
        if (fields[i].decimals < 0) {
            out = writeInt(out, static_cast<int32_t>(values[i]), fields[i].width);
        } else {
            out = writeFixed(out, values[i], fields[i].width, fields[i].decimals);
            if (out == nullptr) return nullptr;
        }
    }
    const std::size_t tailLength = std::strlen(tail);
    std::memcpy(out, tail, tailLength);
    return out + tailLength;
}

std::size_t clamped(int printed) {
    if (printed < 0) return 0;
    return std::min(static_cast<std::size_t>(printed), kCondensedLineRoom - 1);
}

}  // namespace

std::size_t writeBrightStarLine(char* out, int32_t hr, double mag, double ra, double dec) {
    static constexpr Field kFields[] = {{4, -1}, {5, 2}, {8, 5}, {7, 4}};
    const double values[] = {static_cast<double>(hr), mag, ra, dec};
    if (char* end = writeFields(out, kFields, values, 4, "     \n")) {
        return static_cast<std::size_t>(end - out);
    }
    return clamped(std::snprintf(out, kCondensedLineRoom, kBrightStarLineFormat, hr, mag, ra, dec));
}

std::size_t writeHipparcosLine(char* out, int32_t hip, double ra, double dec, double mag) {
    static constexpr Field kFields[] = {{6, -1}, {9, 6}, {9, 6}, {9, 6}};
    const double values[] = {static_cast<double>(hip), ra, dec, mag};
    if (char* end = writeFields(out, kFields, values, 4, "     \n")) {
        return static_cast<std::size_t>(end - out);
    }
    return clamped(std::snprintf(out, kCondensedLineRoom, kHipparcosLineFormat, hip, ra, dec, mag));
}

std::size_t writeTychoLine(char* out, int32_t id, double ra, double dec, double mag) {
    static constexpr Field kFields[] = {{10, -1}, {12, 8}, {12, 8}, {5, 2}};
    const double values[] = {static_cast<double>(id), ra, dec, mag};
    if (char* end = writeFields(out, kFields, values, 4, " \n")) {
        return static_cast<std::size_t>(end - out);
    }
    return clamped(std::snprintf(out, kCondensedLineRoom, kTychoLineFormat, id, ra, dec, mag));
}

}  // namespace astrivo
