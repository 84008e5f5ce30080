/*
 * Turns canvas events into a recorded gesture and commands. A press stores its pixel and sky
 * point, and motion toggles an inverted drag circle around the press. A release erases that
 * circle, classifies the gesture by distance and sends cmd::CanvasAction, while wheel, key and
 * hover events store their details and send their own commands.
 */
#include "pointer/pointer_tracker.h"

#include "core/command_ids.h"
#include "sky/sky_geometry.h"

namespace astrivo {

PointerAction pointerActionFor(float distance, int button) {
    // Only a release at exactly the press pixel counts as a click, and any other distance up to
    // kZoomGestureBeyondPixels yields None.
    if (distance == 0.0f) {
        if (button == kLeftButton) return PointerAction::Recentre;
        if (button == kRightButton) return PointerAction::Identify;
        return PointerAction::None;
    }
    return distance > kZoomGestureBeyondPixels ? PointerAction::ZoomToCircle : PointerAction::None;
}

void PointerTracker::onButtonPress(int x, int y, int button) {
    pointer_.pressX = x;
    pointer_.pressY = y;
    pointer_.pressButton = button;
    // Zeroing these leaves no release pixels from the previous gesture.
    pointer_.releaseX = 0;
    pointer_.releaseY = 0;
    pointer_.pressSky = canvas_.pixelToSky(x, y);
}

// The circle is drawn with inverted pixels straight on the screen, never in
// the buffer, so drawing the same box again restores the picture under it.
void PointerTracker::toggleDragCircle() {
    canvas_.drawRubberEllipseOnScreen(pointer_.circleX, pointer_.circleY, pointer_.circleSize,
                                      pointer_.circleSize);
}

void PointerTracker::onMotion(int x, int y, int /*button*/) {
    const float d = pixelDistance(pointer_.pressX, pointer_.pressY, x, y);
    const int radius = static_cast<int>(d);
    // Because drawing inverts the pixels, the old circle is drawn once more to erase it before the
    // new one is drawn.
    if (pointer_.circleShown) {
        toggleDragCircle();
        pointer_.circleShown = false;
    }
    if (d > kDragCircleShownBeyondPixels) {
        pointer_.circleX = pointer_.pressX - radius;
        pointer_.circleY = pointer_.pressY - radius;
        // The side is 2 d truncated, which can exceed 2 × radius by one pixel; for d = 12.6 the
        // box starts 12 pixels left of the press and is 25 wide.
        pointer_.circleSize = static_cast<int>(2.0f * d);
        toggleDragCircle();
        pointer_.circleShown = true;
    }
}

void PointerTracker::onButtonRelease(int x, int y, int button) {
    pointer_.releaseX = x;
    pointer_.releaseY = y;
    pointer_.releaseButton = button;
    pointer_.releaseSky = canvas_.pixelToSky(x, y);
    if (pointer_.circleShown) {
        pointer_.circleShown = false;
        toggleDragCircle();
    }
    const float d = pixelDistance(pointer_.pressX, pointer_.pressY, x, y);
    pointer_.action = pointerActionFor(d, button);
    tell(cmd::CanvasAction);
}

void PointerTracker::onWheel(int x, int y, int notches) {
    navigation_ = CanvasNavigation{x, y, notches, CanvasKey::None};
    tell(cmd::CanvasNavigate);
}

void PointerTracker::onKey(CanvasKey key) {
    navigation_ = CanvasNavigation{0, 0, 0, key};
    tell(cmd::CanvasNavigate);
}

void PointerTracker::onHover(int x, int y) {
    hover_ = PointerHover{true, x, y};
    tell(cmd::CanvasHover);
}

void PointerTracker::onLeave() {
    hover_.over = false;
    tell(cmd::CanvasHover);
}

void PointerTracker::tell(int id) {
    if (sink_ != nullptr) sink_->handleCommand(id, 0, ProgramCommand);
}

}  // namespace astrivo
