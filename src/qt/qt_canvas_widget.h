#pragma once

#include <QWidget>

#include "qt/screen_surface.h"

namespace astrivo {

class SkyCanvas;

// The canvas pane in the Qt window: it shows the screen surface and hands
// its redraw, resize and mouse events to the sky canvas.
class QtCanvasWidget : public QWidget {
  public:
    // A pane of the given size in pixels.
    QtCanvasWidget(int width, int height, QWidget* parent = nullptr);

    // The surface the sky canvas draws on for the screen.
    ScreenSurface& screenSurface() { return screen_; }
    // Sets the canvas that receives the pane's events (not owned; may be null).
    void setCanvas(SkyCanvas* canvas) { canvas_ = canvas; }

    QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    void surfaceChanged();

    ScreenSurface screen_;
    SkyCanvas* canvas_ = nullptr;
    // Set while a repaint was asked for by drawing on the screen surface,
    // which must not count as a redraw of the window (that would copy the
    // buffer over a highlight or a drag circle).
    bool repaintForDrawing_ = false;
};

}  // namespace astrivo
