// Sexagesimal text of right ascensions and signed angles: the value is
// rounded to the last printed place first and split afterwards
// (core/sexagesimal.h), so a value just short of a whole minute carries into
// it and a right ascension just short of 24 h reads 0 h.

#include "sky/angle_text.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "core/point_print.h"
#include "core/sexagesimal.h"

namespace astrivo {

namespace {

constexpr int kHoursDecimals = 2;    // seconds of time to the hundredth
constexpr int kDegreesDecimals = 1;  // seconds of arc to the tenth
constexpr int kHoursPerDay = 24;

// Appends `piece` to the text in `text` (capacity `size`), truncating to fit.
void appendText(char* text, std::size_t size, const char* piece) {
    const std::size_t used = std::strlen(text);
    if (used + 1 >= size) return;
    std::snprintf(text + used, size - used, "%s", piece);
}

// Returns the text a caller-buffer formatter writes.
template <typename Format>
std::string formatToString(Format format) {
    char text[kAngleTextSize + 16] = {};
    format(text, sizeof text);
    return text;
}

// Writes "[-]%2d:%02d:%d" and the seconds' `decimals` places after a point:
// " 5:34:9.00". A value that does not split (not
// finite, or absurdly large) is written as printf writes the number.
void appendSexagesimal(char* text, std::size_t size, double value, int decimals, int wrap) {
    char piece[48];
    const std::optional<SexagesimalParts> parts = splitSexagesimal(value, decimals, wrap);
    if (!parts) {
        pointSnprintf(piece, sizeof piece, "%g", value);
        appendText(text, size, piece);
        return;
    }
    if (parts->negative) appendText(text, size, "-");
    std::snprintf(piece, sizeof piece, "%2d:%02d:%d", parts->whole, parts->minutes, parts->seconds);
    appendText(text, size, piece);
    if (decimals == 0) return;
    std::snprintf(piece, sizeof piece, ".%0*lld", decimals,
                  static_cast<long long>(parts->fraction));
    appendText(text, size, piece);
}

}  // namespace

void degreesToHms(double degrees, float& hours, float& minutes, float& seconds) {
    if (degrees < 0.0) degrees += 360.0;
    const double h = std::trunc(degrees / 15.0);
    const double r = degrees - 15.0 * h;
    const double m = std::trunc(4.0 * r);
    hours = static_cast<float>(h);
    minutes = static_cast<float>(m);
    seconds = static_cast<float>((r - m / 4.0) * 240.0);
}

void degreesToDms(double degrees, float& deg, float& minutes, float& seconds) {
    if (degrees < 0.0) degrees += 360.0;
    const double d = std::trunc(degrees);
    const double r = degrees - d;
    const double m = std::trunc(60.0 * r);
    deg = static_cast<float>(d);
    minutes = static_cast<float>(m);
    seconds = static_cast<float>((r - m / 60.0) * 3600.0);
}

void formatHours(double degrees, char* text, std::size_t size) {
    if (text == nullptr || size == 0) return;
    text[0] = '\0';
    double turn = std::fmod(degrees, 360.0);
    if (turn < 0.0) turn += 360.0;
    appendSexagesimal(text, size, turn / 15.0, kHoursDecimals, kHoursPerDay);
}

std::string formatHours(double degrees) {
    return formatToString([&](char* text, std::size_t size) { formatHours(degrees, text, size); });
}

void formatDegrees(double degrees, char* text, std::size_t size) {
    if (text == nullptr || size == 0) return;
    text[0] = '\0';
    appendSexagesimal(text, size, degrees, kDegreesDecimals, 0);
}

std::string formatDegrees(double degrees) {
    return formatToString(
        [&](char* text, std::size_t size) { formatDegrees(degrees, text, size); });
}

}  // namespace astrivo
