// The azimuthal equidistant projection of the sky map and its inverse.

#include "sky/projection.h"

#include <cmath>

#include "sky/sky_geometry.h"

namespace astrivo {

namespace {

// Pixel coordinates further out than this are held there: far outside any
// canvas and far inside the range of int.
constexpr double kPixelLimit = 1.0e7;
// Where a coordinate computed from an undefined value goes: outside the canvas.
constexpr int kUndefinedPixel = -1;

// Truncates toward zero; never converts a non-finite or out-of-range value.
int toPixel(double v) {
    // NaN goes outside the canvas, and infinities are held at plus or minus 1e7 like any large
    // value, so the cast never meets an out-of-range value.
    if (std::isnan(v)) return kUndefinedPixel;
    if (v > kPixelLimit) v = kPixelLimit;
    if (v < -kPixelLimit) v = -kPixelLimit;
    return static_cast<int>(v);
}

}  // namespace

void ViewGeometry::setView(float centreRa, float centreDec, float rotationDegrees,
                           float viewAngle) {
    centre = SkyPoint{centreRa, centreDec, 0.0f};
    rotation = rotationDegrees;
    halfViewAngle = viewAngle / 2.0f;
}

void ViewGeometry::setSize(int w, int h) {
    width = w;
    height = h;
    // Integer division: a canvas 101 pixels wide has centre column 50.
    cx = w / 2;
    cy = h / 2;
}

double ViewGeometry::scale() const {
    // A canvas 600 pixels high with a 90-degree view gives 300 / 45 = 6.67 pixels per degree. A
    // height of 0 gives scale 0.
    return cy / static_cast<double>(halfViewAngle);
}

bool ViewGeometry::isInside(int x, int y) const {
    return x > 0 && x < width && y > 0 && y < height;
}

PixelPoint ViewGeometry::pixelAt(double x, double y) const {
    PixelPoint pixel;
    pixel.x = toPixel(x);
    pixel.y = toPixel(y);
    pixel.inside = isInside(pixel.x, pixel.y);
    return pixel;
}

CanvasCoordinates ViewGeometry::offsetToCoordinates(const SkyOffset& offset) const {
    const double t = (rotation + offset.angle) * kD2r;
    const double r = scale() * offset.distance;
    // With rotation 0, position angle 0 (north) puts the point r pixels above the centre, and
    // angle 90 (east) puts it r pixels to the left; the minus signs do this.
    return {cx - std::sin(t) * r, cy - std::cos(t) * r};
}

PixelPoint ViewGeometry::offsetToPixel(const SkyOffset& offset) const {
    const CanvasCoordinates at = offsetToCoordinates(offset);
    return pixelAt(at.x, at.y);
}

PixelPoint ViewGeometry::skyToPixel(SkyPoint p) const {
    return offsetToPixel(separationAndAngle(centre, p));
}

SkyPoint ViewGeometry::pixelToSky(int x, int y) const {
    return coordinatesToSky({static_cast<double>(x), static_cast<double>(y)});
}

SkyPoint ViewGeometry::coordinatesToSky(CanvasCoordinates at) const {
    const double dx = at.x - cx;
    const double dy = at.y - cy;
    const float r = static_cast<float>(std::sqrt(dx * dx + dy * dy));
    const double distance = r / scale();
    if (!std::isfinite(distance)) return centre;  // a canvas of no height

    double screenAngle;
    // On the centre column the screen angle is 0 above the centre and 180 below. At the centre
    // pixel itself the distance is 0.
    if (dx == 0.0) {
        screenAngle = dy < 0.0 ? 0.0 : 180.0;
    } else {
        double c = dy / r;
        if (c > 1.0) c = 1.0;
        if (c < -1.0) c = -1.0;
        const double a = std::acos(c) * kR2d;
        // This inverts offsetToCoordinates, where dy = -cos(t) r, so acos(dy / r) is 180 - t while
        // dx < 0. For a pixel straight left of the centre, a = 90 and the screen angle is 90 (east
        // at rotation 0).
        screenAngle = dx > 0.0 ? 180.0 + a : 180.0 - a;
    }
    // Subtracting the rotation turns the screen angle back into a position angle, wrapped into [0,
    // 360).
    double positionAngle = std::fmod(screenAngle - rotation, 360.0);
    if (positionAngle < 0.0) positionAngle += 360.0;
    return offsetPosition(centre, static_cast<float>(distance), static_cast<float>(positionAngle));
}

LineEnd ViewGeometry::lineEnd(SkyPoint p) const {
    return lineEndAt(separationAndAngle(centre, p));
}

LineEnd ViewGeometry::lineEndAt(const SkyOffset& offset) const {
    const double fullViewAngle = 2.0 * halfViewAngle;
    // Ends up to twice the half angle from the centre count as near, so segments running well past
    // the canvas edge are still drawn. Ends further out, where the projection stretches toward the
    // antipode, stop their segment.
    return LineEnd{offsetToPixel(offset), offset.distance < fullViewAngle};
}

int ViewGeometry::discPixels(double diameter) const {
    // The view angle spans the height: a 45-degree disc in a 90-degree view on 600 pixels is 300
    // pixels wide. A NaN diameter gives 0.
    const double n = diameter / (2.0 * halfViewAngle) * height;
    return std::isnan(n) ? 0 : toPixel(n);
}

double ViewGeometry::circlePixelRadius(double rho) const {
    return scale() * rho;
}

}  // namespace astrivo
