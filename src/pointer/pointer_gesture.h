#pragma once

#include "core/sky_point.h"

namespace astrivo {

// What a completed mouse gesture on the canvas asks the window to do.
enum class PointerAction {
    None,          // nothing
    Recentre,      // centre the view on the release point
    ZoomToCircle,  // centre on the press point, view the dragged circle
    Identify,      // name the object nearest the press point
};

// Mouse buttons as the window system numbers them.
inline constexpr int kLeftButton = 1;
inline constexpr int kRightButton = 3;

// A drag circle is shown once the pointer is farther than this from the
// press pixel.
inline constexpr float kDragCircleShownBeyondPixels = 10.0f;
// A gesture longer than this zooms to the dragged circle; a shorter one
// that moved at all does nothing.
inline constexpr float kZoomGestureBeyondPixels = 20.0f;

// The canvas's record of the last mouse gesture: press and release pixels
// and buttons, the sky points under them (degrees), the drag circle on the
// screen and the action the gesture resolved to.
struct PointerGesture {
    int pressX = 0;
    int pressY = 0;
    int pressButton = 0;
    int releaseX = 0;
    int releaseY = 0;
    int releaseButton = 0;
    SkyPoint pressSky{};
    SkyPoint releaseSky{};
    bool circleShown = false;
    int circleX = 0;     // left of the circle's box, pixels
    int circleY = 0;     // top of the circle's box, pixels
    int circleSize = 0;  // width and height of the circle's box, pixels
    PointerAction action = PointerAction::None;
};

// The action of a gesture that ended `distance` pixels from its press with
// `button`: a click (no movement at all) re-centres with the left button and
// identifies with the right one; more than kZoomGestureBeyondPixels zooms;
// anything in between does nothing.
PointerAction pointerActionFor(float distance, int button);

}  // namespace astrivo
