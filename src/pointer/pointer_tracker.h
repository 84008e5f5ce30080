#pragma once

#include "chart/sky_canvas.h"
#include "platform/command_sink.h"
#include "pointer/canvas_navigation.h"
#include "pointer/pointer_gesture.h"

namespace astrivo {

// Follows the mouse gestures on the canvas: remembers the press and release
// pixels and the sky points under them, shows the drag circle on the screen
// while a button is held, resolves the gesture's action on release and
// tells the command sink. It also passes on wheel turns and keys
// (cmd::CanvasNavigate) and the pointer's moves with no button held
// (cmd::CanvasHover). The window system forwards the pane's button, motion,
// wheel and key events to it.
class PointerTracker {
  public:
    // A tracker of gestures on `canvas`, which must outlive it.
    explicit PointerTracker(SkyCanvas& canvas) : canvas_(canvas) {}
    PointerTracker(const PointerTracker&) = delete;
    PointerTracker& operator=(const PointerTracker&) = delete;

    // Sets the receiver of cmd::CanvasAction after every button release
    // (null: none). It must outlive the tracker or be reset first.
    void setCommandSink(CommandSink* sink) { sink_ = sink; }
    // Button press at pixel (x, y): starts a gesture and remembers the sky point under it.
    void onButtonPress(int x, int y, int button);
    // Motion to pixel (x, y) with a button held: moves the drag circle on the
    // screen, shown while the pointer is beyond 10 pixels from the press.
    void onMotion(int x, int y, int button);
    // Button release at pixel (x, y): removes the drag circle, resolves the
    // gesture's action and sends cmd::CanvasAction to the command sink.
    void onButtonRelease(int x, int y, int button);
    // The last gesture: pixels, buttons, sky points (degrees) and its action.
    const PointerGesture& pointer() const { return pointer_; }

    // Wheel turned by `notches` whole notches (positive away from the user)
    // with the pointer at pixel (x, y): sends cmd::CanvasNavigate.
    void onWheel(int x, int y, int notches);
    // A key that moves the map: sends cmd::CanvasNavigate.
    void onKey(CanvasKey key);
    // The last wheel turn or key.
    const CanvasNavigation& navigation() const { return navigation_; }

    // Pointer moved to pixel (x, y) with no button held: sends cmd::CanvasHover.
    void onHover(int x, int y);
    // Pointer left the canvas: sends cmd::CanvasHover.
    void onLeave();
    // Where the pointer rests.
    const PointerHover& hover() const { return hover_; }

  private:
    // Draws the drag circle's box as a rubber ellipse on the screen surface.
    void toggleDragCircle();
    // Sends a command of the canvas to the sink, when there is one.
    void tell(int id);

    SkyCanvas& canvas_;
    PointerGesture pointer_;
    CanvasNavigation navigation_;
    PointerHover hover_;
    CommandSink* sink_ = nullptr;
};

}  // namespace astrivo
