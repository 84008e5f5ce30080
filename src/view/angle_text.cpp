// Sexagesimal text of right ascensions and signed angles. Hours and minutes
// are truncated, seconds rounded by the print format with no carry, so a
// value just short of a whole minute shows 60 seconds.

#include "view/angle_text.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "core/point_print.h"

namespace astrivo {

namespace {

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
    float h, m, s;
    degreesToHms(degrees, h, m, s);
    char piece[20];
    pointSnprintf(piece, sizeof piece, "%2.0f:%02.0f:%04.2f", h, m, s);
    appendText(text, size, piece);
}

std::string formatHours(double degrees) {
    return formatToString([&](char* text, std::size_t size) { formatHours(degrees, text, size); });
}

void formatDegrees(double degrees, char* text, std::size_t size) {
    if (text == nullptr || size == 0) return;
    text[0] = '\0';
    if (degrees < 0.0) {
        degrees = -degrees;
        appendText(text, size, "-");
    }
    float d, m, s;
    degreesToDms(degrees, d, m, s);
    char piece[20];
    pointSnprintf(piece, sizeof piece, "%2.0f:%02.0f:%03.1f", d, m, s);
    appendText(text, size, piece);
}

std::string formatDegrees(double degrees) {
    return formatToString(
        [&](char* text, std::size_t size) { formatDegrees(degrees, text, size); });
}

}  // namespace astrivo
