#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace astrivo {

// One pixel of a smooth disc: its offset from the centre pixel and how much
// of it the disc covers, 0 (none) to 255 (all).
struct DiscPixel {
    int16_t dx;
    int16_t dy;
    uint8_t coverage;
};

// The coverage of small discs centred on a pixel's centre, found once per
// radius (in steps of 1/kSteps pixel) by sampling every pixel on a fine grid.
// A star disc is then blended into an image pixel by pixel, without asking
// the painter, at the cost of a few multiplications per pixel.
class DiscStamps {
  public:
    // Radius steps per pixel, and the largest radius kept in pixels.
    static constexpr int kSteps = 8;
    static constexpr float kMaxRadius = 12.0f;

    // The pixels of the disc of `radius` (rounded to a step), or null when it
    // is larger than kMaxRadius or not a positive number. A radius of 0.5 or
    // more covers its centre pixel wholly.
    const std::vector<DiscPixel>* forRadius(float radius);

  private:
    static constexpr int kEntries = static_cast<int>(kMaxRadius) * kSteps + 1;
    struct Entry {
        bool made = false;
        std::vector<DiscPixel> pixels;
    };
    std::array<Entry, kEntries> entries_{};
};

}  // namespace astrivo
