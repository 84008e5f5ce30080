#pragma once

#include "core/sky_point.h"
#include "sky/geometry_types.h"

namespace astrivo {

// A canvas pixel, as drawing code receives it.
struct PixelPoint {
    int x = 0;
    int y = 0;
    bool inside = false;  // 0 < x < width and 0 < y < height
};

// A point of the canvas plane before it is truncated to a pixel.
struct CanvasCoordinates {
    double x = 0.0;
    double y = 0.0;
};

// One end of a straight sky segment: its pixel, and whether it lies near
// enough to the view centre for the segment to be drawn.
struct LineEnd {
    PixelPoint pixel;
    bool nearCentre = false;  // less than the full view angle from the centre
};

// The azimuthal equidistant map of one canvas: a point's distance from the
// centre pixel is proportional to its angular distance from the view centre,
// its direction is its position angle turned by the rotation. With rotation 0
// north is up and east to the left; positive rotation turns the map
// counter-clockwise. The view angle spans the canvas height.
struct ViewGeometry {
    SkyPoint centre{};            // view centre, degrees; third value 0
    float rotation = 0.0f;        // degrees
    float halfViewAngle = 45.0f;  // half the view angle, degrees
    int width = 0;                // canvas width, pixels
    int height = 0;               // canvas height, pixels
    int cx = 0;                   // centre column, width / 2
    int cy = 0;                   // centre row, height / 2

    // Stores the centre (third value 0), the rotation and half the view angle (degrees).
    void setView(float centreRa, float centreDec, float rotationDegrees, float viewAngle);
    // Stores the canvas size in pixels and derives the centre pixel.
    void setSize(int w, int h);

    // Map scale, pixels per degree (cy / halfViewAngle).
    double scale() const;
    // True when the pixel lies strictly inside the canvas (row and column 0 are outside).
    bool isInside(int x, int y) const;
    // Pixel at canvas coordinates (x, y), each truncated toward zero; a
    // coordinate that is not a number lands outside the canvas.
    PixelPoint pixelAt(double x, double y) const;
    // Canvas coordinates of a point at the given offset from the view centre.
    CanvasCoordinates offsetToCoordinates(const SkyOffset& offset) const;
    // Pixel of a point at the given offset from the view centre.
    PixelPoint offsetToPixel(const SkyOffset& offset) const;
    // Pixel of a sky point (always written; never from a non-finite value).
    PixelPoint skyToPixel(SkyPoint p) const;
    // Sky point under pixel (x, y); the view centre for its centre pixel.
    SkyPoint pixelToSky(int x, int y) const;
    // Sky point at canvas coordinates that need not be whole pixels.
    SkyPoint coordinatesToSky(CanvasCoordinates at) const;
    // A sky point as the end of straight segments: its pixel, and whether it
    // lies less than the full view angle from the centre (a segment is drawn
    // when both its ends do). Shared ends are prepared once.
    LineEnd lineEnd(SkyPoint p) const;
    // The same for a point at the given offset from the centre.
    LineEnd lineEndAt(const SkyOffset& offset) const;
    // Width in pixels of a disc of apparent diameter `diameter` degrees.
    int discPixels(double diameter) const;
    // Pixel radius of a circle of angular radius rho degrees around the centre.
    double circlePixelRadius(double rho) const;
};

}  // namespace astrivo
