/*
 * Forwards each drawing call to QImageSurface and then runs the changed callback, so the pane
 * repaints after every stroke on its image. In each override the base class draws first, so the
 * callback sees an image that already holds the new pixels.
 */
#include "qt/screen_surface.h"

#include <utility>

namespace astrivo {

// The callback is stored for the surface's whole life; an empty function would throw
// std::bad_function_call at the first drawing call.
ScreenSurface::ScreenSurface(int width, int height, std::function<void()> changed)
    : QImageSurface(width, height), changed_(std::move(changed)) {}

void ScreenSurface::resize(int width, int height, qreal pixelRatio) {
    // A repaint is asked for only when reshape returns true, so a resize that reshape turns down
    // causes none.
    if (reshape(width, height, pixelRatio)) changed_();
}

void ScreenSurface::clear() {
    QImageSurface::clear();
    changed_();
}

void ScreenSurface::drawPoint(int x, int y) {
    QImageSurface::drawPoint(x, y);
    changed_();
}

void ScreenSurface::drawLine(int x1, int y1, int x2, int y2) {
    QImageSurface::drawLine(x1, y1, x2, y2);
    changed_();
}

void ScreenSurface::drawEllipse(int x, int y, int width, int height) {
    QImageSurface::drawEllipse(x, y, width, height);
    changed_();
}

void ScreenSurface::drawRectangle(int x, int y, int width, int height) {
    QImageSurface::drawRectangle(x, y, width, height);
    changed_();
}

void ScreenSurface::drawText(int x, int y, std::string_view text) {
    QImageSurface::drawText(x, y, text);
    changed_();
}

void ScreenSurface::drawRubberEllipse(int x, int y, int width, int height) {
    QImageSurface::drawRubberEllipse(x, y, width, height);
    changed_();
}

// A copy counts as one change, whatever area it covers.
void ScreenSurface::copyFrom(const DrawingSurface& source) {
    QImageSurface::copyFrom(source);
    changed_();
}

void ScreenSurface::drawPolylines(const std::vector<std::vector<SurfacePoint>>& lines) {
    QImageSurface::drawPolylines(lines);
    changed_();
}

void ScreenSurface::fillRegion(const std::vector<std::vector<SurfacePoint>>& rings) {
    QImageSurface::fillRegion(rings);
    changed_();
}

void ScreenSurface::fillDisc(int x, int y, float radius, Colour colour) {
    QImageSurface::fillDisc(x, y, radius, colour);
    changed_();
}

void ScreenSurface::drawPlainText(int x, int y, std::string_view text) {
    QImageSurface::drawPlainText(x, y, text);
    changed_();
}

}  // namespace astrivo
