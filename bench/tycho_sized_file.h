#pragma once

#include <cmath>
#include <cstdio>
#include <random>
#include <string>

namespace astrivo::bench {

// The number of stars of the Tycho catalogue.
inline constexpr int kTychoStars = 1058332;

// Writes kTychoStars random stars over the whole sphere, with a magnitude
// distribution like the Tycho catalogue's (the count grows about 2.8 times
// per magnitude), all fainter than -1.5 and brighter than 13, as a condensed
// Tycho file at `path`; false when it cannot be written.
inline bool writeTychoSizedFile(const std::string& path) {
    std::FILE* f = std::fopen(path.c_str(), "w");
    if (f == nullptr) return false;
    std::mt19937 random(2024);
    std::uniform_real_distribution<double> uniform(0.0, 1.0);
    for (int i = 1; i <= kTychoStars; ++i) {
        const double ra = 360.0 * uniform(random);
        const double dec = std::asin(2.0 * uniform(random) - 1.0) * 180.0 / M_PI;
        double mag = 12.99 + std::log10(1.0 - uniform(random)) / 0.45;
        if (mag < -1.5) mag = -1.5;
        std::fprintf(f, "%10d %12.8f %12.8f %5.2f \n", i, ra, dec, mag);
    }
    return std::fclose(f) == 0;
}

}  // namespace astrivo::bench
