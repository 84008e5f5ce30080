/*
 * Picks the object nearest a pixel from the list's stars, then an optional extra star, then the
 * list's bodies; strict comparisons let the earlier candidate keep a tie.
 */
#include "pointer/nearest_plotted.h"

#include "sky/sky_geometry.h"

namespace astrivo {

int nearestPlotted(const PlottedObjectList& plotted, int x, int y) {
    return nearestPlotted(plotted, x, y, 0, kIdentifyRadiusPixels);
}

int nearestPlotted(const PlottedObjectList& plotted, int x, int y, int32_t otherStar,
                   float otherStarDistance) {
    float best = 1000.0f;
    int result = 0;
    for (int32_t entry = 1; entry <= plotted.starCount(); ++entry) {
        const PlottedStar star = plotted.star(entry);
        const float d = pixelDistance(x, y, star.x, star.y);
        if (d < best) {
            best = d;
            result = star.starIndex;
        }
    }
    if (otherStar > 0 && otherStarDistance < best) {
        best = otherStarDistance;
        result = otherStar;
    }
    for (int32_t entry = 1; entry <= plotted.bodyCount(); ++entry) {
        const PlottedBody body = plotted.body(entry);
        const float d = pixelDistance(x, y, body.x, body.y);
        if (d < best) {
            best = d;
            result = -(body.body + 10);
        }
    }
    // The 1000-pixel start only seeds the search, and this strict test decides the result, so a
    // candidate at exactly 10 pixels gives 0.
    return best < kIdentifyRadiusPixels ? result : 0;
}

}  // namespace astrivo
