#pragma once

#include <cstdint>

#include "chart/plotted_objects.h"

namespace astrivo {

// Objects strictly closer than this to the pointer are identified, pixels.
inline constexpr float kIdentifyRadiusPixels = 10.0f;

// The object of a plot's plotted-object list nearest pixel (x, y): a star index of the store (> 0),
// −(b + 10) for body index b (−10 the Sun, −20 the Moon), or 0 when nothing lies strictly within
// kIdentifyRadiusPixels. Ties go to the earlier entry, so a star beats a body at the same distance.
int nearestPlotted(const PlottedObjectList& plotted, int x, int y);

// The same with one more star candidate, found outside the list (such as
// the star layer's nearest drawn star, past the list's 3000): it wins over
// the list's stars only when strictly nearer, and a body still wins over it
// only when strictly nearer.
int nearestPlotted(const PlottedObjectList& plotted, int x, int y, int32_t otherStar,
                   float otherStarDistance);

// True when a result of nearestPlotted names a body.
inline bool isPlottedBody(int nearest) {
    return nearest < 0;
}

// Body index (0 Sun .. 10 Moon) of a body result of nearestPlotted.
inline int plottedBodyIndex(int nearest) {
    return -nearest - 10;
}

}  // namespace astrivo
