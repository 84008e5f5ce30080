#pragma once

namespace astrivo {

// The keys that move the map while the canvas has the focus.
enum class CanvasKey {
    None,     // no key: a wheel turn
    Left,     // pan toward the left edge
    Right,    // pan toward the right edge
    Up,       // pan toward the top edge
    Down,     // pan toward the bottom edge
    ZoomIn,   // narrow the view about its centre
    ZoomOut,  // widen the view about its centre
};

// The last wheel turn or key on the canvas: what the window carries out on
// cmd::CanvasNavigate.
struct CanvasNavigation {
    int x = 0;  // pointer pixel of a wheel turn
    int y = 0;
    int wheelNotches = 0;  // whole notches, positive away from the user (zoom in)
    CanvasKey key = CanvasKey::None;
};

// Where the pointer rests over the canvas, for the pointer readout.
struct PointerHover {
    bool over = false;  // false once the pointer has left the canvas
    int x = 0;
    int y = 0;
};

}  // namespace astrivo
