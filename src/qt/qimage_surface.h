#pragma once

#include <QImage>

#include "qt/painter_surface.h"

namespace astrivo {

// A drawing surface in memory: an RGB image of a fixed size, painting from
// construction to destruction. The sky canvas's off-screen buffer is one of
// 1600 x 1200 pixels.
class QImageSurface : public PainterSurface {
  public:
    // An image of width x height pixels, filled with black.
    QImageSurface(int width, int height);
    ~QImageSurface() override;

    // The image painted on; valid for the life of the surface.
    const QImage* image() const override { return &image_; }

  private:
    QImage image_;
};

}  // namespace astrivo
