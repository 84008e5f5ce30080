/*
 * Places label boxes one at a time. Each accepted box joins the taken list, and every later fit
 * test checks against it. Avoided boxes only rank the free sides and never forbid one. A box that
 * is reserved or avoided only affects labels placed after it.
 */
#include "chart/label_placement.h"

#include <algorithm>

namespace astrivo {
namespace {

// A label above or below keeps clear of the rows that one on the right or
// left of the same object takes.
LabelBox boxOnSide(LabelSide side, int x, int y, int gap, int w, int h) {
    const int top = y - h / 2;
    switch (side) {
        case LabelSide::Right:
            return {x + gap, top, w, h};
        case LabelSide::Above:
            // Takes whichever is higher: `gap` above the object, or the top of a Right label. With
            // y=100, gap=4 and h=10, top is 95, so min(96, 95) - 10 puts the box at y=85.
            return {x - w / 2, std::min(y - gap, top) - h, w, h};
        case LabelSide::Left:
            return {x - gap - w, top, w, h};
        case LabelSide::Below:
            // With y=100, gap=4 and h=10, max(104, 105) starts the box at 105, the row just under
            // a Right label.
            return {x - w / 2, std::max(y + gap, top + h), w, h};
        case LabelSide::Centre:
        default:
            return {x - w / 2, y - h / 2, w, h};
    }
}

}  // namespace

bool overlaps(const LabelBox& a, const LabelBox& b) {
    // Edges are half-open, so boxes that only touch do not overlap.
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

bool LabelPlacer::fits(const LabelBox& box) const {
    if (box.x < 0 || box.y < 0 || box.x + box.width > width_ || box.y + box.height > height_) {
        return false;
    }
    for (const LabelBox& other : placed_) {
        if (overlaps(box, other)) return false;
    }
    return true;
}

long LabelPlacer::avoidedAreaUnder(const LabelBox& box) const {
    long area = 0;
    for (const LabelBox& other : avoided_) {
        // Each avoided box is counted on its own, so where two avoided boxes overlap, that area
        // counts twice.
        const long w =
            std::min(box.x + box.width, other.x + other.width) - std::max(box.x, other.x);
        const long h =
            std::min(box.y + box.height, other.y + other.height) - std::max(box.y, other.y);
        if (w > 0 && h > 0) area += w * h;
    }
    return area;
}

std::optional<LabelBox> LabelPlacer::place(int x, int y, int gap, int textWidth, int textHeight,
                                           const std::vector<LabelSide>& sides) {
    if (textWidth <= 0 || textHeight <= 0) return std::nullopt;
    std::optional<LabelBox> best;
    long bestCovered = 0;
    for (LabelSide side : sides) {
        const LabelBox box = boxOnSide(side, x, y, gap, textWidth, textHeight);
        if (!fits(box)) continue;
        const long covered = avoidedAreaUnder(box);
        // A strict comparison keeps the earliest side among those that cover the same area.
        if (!best || covered < bestCovered) {
            best = box;
            bestCovered = covered;
        }
        // No later side can cover less than nothing, so the search stops here.
        if (covered == 0) break;
    }
    if (best) placed_.push_back(*best);
    return best;
}

std::optional<LabelBox> LabelPlacer::placeWithin(int x, int y, int textWidth, int textHeight) {
    if (textWidth <= 0 || textHeight <= 0 || textWidth > width_ || textHeight > height_) {
        return std::nullopt;
    }
    // The box is first clamped whole onto the canvas, and it keeps its row from then on.
    const LabelBox wanted{std::clamp(x - textWidth / 2, 0, width_ - textWidth),
                          std::clamp(y - textHeight / 2, 0, height_ - textHeight), textWidth,
                          textHeight};
    // Steps run outward one text width at a time, trying right before left, until width_/textWidth
    // steps are used.
    const int reach = width_ / textWidth;
    for (int step = 0; step <= reach; ++step) {
        for (const int direction : {1, -1}) {
            LabelBox box = wanted;
            box.x += direction * step * textWidth;
            if (fits(box)) {
                placed_.push_back(box);
                return box;
            }
        }
    }
    return std::nullopt;
}

}  // namespace astrivo
