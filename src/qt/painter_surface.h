#pragma once

#include <QColor>
#include <QPainter>
#include <cstdint>

#include "platform/drawing_surface.h"
#include "qt/disc_stamps.h"
#include "qt/ellipse_stamps.h"

class QImage;
class QPaintDevice;

namespace astrivo {

// A DrawingSurface that paints with a QPainter on any paint device: an
// image, a widget (inside its paint event) or a printer. Painting is aliased
// (but for the smooth operations when smooth drawing is on), so that points, lines and box outlines
// cover whole pixels; text keeps Qt's text antialiasing. Between begin() and end() every operation
// paints; outside them every operation does nothing. Coordinates are the device's
// device-independent pixels: on an image with a device pixel ratio the
// painter scales every shape to the image's own pixels. On a 32-bit image of
// ratio 1 mapped by no more than a translation, points and small ellipses
// (the star symbols) are set straight into the image's pixels, the very
// pixels the painter gives, without the painter's cost per call.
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
    // printer's page mapping through its window and viewport). Whoever takes
    // it may change the mapping, so pixels are no longer set directly until
    // the next begin().
    QPainter& painter() {
        direct_ = DirectPixels{};
        return painter_;
    }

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
    void setClip(int x, int y, int width, int height) override;
    void clearClip() override;
    void setSmooth(bool smooth) override;
    void setPenWidth(double width) override;
    void drawPolylines(const std::vector<std::vector<SurfacePoint>>& lines) override;
    void fillRegion(const std::vector<std::vector<SurfacePoint>>& rings) override;
    // Small discs on a directly painted image are blended pixel by pixel
    // from DiscStamps; others go through the painter.
    void fillDisc(int x, int y, float radius, Colour colour) override;
    void drawPlainText(int x, int y, std::string_view text) override;
    // The line height of the current font, 0 when not painting.
    int textHeight() const override;
    // The advance of the text in the current font, 0 when not painting.
    int textWidth(std::string_view text) const override;
    // Width of the device in its pixels, 0 when not painting.
    int width() const override;
    // Height of the device in its pixels, 0 when not painting.
    int height() const override;

    // The image this surface paints on, or null when it paints on another device.
    virtual const QImage* image() const { return nullptr; }

  private:
    // The pixels of the image painted on, when they may be set directly,
    // and the part of them that may be set: the image within the clip.
    struct DirectPixels {
        uint32_t* bits = nullptr;
        qsizetype stride = 0;  // pixels per line
        int width = 0;
        int height = 0;
        int left = 0;  // the part that may be set: left <= x < right, top <= y < bottom
        int top = 0;
        int right = 0;
        int bottom = 0;
    };

    // Sets the pixel at (x, y) of the device, translation applied, when it
    // lies on the image and within the clip.
    void setDirectPixel(int x, int y, uint32_t ink) {
        x += dx_;
        y += dy_;
        if (x >= direct_.left && y >= direct_.top && x < direct_.right && y < direct_.bottom) {
            direct_.bits[y * direct_.stride + x] = ink;
        }
    }

    // Anti-aliasing for one smooth operation when smooth drawing is on; the
    // other operations always paint aliased.
    void beginSmooth();
    void endSmooth();

    QPainter painter_;
    QPaintDevice* device_ = nullptr;
    QColor background_{Qt::black};
    DirectPixels direct_;
    EllipseStamps stamps_;
    DiscStamps discs_;
    QColor penColour_{Qt::black};
    double penWidth_ = 1.0;
    bool smooth_ = false;
    int dx_ = 0;
    int dy_ = 0;
    uint32_t penInk_ = 0xFF000000u;
    uint32_t brushInk_ = 0xFF000000u;
};

}  // namespace astrivo
