#pragma once

#include <cstddef>
#include <string>

namespace astrivo {

// Size of the caller buffer that formatHours and formatDegrees fill.
inline constexpr std::size_t kAngleTextSize = 16;

// Writes a right ascension given in degrees as "hh:mm:ss.ss" (at most size - 1 characters),
// rounded to the hundredth of a second before it is split; 24 h reads 0 h.
void formatHours(double degrees, char* text, std::size_t size);
// Returns the text formatHours writes.
std::string formatHours(double degrees);
// Writes a signed angle in degrees as "[-]dd:mm:ss.s" (at most size - 1 characters),
// rounded to the tenth of a second of arc before it is split.
void formatDegrees(double degrees, char* text, std::size_t size);
// Returns the text formatDegrees writes.
std::string formatDegrees(double degrees);
// Splits an angle in degrees into hours, minutes and seconds of time, exactly
// (the seconds unrounded; texts round first, see formatHours).
void degreesToHms(double degrees, float& hours, float& minutes, float& seconds);
// Splits an angle in degrees into degrees, arcminutes and arcseconds.
void degreesToDms(double degrees, float& deg, float& minutes, float& seconds);

}  // namespace astrivo
