#include "qt/disc_stamps.h"

#include <cmath>

namespace astrivo {
namespace {

// Samples per pixel side when the coverage of a pixel is measured.
constexpr int kSamples = 8;

// The share, 0 to 255, of the pixel at (dx, dy) from the centre pixel that a
// disc of radius r around the centre pixel's centre covers.
uint8_t coverageOf(int dx, int dy, double r) {
    int inside = 0;
    for (int i = 0; i < kSamples; ++i) {
        for (int j = 0; j < kSamples; ++j) {
            const double x = dx + (i + 0.5) / kSamples - 0.5;
            const double y = dy + (j + 0.5) / kSamples - 0.5;
            if (x * x + y * y <= r * r) ++inside;
        }
    }
    return static_cast<uint8_t>((inside * 255 + kSamples * kSamples / 2) / (kSamples * kSamples));
}

}  // namespace

const std::vector<DiscPixel>* DiscStamps::forRadius(float radius) {
    if (!(radius > 0.0f) || radius > kMaxRadius) return nullptr;
    const int step = static_cast<int>(std::lround(radius * kSteps));
    Entry& entry = entries_[static_cast<std::size_t>(step)];
    if (!entry.made) {
        const double r = static_cast<double>(step) / kSteps;
        const int reach = static_cast<int>(std::ceil(r + 0.5));
        for (int dy = -reach; dy <= reach; ++dy) {
            for (int dx = -reach; dx <= reach; ++dx) {
                uint8_t coverage = coverageOf(dx, dy, r);
                if (dx == 0 && dy == 0 && r >= 0.5) coverage = 255;
                if (coverage > 0) {
                    entry.pixels.push_back(
                        DiscPixel{static_cast<int16_t>(dx), static_cast<int16_t>(dy), coverage});
                }
            }
        }
        entry.made = true;
    }
    return &entry.pixels;
}

}  // namespace astrivo
