#pragma once

#include "view/plotted_objects.h"

namespace astrivo {

// Objects strictly closer than this to the pointer are identified, pixels.
inline constexpr float kIdentifyRadiusPixels = 10.0f;

// The object of a plot's plotted-object list nearest pixel (x, y): a star index of the store (> 0),
// −(b + 10) for body index b (−10 the Sun, −20 the Moon), or 0 when nothing lies strictly within
// kIdentifyRadiusPixels. Ties go to the earlier entry, so a star beats a body at the same distance.
int nearestPlotted(const PlottedObjectList& plotted, int x, int y);

// True when a result of nearestPlotted names a body.
inline bool isPlottedBody(int nearest) {
    return nearest < 0;
}

// Body index (0 Sun .. 10 Moon) of a body result of nearestPlotted.
inline int plottedBodyIndex(int nearest) {
    return -nearest - 10;
}

}  // namespace astrivo
