#include "pointer/found_view_angle.h"

#include <algorithm>

#include "pointer/view_navigation.h"
#include "sky/sky_geometry.h"

namespace astrivo {

namespace {

// The view angle that holds every segment of `figure` around `centre`, or
// 0 for a figure without segments.
float figureViewAngle(const ReferenceTables& tables, FigureSegments figure, const MapFrame& frame,
                      SkyPoint centre, int width, int height) {
    const SeparationOrigin origin = separationOrigin(centre);
    double farthest = -1.0;
    for (int32_t i = figure.first; i <= figure.last; ++i) {
        const ConstellationLine line = tables.constellationLine(i);
        for (const SkyPoint end :
             {SkyPoint{line.ra1, line.dec1, 0.0f}, SkyPoint{line.ra2, line.dec2, 0.0f}}) {
            farthest = std::max(farthest, separationFrom(origin, frame.toMap(end)).distance);
        }
    }
    if (farthest < 0.0) return 0.0f;
    // The view angle spans the canvas height; a canvas narrower than it is
    // high holds less across.
    const double across = width > 0 && width < height ? static_cast<double>(height) / width : 1.0;
    return static_cast<float>(2.0 * farthest * kFigureMargin * across);
}

}  // namespace

float foundViewAngle(const FoundObject& found, const ReferenceTables& tables, const MapFrame& frame,
                     SkyPoint centre, float viewAngle, int width, int height) {
    if (found.kind == FoundKind::Place) {
        const float figure = figureViewAngle(tables, tables.constellationFigure(found.name), frame,
                                             centre, width, height);
        if (figure > 0.0f) {
            const bool kept =
                viewAngle >= figure && viewAngle <= std::max(kWidestKeptViewAngle, figure);
            return viewAngleWithinLimits(kept ? viewAngle : figure);
        }
    }
    const bool kept = viewAngle >= kNarrowestKeptViewAngle && viewAngle <= kWidestKeptViewAngle;
    return kept ? viewAngle : kFoundObjectViewAngle;
}

}  // namespace astrivo
