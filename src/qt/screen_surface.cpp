#include "qt/screen_surface.h"

#include <algorithm>
#include <utility>

namespace astrivo {

ScreenSurface::ScreenSurface(int width, int height, std::function<void()> changed)
    : image_(std::max(width, 1), std::max(height, 1), QImage::Format_RGB32),
      changed_(std::move(changed)) {
    image_.fill(Qt::black);
    begin(&image_);
}

ScreenSurface::~ScreenSurface() {
    end();
}

void ScreenSurface::resize(int width, int height) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    if (width == image_.width() && height == image_.height()) return;
    end();
    QImage larger(width, height, QImage::Format_RGB32);
    larger.fill(Qt::black);
    {
        QPainter copy(&larger);
        copy.drawImage(0, 0, image_);
    }
    image_ = std::move(larger);
    begin(&image_);
    changed_();
}

void ScreenSurface::clear() {
    PainterSurface::clear();
    changed_();
}

void ScreenSurface::drawPoint(int x, int y) {
    PainterSurface::drawPoint(x, y);
    changed_();
}

void ScreenSurface::drawLine(int x1, int y1, int x2, int y2) {
    PainterSurface::drawLine(x1, y1, x2, y2);
    changed_();
}

void ScreenSurface::drawEllipse(int x, int y, int width, int height) {
    PainterSurface::drawEllipse(x, y, width, height);
    changed_();
}

void ScreenSurface::drawRectangle(int x, int y, int width, int height) {
    PainterSurface::drawRectangle(x, y, width, height);
    changed_();
}

void ScreenSurface::drawText(int x, int y, std::string_view text) {
    PainterSurface::drawText(x, y, text);
    changed_();
}

void ScreenSurface::drawRubberEllipse(int x, int y, int width, int height) {
    PainterSurface::drawRubberEllipse(x, y, width, height);
    changed_();
}

void ScreenSurface::copyFrom(const DrawingSurface& source) {
    PainterSurface::copyFrom(source);
    changed_();
}

}  // namespace astrivo
