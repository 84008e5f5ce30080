#pragma once

#include <QImage>

#include "qt/painter_surface.h"

namespace astrivo {

// A drawing surface in memory: an RGB image painting from construction to
// destruction. Its size is given in pixels of the pane (the drawing's
// coordinates); the image holds `pixelRatio` device pixels for each of them,
// as the screen has, so that lines and text come out at the screen's own
// resolution. The sky canvas's off-screen buffer is one of 1600 x 1200 pixels.
class QImageSurface : public PainterSurface {
  public:
    // An image of width x height pixels (at least 1 x 1), filled with black.
    QImageSurface(int width, int height, qreal pixelRatio = 1.0);
    ~QImageSurface() override;

    // The image painted on; valid for the life of the surface. Its own size
    // is in device pixels.
    const QImage* image() const override { return &image_; }
    // Device pixels for each pixel of the drawing.
    double pixelRatio() const override { return image_.devicePixelRatio(); }
    // Gives the surface a new size (at least 1 x 1) and pixel ratio, keeping
    // what it shows in the common area (scaled to the new ratio) and black
    // elsewhere; painting starts afresh as after begin(). Returns whether
    // anything changed.
    bool reshape(int width, int height, qreal pixelRatio);

    // Width in pixels of the drawing.
    int width() const override { return width_; }
    // Height in pixels of the drawing.
    int height() const override { return height_; }

  private:
    QImage image_;
    int width_;
    int height_;
};

}  // namespace astrivo
