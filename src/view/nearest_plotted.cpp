/*
 * Scans the star entries and then the body entries of the plotted-object list, both numbered from
 * 1, for the entry nearest a pixel. It keeps the first entry found at the smallest distance.
 */
#include "view/nearest_plotted.h"

namespace astrivo {

int nearestPlotted(const PlottedObjectList& plotted, const AstroEngine& engine, int x, int y) {
    // This start lies beyond any identify radius, so the final check discards it when no entry
    // comes closer.
    float best = 1000.0f;
    int result = 0;
    for (int32_t entry = 1; entry <= plotted.starCount(); ++entry) {
        const PlottedStar star = plotted.star(entry);
        const float d = engine.pixelDistance(x, y, star.x, star.y);
        if (d < best) {
            best = d;
            result = star.starIndex;
        }
    }
    for (int32_t entry = 1; entry <= plotted.bodyCount(); ++entry) {
        const PlottedBody body = plotted.body(entry);
        const float d = engine.pixelDistance(x, y, body.x, body.y);
        if (d < best) {
            best = d;
            result = -(body.body + 10);
        }
    }
    return best < kIdentifyRadiusPixels ? result : 0;
}

}  // namespace astrivo
