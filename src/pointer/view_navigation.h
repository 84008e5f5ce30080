#pragma once

#include "core/sky_point.h"
#include "core/sky_state.h"
#include "sky/horizon_place.h"
#include "sky/projection.h"

namespace astrivo {

// Each wheel notch or zoom key divides (in) or multiplies (out) the view
// angle by this.
inline constexpr float kZoomStepFactor = 1.25f;
// The view angles the window zooms within, degrees: the wheel, the zoom
// keys and commands and a dragged circle keep to them.
inline constexpr float kSmallestViewAngle = 0.1f;
inline constexpr float kWidestViewAngle = 200.0f;

// The canvas edge toward which an arrow key moves the view.
enum class PanDirection { Left, Right, Up, Down };

// The view angle after `notches` zoom steps of kZoomStepFactor (positive:
// in, negative: out). A step stops at the limit it would cross; a view angle
// already beyond a limit (set by a zoom command or a drag) never moves
// further beyond it.
float steppedViewAngle(float viewAngle, int notches);

// The view angle brought within kSmallestViewAngle and kWidestViewAngle.
float viewAngleWithinLimits(float viewAngle);

// Centres the state's view on a place of the map: in GeoView its altitude
// and azimuth by the map's horizon conversion (the scene's), in SkyView its
// right ascension and declination.
void centreStateOn(SkyState& state, const HorizonConversion& horizon, SkyPoint p);

// The view the state shows on a canvas of width × height pixels; in GeoView
// its horizon frame is worked out as a plot would.
ViewGeometry stateView(const SkyState& state, int width, int height);

// Moves the view centre of the state, keeping its view angle (and in SkyView
// its rotation), so that sky point p lands on pixel (x, y) of a canvas of
// width × height: the zoom about the pointer. Returns false, with the state
// untouched, when no centre brings p within a pixel of (x, y). The centres
// tried go through the map's horizon conversion as centreStateOn does.
bool placeSkyPointAt(SkyState& state, const HorizonConversion& horizon, SkyPoint p, int x, int y,
                     int width, int height);

// Moves the view centre by an eighth of the view angle toward the canvas
// edge of `direction`, through the map's horizon conversion.
void panView(SkyState& state, const HorizonConversion& horizon, PanDirection direction, int width,
             int height);

}  // namespace astrivo
