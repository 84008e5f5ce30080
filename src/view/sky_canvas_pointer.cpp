/*
 * Turns the pointer events the window forwards into a gesture. A press records its pixel and sky
 * point, each motion redraws an inverted drag circle centred on the press pixel with the drag
 * distance as its radius, and the release erases that circle, resolves the gesture's action and
 * notifies the command sink. highlightStar marks a star on the screen surface only, then restores
 * the current surface and the last star pixel.
 */
#include "core/command_ids.h"
#include "view/canvas_colours.h"
#include "view/sky_canvas.h"
#include "view/sky_geometry.h"

namespace astrivo {

// A release on the very press pixel (distance 0) recentres with the left button and identifies
// with the right; any other button does nothing. Any distance above 0 zooms only beyond
// kZoomGestureBeyondPixels.
int pointerActionFor(float distance, int button) {
    if (distance == 0.0f) {
        if (button == kLeftButton) return Recentre;
        if (button == kRightButton) return Identify;
        return NoPointerAction;
    }
    return distance > kZoomGestureBeyondPixels ? ZoomToCircle : NoPointerAction;
}

void SkyCanvas::highlightStar(SkyPoint star, int style) {
    DrawingSurface* const current = surface_;
    const PixelPoint lastStar = lastStar_;
    // drawStar draws on surface_, so pointing it at the screen keeps both marks out of the buffer.
    surface_ = screen_;
    drawStar(star, style, kHighlightElement);
    drawStar(star, kHighlightCrossStyle, kHighlightElement);
    surface_ = current;
    lastStar_ = lastStar;
}

void SkyCanvas::onButtonPress(int x, int y, int button) {
    pointer_.pressX = x;
    pointer_.pressY = y;
    pointer_.pressButton = button;
    // Clears the previous gesture's release pixel until this gesture's release sets it.
    pointer_.releaseX = 0;
    pointer_.releaseY = 0;
    pointer_.pressSky = pixelToSky(x, y);
}

// The circle is drawn with inverted pixels straight on the screen, never in
// the buffer, so drawing the same box again restores the picture under it.
void SkyCanvas::toggleDragCircle() {
    screen_->drawRubberEllipse(pointer_.circleX, pointer_.circleY, pointer_.circleSize,
                               pointer_.circleSize);
}

void SkyCanvas::onMotion(int x, int y, int /*button*/) {
    const float d = pixelDistance(pointer_.pressX, pointer_.pressY, x, y);
    const int radius = static_cast<int>(d);
    // The old box is drawn again before the new one because each draw inverts pixels, and a second
    // draw restores the picture. Example: press at (100, 100) and motion to (130, 140) give d =
    // 50, a box at (50, 50) of size 100.
    if (pointer_.circleShown) {
        toggleDragCircle();
        pointer_.circleShown = false;
    }
    if (d > kDragCircleShownBeyondPixels) {
        pointer_.circleX = pointer_.pressX - radius;
        pointer_.circleY = pointer_.pressY - radius;
        pointer_.circleSize = static_cast<int>(2.0f * d);
        toggleDragCircle();
        pointer_.circleShown = true;
    }
}

void SkyCanvas::onButtonRelease(int x, int y, int button) {
    pointer_.releaseX = x;
    pointer_.releaseY = y;
    pointer_.releaseButton = button;
    pointer_.releaseSky = pixelToSky(x, y);
    if (pointer_.circleShown) {
        pointer_.circleShown = false;
        toggleDragCircle();
    }
    const float d = pixelDistance(pointer_.pressX, pointer_.pressY, x, y);
    pointer_.action = pointerActionFor(d, button);
    // The command carries only its id; the resolved action stays in pointer_.
    if (sink_ != nullptr) sink_->handleCommand(cmd::CanvasAction, 0, ProgramCommand);
}

}  // namespace astrivo
