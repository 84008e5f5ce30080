#include "qt/qt_canvas_widget.h"

#include <QMouseEvent>
#include <QPainter>

#include "view/pointer_tracker.h"
#include "view/sky_canvas.h"

namespace astrivo {
namespace {

// Button numbers of the canvas: 1 left, 2 middle, 3 right.
int buttonNumber(Qt::MouseButton button) {
    switch (button) {
        case Qt::LeftButton:
            return 1;
        case Qt::MiddleButton:
            return 2;
        case Qt::RightButton:
            return 3;
        default:
            return 0;
    }
}

int heldButton(Qt::MouseButtons buttons) {
    if (buttons & Qt::LeftButton) return 1;
    if (buttons & Qt::MiddleButton) return 2;
    if (buttons & Qt::RightButton) return 3;
    return 0;
}

}  // namespace

QtCanvasWidget::QtCanvasWidget(int width, int height, QWidget* parent)
    : QWidget(parent), screen_(width, height, [this] { surfaceChanged(); }) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(50, 50);
    resize(width, height);
    settleTimer_.setSingleShot(true);
    settleTimer_.setInterval(kSettleMs);
    connect(&settleTimer_, &QTimer::timeout, this, [this] { sizeSettled(); });
}

QSize QtCanvasWidget::sizeHint() const {
    return QSize(600, 500);
}

void QtCanvasWidget::followPixelRatio(QImageSurface* buffer) {
    buffer_ = buffer;
    adoptPixelRatio();
}

void QtCanvasWidget::setCanvas(SkyCanvas* canvas) {
    canvas_ = canvas;
    if (canvas_ == nullptr) return;
    settledSize_ = QSize(canvas_->view().width, canvas_->view().height);
    settledRatio_ = buffer_ != nullptr ? buffer_->pixelRatio() : screen_.pixelRatio();
    adoptPixelRatio();
    // Resized while no canvas heard of it (the window manager's maximise
    // may come during the first plot).
    if (settledSize_ != size()) canvas_->onResize(width(), height());
    if (!isSettled()) settleTimer_.start();
}

void QtCanvasWidget::adoptPixelRatio() {
    const qreal ratio = devicePixelRatioF();
    screen_.resize(width(), height(), ratio);
    if (buffer_ != nullptr) buffer_->reshape(buffer_->width(), buffer_->height(), ratio);
}

bool QtCanvasWidget::isSettled() const {
    return settledSize_ == size() && settledRatio_ == devicePixelRatioF();
}

void QtCanvasWidget::sizeSettled() {
    if (canvas_ == nullptr || isSettled()) return;
    settledSize_ = size();
    settledRatio_ = devicePixelRatioF();
    if (onSettled_) onSettled_();
}

void QtCanvasWidget::surfaceChanged() {
    repaintForDrawing_ = true;
    update();
}

void QtCanvasWidget::paintEvent(QPaintEvent* /*event*/) {
    if (devicePixelRatioF() != screen_.pixelRatio()) {
        // Moved to a screen of another pixel ratio: this paint shows the old
        // picture rescaled, and a settled replot draws it sharp again.
        adoptPixelRatio();
        settleTimer_.start();
    }
    if (canvas_ != nullptr && !repaintForDrawing_) {
        canvas_->onRedraw(0, 0, width(), height());
    }
    repaintForDrawing_ = false;
    // The image is drawn at its own ratio, pixel for pixel on the screen;
    // the painter keeps to the area being repainted.
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), *screen_.image());
}

void QtCanvasWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    adoptPixelRatio();
    if (canvas_ != nullptr) canvas_->onResize(width(), height());
    settleTimer_.start();
}

void QtCanvasWidget::mousePressEvent(QMouseEvent* event) {
    if (pointer_ == nullptr) return;
    QPoint at = event->position().toPoint();
    pointer_->onButtonPress(at.x(), at.y(), buttonNumber(event->button()));
}

void QtCanvasWidget::mouseMoveEvent(QMouseEvent* event) {
    if (pointer_ == nullptr || event->buttons() == Qt::NoButton) return;
    QPoint at = event->position().toPoint();
    pointer_->onMotion(at.x(), at.y(), heldButton(event->buttons()));
}

void QtCanvasWidget::mouseReleaseEvent(QMouseEvent* event) {
    if (pointer_ == nullptr) return;
    QPoint at = event->position().toPoint();
    pointer_->onButtonRelease(at.x(), at.y(), buttonNumber(event->button()));
}

}  // namespace astrivo
