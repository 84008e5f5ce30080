#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace astrivo {

// One pixel of an ellipse: its offset from the box's corner and whether the
// outline (pen) or the fill (brush) covers it.
struct StampPixel {
    int16_t dx;
    int16_t dy;
    bool outline;
};

// The pixels that QPainter's aliased ellipse, with a one-pixel pen and a
// solid brush, covers in a box of a given size, found once per size by
// letting QPainter draw it. Drawing at whole-pixel places only shifts those
// pixels, so a star symbol can be set pixel by pixel without asking the
// painter again, with the very pixels the painter would give.
class EllipseStamps {
  public:
    // Largest box side that is kept; larger ellipses are left to the painter.
    static constexpr int kMaxSide = 16;

    EllipseStamps();
    ~EllipseStamps();
    EllipseStamps(const EllipseStamps&) = delete;
    EllipseStamps& operator=(const EllipseStamps&) = delete;

    // The pixels of the ellipse in a width x height box (outline box as
    // PainterSurface draws it), or null when the size is not kept.
    const std::vector<StampPixel>* forBox(int width, int height);

  private:
    struct Entry {
        bool made = false;
        bool usable = false;  // every pixel the painter set was outline or fill
        std::vector<StampPixel> pixels;
    };
    std::unique_ptr<std::array<Entry, kMaxSide * kMaxSide>> entries_;
};

}  // namespace astrivo
