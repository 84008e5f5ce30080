/*
 * Keeps 1-based tables of the stars and bodies a plot drew, so a pixel can later be matched to
 * what lies there.
 */
#include "chart/plotted_objects.h"

namespace astrivo {

void PlottedObjectList::clear() {
    // Only the counts reset; old entries stay in the arrays but star and body no longer reach
    // them.
    starCount_ = 0;
    bodyCount_ = 0;
}

void PlottedObjectList::addStar(int32_t x, int32_t y, int32_t starIndex) {
    if (starCount_ >= kMaxPlottedStars) return;
    // Pre-increment leaves slot 0 unused, so the first star is entry 1 and the array's extra
    // element holds entry 3000.
    stars_[++starCount_] = PlottedStar{starIndex, x, y};
}

void PlottedObjectList::addBody(int32_t body, int32_t x, int32_t y, float ra, float dec) {
    if (bodyCount_ >= kMaxPlottedBodies) return;
    bodies_[++bodyCount_] = PlottedBody{body, x, y, ra, dec};
}

PlottedStar PlottedObjectList::star(int32_t entry) const {
    if (entry < 1 || entry > starCount_) return PlottedStar{};
    return stars_[entry];
}

PlottedBody PlottedObjectList::body(int32_t entry) const {
    if (entry < 1 || entry > bodyCount_) return PlottedBody{};
    return bodies_[entry];
}

}  // namespace astrivo
