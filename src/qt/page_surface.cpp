/*
 * Paints on a printer page in units of a third of a millimetre. beginPage starts painting and
 * derives the scale from the printer resolution, and every later transform, fill and font size
 * uses that scale. Width and height read zero outside a page.
 */
#include "qt/page_surface.h"

#include <QPrinter>
#include <QTransform>

namespace astrivo {
namespace {

constexpr double kMillimetresPerInch = 25.4;

}  // namespace

int PageSurface::pageWidthOf(const QPrinter& printer) {
    return static_cast<int>(printer.pageRect(QPrinter::Millimeter).width() * kUnitsPerMillimetre);
}

int PageSurface::pageHeightOf(const QPrinter& printer) {
    return static_cast<int>(printer.pageRect(QPrinter::Millimeter).height() * kUnitsPerMillimetre);
}

bool PageSurface::beginPage(QPrinter& printer) {
    if (!begin(&printer)) return false;
    // At 600 dpi: 600 / (25.4 × 3) ≈ 7.87 device pixels per unit.
    scale_ = printer.resolution() / (kMillimetresPerInch * kUnitsPerMillimetre);
    width_ = pageWidthOf(printer);
    height_ = pageHeightOf(printer);
    background_ = Qt::black;
    setTranslation(0, 0);
    return true;
}

void PageSurface::endPage() {
    end();
    width_ = 0;
    height_ = 0;
}

void PageSurface::setBackgroundColour(Colour colour) {
    PainterSurface::setBackgroundColour(colour);
    background_ = QColor(colour.r, colour.g, colour.b);
}

void PageSurface::clear() {
    if (!painter().isActive()) return;
    painter().save();
    // The fill ignores the current translation, so it covers the printable area from its corner.
    painter().setWorldTransform(QTransform::fromScale(scale_, scale_));
    painter().fillRect(QRect(0, 0, width_, height_), background_);
    painter().restore();
}

void PageSurface::setFont(std::string_view family, int points) {
    PainterSurface::setFont(family, points);
    if (!painter().isActive() || points <= 0) return;
    // Qt sizes a font for the device and the scale then enlarges it.
    QFont font = painter().font();
    // At scale 7.87, a 10-point font is set at about 1.27 points, and the world scale brings it
    // back to 10 points on paper.
    font.setPointSizeF(points / scale_);
    painter().setFont(font);
}

void PageSurface::setTranslation(int dx, int dy) {
    if (!painter().isActive()) return;
    // The offset is given in units and is scaled along with them.
    painter().setWorldTransform(QTransform(scale_, 0.0, 0.0, scale_, dx * scale_, dy * scale_));
}

int PageSurface::width() const {
    return width_;
}

int PageSurface::height() const {
    return height_;
}

}  // namespace astrivo
