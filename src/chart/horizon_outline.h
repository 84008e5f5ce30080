#pragma once

#include <vector>

#include "core/sky_point.h"
#include "platform/drawing_surface.h"
#include "sky/projection.h"

namespace astrivo {

// The horizon as a view draws it: a curve through canvas coordinates (not
// truncated to pixels), sampled so finely that every point of the drawn
// chords lies within a quarter pixel of the true horizon. Parts farther than
// kFarDegrees from the view centre, where the map stretches without bound,
// are left out, so the curve is either closed or one open run.
struct HorizonOutline {
    static constexpr double kFarDegrees = 175.0;

    std::vector<SurfacePoint> points;  // in order of azimuth
    bool closed = false;               // the last point joins the first
};

// The horizon of `zenith` (right ascension and declination, degrees) on the view.
HorizonOutline horizonOutline(const ViewGeometry& view, SkyPoint zenith);

// The rings of the ground, the part of the view below the horizon of
// `zenith`, as DrawingSurface::fillRegion fills them: with the outline
// `horizon` of that zenith on the view.
std::vector<std::vector<SurfacePoint>> groundRings(const ViewGeometry& view, SkyPoint zenith,
                                                   const HorizonOutline& horizon);

}  // namespace astrivo
