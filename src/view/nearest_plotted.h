#pragma once

#include "catalog/plotted_objects.h"
#include "view/astro_engine.h"

namespace astrivo {

// Objects strictly closer than this to the pointer are identified, pixels.
inline constexpr float kIdentifyRadiusPixels = 10.0f;

// The object of the last plot nearest pixel (x, y), searched in its
// plotted-object list: a star index of the store (> 0), −(b + 10) for body
// index b (−10 the Sun, −20 the Moon), or 0 when nothing lies strictly
// within kIdentifyRadiusPixels. Ties go to the earlier entry, so a star beats
// a body at the same distance.
int nearestPlotted(const PlottedObjectList& plotted, const AstroEngine& engine, int x, int y);

// True when a result of nearestPlotted names a body.
inline bool isPlottedBody(int nearest) {
    return nearest < 0;
}

// Body index (0 Sun .. 10 Moon) of a body result of nearestPlotted.
inline int plottedBodyIndex(int nearest) {
    return -nearest - 10;
}

}  // namespace astrivo
