#include "qt/qt_canvas_widget.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include "chart/sky_canvas.h"
#include "pointer/pointer_tracker.h"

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

// The map key of a key press: arrows, + and -, Page Up and Page Down, with
// no modifier but Shift (for + on most layouts) and the keypad's; any
// other chord is left to the window.
CanvasKey canvasKey(const QKeyEvent& event) {
    const Qt::KeyboardModifiers chord =
        event.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    if (chord != Qt::NoModifier) return CanvasKey::None;
    switch (event.key()) {
        case Qt::Key_Left:
            return CanvasKey::Left;
        case Qt::Key_Right:
            return CanvasKey::Right;
        case Qt::Key_Up:
            return CanvasKey::Up;
        case Qt::Key_Down:
            return CanvasKey::Down;
        case Qt::Key_Plus:
        case Qt::Key_PageUp:
            return CanvasKey::ZoomIn;
        case Qt::Key_Minus:
        case Qt::Key_PageDown:
            return CanvasKey::ZoomOut;
        default:
            return CanvasKey::None;
    }
}

// One notch of a usual mouse wheel, in Qt's eighths of a degree.
constexpr int kWheelNotch = 120;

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
    setMouseTracking(true);
    setFocusPolicy(Qt::ClickFocus);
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
    if (pointer_ == nullptr) return;
    QPoint at = event->position().toPoint();
    if (event->buttons() == Qt::NoButton) {
        pointer_->onHover(at.x(), at.y());
        return;
    }
    pointer_->onMotion(at.x(), at.y(), heldButton(event->buttons()));
}

void QtCanvasWidget::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
    if (pointer_ != nullptr) pointer_->onLeave();
}

// Fine-grained wheels and touch pads turn a notch in several events: they
// add up until a whole notch is reached.
void QtCanvasWidget::wheelEvent(QWheelEvent* event) {
    event->accept();
    if (pointer_ == nullptr) return;
    wheelRemainder_ += event->angleDelta().y();
    const int notches = wheelRemainder_ / kWheelNotch;
    if (notches == 0) return;
    wheelRemainder_ -= notches * kWheelNotch;
    QPoint at = event->position().toPoint();
    pointer_->onWheel(at.x(), at.y(), notches);
}

void QtCanvasWidget::keyPressEvent(QKeyEvent* event) {
    const CanvasKey key = canvasKey(*event);
    if (pointer_ == nullptr || key == CanvasKey::None) {
        QWidget::keyPressEvent(event);
        return;
    }
    pointer_->onKey(key);
}

void QtCanvasWidget::mouseReleaseEvent(QMouseEvent* event) {
    if (pointer_ == nullptr) return;
    QPoint at = event->position().toPoint();
    pointer_->onButtonRelease(at.x(), at.y(), buttonNumber(event->button()));
}

}  // namespace astrivo
