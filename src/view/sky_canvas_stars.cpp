// The star layer of a plot: every star of the store that the sky index
// keeps for the view, through one prepared frame of the view, drawn with the
// symbols of drawSymbol.

#include "view/sky_canvas.h"

namespace astrivo {

void SkyCanvas::prepareStarLayer(const CatalogStore& store) {
    starInk_ = -1;
    starProjector_ = StarProjector(view_, engine_);
    // Short of memory there are no vectors, and drawStoreStar goes star by
    // star; without the index every star is looked at.
    if (starVectors_.refresh(store, engine_) && starZones_.refresh(starVectors_)) {
        starZones_.mark(starProjector_);
    } else {
        starZones_.markAll();
    }
}

bool SkyCanvas::drawStoreStar(int32_t index, SkyPoint star, int style, int colour) {
    if (starPath_ == StarPath::PerStar || index < 1 || index > starVectors_.count()) {
        return drawStar(star, style, colour);
    }
    const PixelPoint pixel = starProjector_.project(star, starVectors_[index]);
    if (!pixel.inside) return false;
    // The colour only changes the surface's ink: set it once for the layer.
    if (colour != starInk_) {
        if (colour >= 0) setElementColour(colour);
        starInk_ = colour;
    }
    drawSymbol(pixel.x, pixel.y, style, -1, star.mag);
    lastStar_ = pixel;
    return true;
}

}  // namespace astrivo
