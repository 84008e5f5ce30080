/*
 * Cuts fixed columns out of raw catalogue lines and reads numbers from them through the inline
 * number readers. A field is either a bounded slice from columns, or everything from a column to
 * the end of the line. Blank or malformed fields either report false or give 0. The angle helpers
 * then turn sexagesimal parts into degrees.
 */
#include "catalog/raw_fields.h"

#include <cmath>

#include "catalog/number_reader.h"

namespace astrivo {

std::string_view columns(std::string_view line, int first, int last) {
    if (first < 1 || last < first) return {};
    const std::size_t begin = static_cast<std::size_t>(first - 1);
    // A line that ends inside the range is cut short by substr. For example, a 112-character line
    // asked for columns 110–114 gives 3 characters.
    if (begin >= line.size()) return {};
    return line.substr(begin, static_cast<std::size_t>(last - first + 1));
}

char columnChar(std::string_view line, int column) {
    const std::string_view field = columns(line, column, column);
    return field.empty() ? ' ' : field.front();
}

bool readIntField(std::string_view field, int32_t& value) {
    const char* p = field.data();
    return readInt(p, p + field.size(), value);
}

bool readFloatField(std::string_view field, float& value) {
    const char* p = field.data();
    return readFloat(p, p + field.size(), value);
}

int32_t fieldToInt(const char* text, int n) {
    int32_t value = 0;
    // Null text or a non-positive n gives 0, the same as a blank field, so the caller cannot tell
    // these cases apart.
    if (text == nullptr || n <= 0) return 0;
    return readIntField(std::string_view(text, static_cast<std::size_t>(n)), value) ? value : 0;
}

float fieldToFloat(const char* text, int n) {
    float value = 0.0f;
    if (text == nullptr || n <= 0) return 0.0f;
    return readFloatField(std::string_view(text, static_cast<std::size_t>(n)), value) ? value
                                                                                      : 0.0f;
}

bool readIntFrom(std::string_view line, int column, int32_t& value) {
    // Unlike a columns slice, this read is not bounded to one field and may run on into later
    // columns up to the end of the line.
    if (column < 1 || static_cast<std::size_t>(column - 1) >= line.size()) return false;
    const char* p = line.data() + (column - 1);
    return readInt(p, line.data() + line.size(), value);
}

bool readFloatFrom(std::string_view line, int column, float& value) {
    if (column < 1 || static_cast<std::size_t>(column - 1) >= line.size()) return false;
    const char* p = line.data() + (column - 1);
    return readFloat(p, line.data() + line.size(), value);
}

double raDegreesFromHms(double hours, double minutes, double seconds) {
    // 15° per hour, 0.25° per minute, 1/240° per second of time.
    return hours * 15.0 + minutes * 0.25 + seconds * 0.004166666666666667;
}

double decDegreesFromDms(char signChar, double degrees, double minutes, double seconds) {
    // fabs drops any sign carried by degrees, so only signChar decides the sign. For example, '-'
    // with 0° 30′ 0″ gives −0.5°.
    const double magnitude = std::fabs(degrees) + minutes / 60.0 + seconds / 3600.0;
    return signChar == '-' ? -magnitude : magnitude;
}

}  // namespace astrivo
