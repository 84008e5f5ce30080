#pragma once

#include <QColor>
#include <QPainter>

#include "platform/drawing_surface.h"

class QImage;
class QPaintDevice;

namespace astrivo {

// A DrawingSurface that paints with a QPainter on any paint device: an
// image, a widget (inside its paint event) or a printer. Painting is aliased,
// so that points, lines and box outlines cover whole pixels; text keeps
// Qt's text antialiasing. Between begin() and end() every operation paints;
// outside them every operation does nothing.
class PainterSurface : public DrawingSurface {
  public:
    PainterSurface() = default;
    PainterSurface(const PainterSurface&) = delete;
    PainterSurface& operator=(const PainterSurface&) = delete;
    ~PainterSurface() override;

    // Starts painting on the device (not owned) with a black pen and brush,
    // a black background and no translation; true when the painter could begin.
    bool begin(QPaintDevice* device);
    // Ends painting; on a printer this ends the document.
    void end();
    // The painter, for device set-up that the drawing does not cover (a
    // printer's page mapping through its window and viewport).
    QPainter& painter() { return painter_; }

    void setBackgroundColour(Colour colour) override;
    void clear() override;
    void setPen(Colour colour) override;
    void setBrush(Colour colour) override;
    void setFont(std::string_view family, int points) override;
    void drawPoint(int x, int y) override;
    void drawLine(int x1, int y1, int x2, int y2) override;
    void drawEllipse(int x, int y, int width, int height) override;
    void drawRectangle(int x, int y, int width, int height) override;
    void drawText(int x, int y, std::string_view text) override;
    void drawRubberEllipse(int x, int y, int width, int height) override;
    // Copies the image of a surface that has one (see image()); others are ignored.
    void copyFrom(const DrawingSurface& source) override;
    void setTranslation(int dx, int dy) override;
    // Width of the device in its pixels, 0 when not painting.
    int width() const override;
    // Height of the device in its pixels, 0 when not painting.
    int height() const override;

    // The image this surface paints on, or null when it paints on another device.
    virtual const QImage* image() const { return nullptr; }

  private:
    QPainter painter_;
    QPaintDevice* device_ = nullptr;
    QColor background_{Qt::black};
};

}  // namespace astrivo
