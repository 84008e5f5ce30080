#pragma once

#include <QSize>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <utility>

#include "qt/screen_surface.h"

namespace astrivo {

class PointerTracker;
class SkyCanvas;

// The canvas pane in the Qt window: it shows the screen surface and hands
// its redraw and resize events to the sky canvas and its mouse events to the
// pointer tracker. The canvas always
// has the pane's present size, whatever the order in which the window system
// resizes the pane and the canvas is attached; once a new size has settled
// the pane says so, so that the sky can be plotted again at that size. The
// screen surface, and the off-screen buffer it is given, hold as many device
// pixels as the screen shows in the pane (two for each pixel at a ratio of 2),
// while every coordinate stays in the pane's own pixels.
class QtCanvasWidget : public QWidget {
  public:
    // How long the pane's size must stay the same before it counts as settled.
    static constexpr int kSettleMs = 200;

    // A pane of the given size in pixels.
    QtCanvasWidget(int width, int height, QWidget* parent = nullptr);

    // The surface the sky canvas draws on for the screen.
    ScreenSurface& screenSurface() { return screen_; }
    // Keeps the off-screen buffer (not owned; may be null), whose image the
    // pane shows, at the pane's pixel ratio.
    void followPixelRatio(QImageSurface* buffer);
    // Sets the canvas that receives the pane's events (not owned; may be
    // null). The canvas takes the pane's present size; when that or the
    // pixel ratio differs from what the canvas last plotted for, it counts
    // as new and settles as after a resize.
    void setCanvas(SkyCanvas* canvas);
    // Sets the tracker that receives the pane's mouse events (not owned; may
    // be null).
    void setPointerTracker(PointerTracker* pointer) { pointer_ = pointer; }
    // Sets what runs once the pane's size and pixel ratio have settled at
    // values other than those of the canvas's plot when it was attached or
    // last settled (the window's replot); it runs only while a canvas is
    // attached.
    void setOnSizeSettled(std::function<void()> settled) { onSettled_ = std::move(settled); }

    QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void surfaceChanged();
    // Gives the screen surface and the buffer the pane's pixel ratio.
    void adoptPixelRatio();
    bool isSettled() const;
    void sizeSettled();

    ScreenSurface screen_;
    QImageSurface* buffer_ = nullptr;
    SkyCanvas* canvas_ = nullptr;
    PointerTracker* pointer_ = nullptr;
    // Set while a repaint was asked for by drawing on the screen surface,
    // which must not count as a redraw of the window (that would copy the
    // buffer over a highlight or a drag circle).
    bool repaintForDrawing_ = false;
    // Restarted by every resize; its expiry means the size has settled.
    QTimer settleTimer_;
    std::function<void()> onSettled_;
    // Wheel turn not yet a whole notch (eighths of a degree, as Qt counts).
    int wheelRemainder_ = 0;
    // The size and pixel ratio the sky was last plotted for, as far as the
    // pane knows.
    QSize settledSize_;
    qreal settledRatio_ = 1.0;
};

}  // namespace astrivo
