#include "qt/qimage_surface.h"

#include <QPainter>
#include <algorithm>
#include <utility>

namespace astrivo {
namespace {

// A black image of width x height pixels of the drawing at the ratio; its
// device size is rounded as Qt rounds a window's, so it covers the pane.
QImage blankImage(int width, int height, qreal pixelRatio) {
    QImage image(QSize(width, height) * pixelRatio, QImage::Format_RGB32);
    image.setDevicePixelRatio(pixelRatio);
    image.fill(Qt::black);
    return image;
}

}  // namespace

QImageSurface::QImageSurface(int width, int height, qreal pixelRatio)
    : image_(blankImage(std::max(width, 1), std::max(height, 1), pixelRatio)),
      width_(std::max(width, 1)),
      height_(std::max(height, 1)) {
    begin(&image_);
}

QImageSurface::~QImageSurface() {
    end();
}

bool QImageSurface::reshape(int width, int height, qreal pixelRatio) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    if (width == width_ && height == height_ && pixelRatio == image_.devicePixelRatio()) {
        return false;
    }
    end();
    QImage reshaped = blankImage(width, height, pixelRatio);
    {
        QPainter copy(&reshaped);
        copy.drawImage(0, 0, image_);
    }
    image_ = std::move(reshaped);
    width_ = width;
    height_ = height;
    begin(&image_);
    return true;
}

}  // namespace astrivo
