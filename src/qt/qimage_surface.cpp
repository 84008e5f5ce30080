#include "qt/qimage_surface.h"

namespace astrivo {

QImageSurface::QImageSurface(int width, int height) : image_(width, height, QImage::Format_RGB32) {
    image_.fill(Qt::black);
    begin(&image_);
}

QImageSurface::~QImageSurface() {
    end();
}

}  // namespace astrivo
