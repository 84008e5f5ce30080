/*
 * Puts a DrawingSurface on a QPainter, which paints aliased by default with a one-pixel
 * square-capped pen. begin() decides whether the device is a 32-bit image of pixel ratio 1 whose
 * pixels may be written directly. When it is, points, stamped ellipses and discs skip the painter
 * and write into those bits, applying the translation (dx_, dy_) and the clip bounds kept in
 * direct_. Everything else goes through the painter, and setTranslation and setClip keep its world
 * transform and clip in step with those fields. Smooth operations turn on antialiasing only
 * between beginSmooth() and endSmooth(), and only when setSmooth(true) was called.
 */
#include "qt/painter_surface.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QLineF>
#include <QPaintDevice>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>
#include <QString>
#include <QTransform>
#include <algorithm>
#include <vector>

#include "qt/qt_text.h"

namespace astrivo {
namespace {

QColor toQColor(Colour c) {
    return QColor(c.r, c.g, c.b);
}

// The 32-bit word an opaque colour takes in the images painted directly.
uint32_t inkOf(Colour c) {
    return qRgb(c.r, c.g, c.b);
}

// Whether the painter's pixels of an opaque colour are its qRgb word.
bool isDirectFormat(QImage::Format format) {
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32 ||
           format == QImage::Format_ARGB32_Premultiplied;
}

// Qt's aliased outline of a w x h rectangle covers w + 1 x h + 1 pixels;
// the box of the drawing covers exactly w x h.
QRect outlineBox(int x, int y, int width, int height) {
    // For example, outlineBox(10, 10, 4, 3) gives QRect(10, 10, 3, 2), whose aliased outline
    // covers columns 10 to 13 and rows 10 to 12.
    return QRect(x, y, width - 1, height - 1);
}

}  // namespace

PainterSurface::~PainterSurface() {
    end();
}

bool PainterSurface::begin(QPaintDevice* device) {
    // Releases any earlier device, so calling begin() again moves the surface cleanly to a new
    // device.
    end();
    if (device == nullptr) return false;
    // Starts with null bits, so any device other than a suitable image is painted only through the
    // painter.
    DirectPixels direct;
    if (device->devType() == QInternal::Image) {
        // Taken before the painter begins, so the image is detached once and
        // the painter paints on these very pixels.
        auto* image = static_cast<QImage*>(device);
        // An image of more device pixels than drawing pixels (a high-DPI
        // screen's) is left to the painter, which scales every shape.
        if (isDirectFormat(image->format()) && !image->isNull() &&
            image->devicePixelRatio() == 1.0) {
            // The stride is bytesPerLine / 4 because each pixel is one 32-bit word, and padded
            // lines make it larger than the width; the writable area starts as the whole image.
            direct = DirectPixels{reinterpret_cast<uint32_t*>(image->bits()),
                                  image->bytesPerLine() / 4,
                                  image->width(),
                                  image->height(),
                                  0,
                                  0,
                                  image->width(),
                                  image->height()};
        }
    }
    // On failure device_ and direct_ stay cleared by end(), so no pixel is written without an
    // active painter.
    if (!painter_.begin(device)) return false;
    device_ = device;
    direct_ = direct;
    dx_ = 0;
    dy_ = 0;
    painter_.setRenderHint(QPainter::Antialiasing, false);
    smooth_ = false;
    penWidth_ = 1.0;
    background_ = Qt::black;
    // Pen and brush are set only after the painter is active, because setPen and setBrush do
    // nothing before that; this also resets penInk_ and brushInk_.
    setPen(Colour{});
    setBrush(Colour{});
    return true;
}

void PainterSurface::end() {
    if (painter_.isActive()) painter_.end();
    device_ = nullptr;
    direct_ = DirectPixels{};
}

void PainterSurface::setBackgroundColour(Colour colour) {
    background_ = toQColor(colour);
}

void PainterSurface::clear() {
    if (!painter_.isActive()) return;
    painter_.save();
    // The transform is reset so the fill covers the device from its origin whatever the
    // translation; restore() brings the translation back.
    painter_.resetTransform();
    painter_.fillRect(QRect(0, 0, width(), height()), background_);
    painter_.restore();
}

void PainterSurface::setPen(Colour colour) {
    if (!painter_.isActive()) return;
    penColour_ = toQColor(colour);
    // Always one pixel wide: penWidth_ applies only inside drawPolylines.
    painter_.setPen(QPen(penColour_, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    // The same colour as a pixel word, for direct writes, kept in step with the painter's pen.
    penInk_ = inkOf(colour);
}

void PainterSurface::setBrush(Colour colour) {
    if (!painter_.isActive()) return;
    painter_.setBrush(QBrush(toQColor(colour), Qt::SolidPattern));
    brushInk_ = inkOf(colour);
}

void PainterSurface::setFont(std::string_view family, int points) {
    if (!painter_.isActive() || points <= 0) return;
    QFont font(toQString(family), points, QFont::Normal, false);
    // Where the family is missing, let Qt pick a sans-serif face of the size.
    font.setStyleHint(QFont::SansSerif);
    font.setUnderline(false);
    painter_.setFont(font);
}

void PainterSurface::drawPoint(int x, int y) {
    // direct_.bits is non-null only between a successful begin() and end() or painter(), so this
    // branch needs no isActive check.
    if (direct_.bits != nullptr) {
        setDirectPixel(x, y, penInk_);
    } else if (painter_.isActive()) {
        painter_.drawPoint(x, y);
    }
}

void PainterSurface::drawLine(int x1, int y1, int x2, int y2) {
    if (painter_.isActive()) painter_.drawLine(x1, y1, x2, y2);
}

void PainterSurface::drawEllipse(int x, int y, int width, int height) {
    if (!painter_.isActive() || width <= 0 || height <= 0) return;
    const std::vector<StampPixel>* stamp =
        direct_.bits != nullptr ? stamps_.forBox(width, height) : nullptr;
    if (stamp == nullptr) {
        painter_.drawEllipse(outlineBox(x, y, width, height));
        return;
    }
    for (const StampPixel& pixel : *stamp) {
        // Outline pixels take the pen's ink and inner pixels the brush's; setDirectPixel applies
        // the translation and drops pixels outside the clip.
        setDirectPixel(x + pixel.dx, y + pixel.dy, pixel.outline ? penInk_ : brushInk_);
    }
}

void PainterSurface::drawRectangle(int x, int y, int width, int height) {
    if (painter_.isActive() && width > 0 && height > 0) {
        painter_.drawRect(outlineBox(x, y, width, height));
    }
}

void PainterSurface::drawText(int x, int y, std::string_view text) {
    if (!painter_.isActive() || text.empty()) return;
    const QString s = toQString(text);
    // Metrics for the painter's own device, so sizes match a printer's resolution as well as a
    // screen's.
    const QFontMetrics metrics(painter_.font(), painter_.device());
    const int boxHeight = metrics.height();
    // y is the bottom of the text box: with height 15 and descent 3 at y = 100, rows 85 to 99 are
    // filled with the background and the baseline falls on row 97.
    painter_.fillRect(QRect(x, y - boxHeight, metrics.horizontalAdvance(s), boxHeight),
                      background_);
    painter_.drawText(x, y - metrics.descent(), s);
}

void PainterSurface::drawRubberEllipse(int x, int y, int width, int height) {
    if (!painter_.isActive() || width <= 0 || height <= 0) return;
    painter_.save();
    // Inverts the pixels under the outline, so drawing the same ellipse a second time restores
    // them; with no brush only the outline is inverted.
    painter_.setCompositionMode(QPainter::RasterOp_NotDestination);
    painter_.setBrush(Qt::NoBrush);
    painter_.drawEllipse(outlineBox(x, y, width, height));
    painter_.restore();
}

void PainterSurface::copyFrom(const DrawingSurface& source) {
    if (!painter_.isActive()) return;
    const auto* painterSource = dynamic_cast<const PainterSurface*>(&source);
    const QImage* picture = painterSource != nullptr ? painterSource->image() : nullptr;
    // Drawing the surface's own image onto itself is skipped.
    if (picture == nullptr || picture == image()) return;
    painter_.save();
    painter_.resetTransform();
    // Source composition replaces the destination pixels rather than blending over them.
    painter_.setCompositionMode(QPainter::CompositionMode_Source);
    painter_.drawImage(0, 0, *picture);
    painter_.restore();
}

void PainterSurface::setTranslation(int dx, int dy) {
    if (!painter_.isActive()) return;
    // Replaces the previous translation instead of adding to it; dx_ and dy_ mirror it for direct
    // writes.
    painter_.setWorldTransform(QTransform::fromTranslate(dx, dy));
    dx_ = dx;
    dy_ = dy;
}

void PainterSurface::setClip(int x, int y, int width, int height) {
    if (!painter_.isActive()) return;
    const int w = std::max(width, 0);
    const int h = std::max(height, 0);
    // Qt maps the clip through the current translation, so call setTranslation first; the direct
    // bounds add the same dx_ and dy_. With dx 0 on a 100 x 100 image, setClip(-5, 10, 20, 30)
    // gives left 0, top 10, right 15 and bottom 40.
    painter_.setClipRect(QRect(x, y, w, h));
    if (direct_.bits != nullptr) {
        direct_.left = std::max(x + dx_, 0);
        direct_.top = std::max(y + dy_, 0);
        direct_.right = std::min(x + dx_ + w, direct_.width);
        direct_.bottom = std::min(y + dy_ + h, direct_.height);
    }
}

void PainterSurface::clearClip() {
    if (!painter_.isActive()) return;
    painter_.setClipping(false);
    // Without direct pixels direct_.width and direct_.height are 0, so these bounds stay empty.
    direct_.left = 0;
    direct_.top = 0;
    direct_.right = direct_.width;
    direct_.bottom = direct_.height;
}

void PainterSurface::setSmooth(bool smooth) {
    if (!painter_.isActive()) return;
    smooth_ = smooth;
}

void PainterSurface::beginSmooth() {
    if (smooth_) painter_.setRenderHint(QPainter::Antialiasing, true);
}

void PainterSurface::endSmooth() {
    painter_.setRenderHint(QPainter::Antialiasing, false);
}

void PainterSurface::setPenWidth(double width) {
    // Not checked against the painter, and used only by the next drawPolylines call.
    penWidth_ = width;
}

void PainterSurface::drawPolylines(const std::vector<std::vector<SurfacePoint>>& lines) {
    if (!painter_.isActive() || lines.empty()) return;
    // The aliased one-pixel pen is saved and put back at the end, so later points and lines are
    // unaffected.
    const QPen pen = painter_.pen();
    QPen smoothPen(penColour_, penWidth_, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    // On a screen or an image lines up to a pixel wide are drawn one pixel
    // wide, all segments in one call, by Qt's fast smooth-line drawing; on
    // paper, and wider ones, at their true width with joined corners.
    const bool thin = penWidth_ <= 1.0 && device_->devType() != QInternal::Printer;
    if (thin) {
        smoothPen.setWidthF(1.0);
        smoothPen.setCosmetic(true);
    }
    painter_.setPen(smoothPen);
    beginSmooth();
    if (thin) {
        std::vector<QLineF> segments;
        for (const std::vector<SurfacePoint>& line : lines) {
            // A line of n points gives n - 1 segments, so lines of fewer than two points add
            // nothing.
            for (std::size_t i = 1; i < line.size(); ++i) {
                segments.emplace_back(line[i - 1].x, line[i - 1].y, line[i].x, line[i].y);
            }
        }
        painter_.drawLines(segments.data(), static_cast<int>(segments.size()));
    } else {
        for (const std::vector<SurfacePoint>& line : lines) {
            QPolygonF polyline;
            polyline.reserve(static_cast<qsizetype>(line.size()));
            for (const SurfacePoint& p : line) polyline.append(QPointF(p.x, p.y));
            painter_.drawPolyline(polyline);
        }
    }
    endSmooth();
    painter_.setPen(pen);
}

void PainterSurface::fillRegion(const std::vector<std::vector<SurfacePoint>>& rings) {
    if (!painter_.isActive()) return;
    QPainterPath path;
    // With odd-even filling, a ring lying inside another cuts a hole in it.
    path.setFillRule(Qt::OddEvenFill);
    for (const std::vector<SurfacePoint>& ring : rings) {
        if (ring.size() < 3) continue;
        QPolygonF polygon;
        polygon.reserve(static_cast<qsizetype>(ring.size()));
        for (const SurfacePoint& p : ring) polygon.append(QPointF(p.x, p.y));
        path.addPolygon(polygon);
        path.closeSubpath();
    }
    beginSmooth();
    // Filled with the brush from setBrush and not stroked, so regions have no outline.
    painter_.fillPath(path, painter_.brush());
    endSmooth();
}

void PainterSurface::fillDisc(int x, int y, float radius, Colour colour) {
    // The negated test also rejects a NaN radius.
    if (!painter_.isActive() || !(radius > 0.0f)) return;
    const std::vector<DiscPixel>* stamp =
        direct_.bits != nullptr ? discs_.forRadius(radius) : nullptr;
    if (stamp == nullptr) {
        const QColor ink = toQColor(colour);
        QPainterPath disc;
        // Centred on the middle of pixel (x, y).
        disc.addEllipse(QPointF(x + 0.5, y + 0.5), radius, radius);
        beginSmooth();
        painter_.fillPath(disc, ink);
        endSmooth();
        // The centre pixel is always filled in full once the radius reaches half a pixel, whatever
        // the path fill covered.
        if (radius >= 0.5f) painter_.fillRect(QRect(x, y, 1, 1), ink);
        return;
    }
    for (const DiscPixel& pixel : *stamp) {
        // The translation is applied here by hand, since setDirectPixel cannot blend.
        const int px = x + pixel.dx + dx_;
        const int py = y + pixel.dy + dy_;
        if (px < direct_.left || py < direct_.top || px >= direct_.right || py >= direct_.bottom)
            continue;
        uint32_t& target = direct_.bits[py * direct_.stride + px];
        // When smooth drawing is off, coverage from 128 up paints in full and anything less paints
        // nothing.
        const int a = smooth_ ? pixel.coverage : (pixel.coverage >= 128 ? 255 : 0);
        if (a == 0) continue;
        const auto mix = [a](int ink, int under) {
            // Rounded blend: ink 255 over 0 at a = 128 gives (32640 + 127) / 255 = 128.
            return (ink * a + under * (255 - a) + 127) / 255;
        };
        target = qRgb(mix(colour.r, qRed(target)), mix(colour.g, qGreen(target)),
                      mix(colour.b, qBlue(target)));
    }
}

void PainterSurface::drawPlainText(int x, int y, std::string_view text) {
    if (!painter_.isActive() || text.empty()) return;
    // Unlike drawText, no background box is filled behind the text.
    const QFontMetrics metrics(painter_.font(), painter_.device());
    painter_.drawText(x, y - metrics.descent(), toQString(text));
}

int PainterSurface::textHeight() const {
    if (!painter_.isActive()) return 0;
    return QFontMetrics(painter_.font(), painter_.device()).height();
}

int PainterSurface::textWidth(std::string_view text) const {
    if (!painter_.isActive()) return 0;
    return QFontMetrics(painter_.font(), painter_.device()).horizontalAdvance(toQString(text));
}

int PainterSurface::width() const {
    // 0 after end(), because end() clears device_.
    return device_ != nullptr ? device_->width() : 0;
}

int PainterSurface::height() const {
    return device_ != nullptr ? device_->height() : 0;
}

}  // namespace astrivo
