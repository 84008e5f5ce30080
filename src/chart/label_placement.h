#pragma once

#include <optional>
#include <vector>

namespace astrivo {

// A label's box on the canvas: left, top, width, height in pixels.
struct LabelBox {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// Where a label may stand beside its object.
enum class LabelSide : int {
    Right,   // left edge `gap` right of the object, centred on it in height
    Above,   // bottom edge `gap` above the object and above a Right label, centred in width
    Left,    // right edge `gap` left of the object, centred in height
    Below,   // top edge `gap` below the object and below a Right label, centred in width
    Centre,  // centred on the object
};

// Places labels one after the other on a canvas so that none is cut by the
// canvas edge and none lies over another: each label takes the first of its
// sides where its box fits on the canvas and is free, or is left out. Among
// the free sides the one that covers the least of the boxes to avoid (the
// discs of the brighter stars and the bodies, say) comes first.
class LabelPlacer {
  public:
    // A placer for a width x height canvas with nothing placed yet.
    LabelPlacer(int width, int height) : width_(width), height_(height) {}

    // Keeps a box free of labels (a legend, say), wherever it lies.
    void reserve(const LabelBox& box) { placed_.push_back(box); }
    // Asks labels to keep off a box where a free side allows it.
    void avoid(const LabelBox& box) { avoided_.push_back(box); }
    // The box of a text of `textWidth` x `textHeight` pixels for the object
    // at pixel (x, y) whose labels keep `gap` pixels from it, on the side of
    // `sides` that fits and covers the fewest pixels of the boxes to avoid
    // (the first of those), now taken; none when no side fits.
    std::optional<LabelBox> place(int x, int y, int gap, int textWidth, int textHeight,
                                  const std::vector<LabelSide>& sides);
    // The box of a text of `textWidth` x `textHeight` pixels centred on pixel
    // (x, y), moved the least into the canvas when it is not whole on it;
    // when that box is taken, the nearest free one along the same edge, a
    // text's width at a time; now taken. None when nothing along it is free
    // or the text is larger than the canvas.
    std::optional<LabelBox> placeWithin(int x, int y, int textWidth, int textHeight);
    // The boxes taken or kept so far.
    const std::vector<LabelBox>& placed() const { return placed_; }

  private:
    bool fits(const LabelBox& box) const;
    // Pixels of the boxes to avoid that a box covers, counted per box.
    long avoidedAreaUnder(const LabelBox& box) const;

    int width_;
    int height_;
    std::vector<LabelBox> placed_;
    std::vector<LabelBox> avoided_;
};

// True when the two boxes share at least one pixel.
bool overlaps(const LabelBox& a, const LabelBox& b);

}  // namespace astrivo
