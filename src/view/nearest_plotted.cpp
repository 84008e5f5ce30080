#include "view/nearest_plotted.h"

#include "view/sky_geometry.h"

namespace astrivo {

int nearestPlotted(const CatalogStore& store, int x, int y) {
    float best = 1000.0f;
    int result = 0;
    for (int32_t entry = 1; entry <= store.plottedStarCount(); ++entry) {
        const PlottedStar star = store.plottedStar(entry);
        const float d = pixelDistance(x, y, star.x, star.y);
        if (d < best) {
            best = d;
            result = star.starIndex;
        }
    }
    for (int32_t entry = 1; entry <= store.plottedBodyCount(); ++entry) {
        const PlottedBody body = store.plottedBody(entry);
        const float d = pixelDistance(x, y, body.x, body.y);
        if (d < best) {
            best = d;
            result = -(body.body + 10);
        }
    }
    return best < kIdentifyRadiusPixels ? result : 0;
}

}  // namespace astrivo
