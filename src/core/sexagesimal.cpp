// Rounding first and splitting afterwards: the rounding works on the whole
// value counted in units of the last place, so no field can show 60.
#include "core/sexagesimal.h"

#include <cmath>

namespace astrivo {

std::optional<SexagesimalParts> splitSexagesimal(double value, int decimals, int wrap) {
    if (!(std::fabs(value) <= kMaxSexagesimalWhole) || decimals < 0 ||
        decimals > kMaxSexagesimalDecimals) {
        return std::nullopt;
    }
    int64_t scale = 1;
    for (int i = 0; i < decimals; ++i) scale *= 10;
    const int64_t perMinute = 60 * scale;
    const int64_t perWhole = 60 * perMinute;
    int64_t units = std::llround(std::fabs(value) * 3600.0 * static_cast<double>(scale));
    if (wrap > 0) units %= wrap * perWhole;
    SexagesimalParts parts;
    parts.negative = value < 0.0 && units != 0;
    parts.whole = static_cast<int>(units / perWhole);
    parts.minutes = static_cast<int>(units % perWhole / perMinute);
    parts.seconds = static_cast<int>(units % perMinute / scale);
    parts.fraction = units % scale;
    return parts;
}

}  // namespace astrivo
