/*
 * Caches, per box size, the pixels QPainter's aliased ellipse covers. The first request for a size
 * paints the ellipse once onto a black scratch image with distinct pen and brush colours, then
 * reads back which ink set each pixel. Later requests return the stored list, or null for a size
 * whose painting left any other colour.
 */
#include "qt/ellipse_stamps.h"

#include <QImage>
#include <QPainter>
#include <QPen>

namespace astrivo {

namespace {

// Room around the box in the scratch image, so that a pixel the painter set
// beyond the box would still be seen.
constexpr int kMargin = 2;
// Pen, brush and background are distinct pure colours, so each pixel read back tells which of them
// set it.
constexpr QRgb kOutlineInk = 0xFFFF0000u;
constexpr QRgb kFillInk = 0xFF00FF00u;
constexpr QRgb kUntouched = 0xFF000000u;

}  // namespace

EllipseStamps::EllipseStamps()
    : entries_(std::make_unique<std::array<Entry, kMaxSide * kMaxSide>>()) {}

EllipseStamps::~EllipseStamps() = default;

const std::vector<StampPixel>* EllipseStamps::forBox(int width, int height) {
    if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide) return nullptr;
    // Index of the entry: a 3 x 2 box is entry (2 - 1) * 16 + 3 - 1 = 18.
    Entry& entry = (*entries_)[static_cast<std::size_t>((height - 1) * kMaxSide + width - 1)];
    if (entry.made) return entry.usable ? &entry.pixels : nullptr;

    QImage scratch(width + 2 * kMargin, height + 2 * kMargin, QImage::Format_RGB32);
    scratch.fill(kUntouched);
    {
        QPainter painter(&scratch);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(
            QPen(QColor::fromRgb(kOutlineInk), 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter.setBrush(QBrush(QColor::fromRgb(kFillInk), Qt::SolidPattern));
        // The outline box of PainterSurface::drawEllipse.
        painter.drawEllipse(QRect(kMargin, kMargin, width - 1, height - 1));
    }
    // Marked made before the scan, so a size found unusable keeps returning null without being
    // painted again.
    entry.made = true;
    for (int y = 0; y < scratch.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(scratch.constScanLine(y));
        for (int x = 0; x < scratch.width(); ++x) {
            if (line[x] == kUntouched) continue;
            // Any colour other than the three inks makes the size unusable, and the partial list
            // is dropped.
            if (line[x] != kOutlineInk && line[x] != kFillInk) {
                entry.pixels.clear();
                return nullptr;
            }
            entry.pixels.push_back(StampPixel{static_cast<int16_t>(x - kMargin),
                                              static_cast<int16_t>(y - kMargin),
                                              line[x] == kOutlineInk});
        }
    }
    entry.usable = true;
    return &entry.pixels;
}

}  // namespace astrivo
