#pragma once

namespace astrivo {

// An opaque colour of the drawing: red, green and blue intensities, 0 to 255.
struct Colour {
    int r = 0;
    int g = 0;
    int b = 0;

    // True when all three intensities match.
    friend bool operator==(const Colour&, const Colour&) = default;
};

}  // namespace astrivo
