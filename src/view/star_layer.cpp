#include "view/star_layer.h"

#include <cmath>

namespace astrivo {

void StarLayer::prepare(const StarStore& store) {
    starInk_ = Element::Current;
    starProjector_.emplace(canvas_.view());
    // Short of memory there are no vectors, and draw goes star by star;
    // without the index every star is looked at.
    if (starVectors_.refresh(store) && starZones_.refresh(starVectors_)) {
        starZones_.mark(*starProjector_);
    } else {
        starZones_.markAll();
    }
}

namespace {

bool drawable(SkyPoint star, float magLimit) {
    // A star with a value that is no finite number (a magnitude of −∞
    // included) is never drawn.
    return star.mag < magLimit && std::isfinite(star.ra) && std::isfinite(star.dec) &&
           std::isfinite(star.mag);
}

}  // namespace

void StarLayer::draw(const StarStore& store, int32_t from, int32_t end, float magLimit,
                     StarStyle style, Element colour, std::vector<DrawnStar>& drawn) {
    drawn.clear();
    // Star by star when asked, and for stars with no prepared vector (short
    // of memory, or a store changed since prepare).
    if (starPath_ == StarPath::PerStar || from < 1 || end - 1 > starVectors_.count()) {
        for (int32_t i = from; i < end; ++i) {
            const SkyPoint star = store.starRecord(i);
            if (drawable(star, magLimit) && canvas_.drawStar(star, style, colour)) {
                drawn.push_back(DrawnStar{i, canvas_.lastStarPixel(), star.mag});
            }
        }
        return;
    }
    starBatch_.clear();
    for (int32_t i = starZones_.nextMayReach(from, end); i < end;
         i = starZones_.nextMayReach(i + 1, end)) {
        const SkyPoint star = store.starRecord(i);
        if (drawable(star, magLimit)) starBatch_.push_back(BatchStar{i, star, PixelPoint{}});
    }
    for (BatchStar& s : starBatch_)
        s.pixel = starProjector_->project(s.star, starVectors_[s.index]);
    for (const BatchStar& s : starBatch_) {
        if (!s.pixel.inside) continue;
        // The colour only changes the surface's ink: set it once for the layer.
        if (colour != starInk_) {
            if (colour != Element::Current) canvas_.setElementColour(colour);
            starInk_ = colour;
        }
        canvas_.drawStarSymbol(s.pixel, style, Element::Current, s.star.mag);
        drawn.push_back(DrawnStar{s.index, s.pixel, s.star.mag});
    }
}

}  // namespace astrivo
