#pragma once

#include <functional>

#include "qt/qimage_surface.h"

namespace astrivo {

// The canvas pane's surface on the screen: an image as large as the pane, at
// the screen's pixel ratio, which the pane paints. Whatever is drawn on it
// asks the pane to repaint.
class ScreenSurface : public QImageSurface {
  public:
    // A black surface of width x height pixels; `changed` is called after
    // every drawing operation.
    ScreenSurface(int width, int height, std::function<void()> changed);

    // Gives the image the pane's size and pixel ratio, keeping what it shows
    // in the common area.
    void resize(int width, int height, qreal pixelRatio);

    void clear() override;
    void drawPoint(int x, int y) override;
    void drawLine(int x1, int y1, int x2, int y2) override;
    void drawEllipse(int x, int y, int width, int height) override;
    void drawRectangle(int x, int y, int width, int height) override;
    void drawText(int x, int y, std::string_view text) override;
    void drawRubberEllipse(int x, int y, int width, int height) override;
    void copyFrom(const DrawingSurface& source) override;
    void drawPolylines(const std::vector<std::vector<SurfacePoint>>& lines) override;
    void fillRegion(const std::vector<std::vector<SurfacePoint>>& rings) override;
    void fillDisc(int x, int y, float radius, Colour colour) override;
    void drawPlainText(int x, int y, std::string_view text) override;

  private:
    std::function<void()> changed_;
};

}  // namespace astrivo
