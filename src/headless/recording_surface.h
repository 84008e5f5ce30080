#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/drawing_surface.h"

namespace astrivo {

// The kinds of DrawingSurface operations a RecordingSurface keeps.
enum class SurfaceOp {
    SetBackgroundColour,
    Clear,
    SetPen,
    SetBrush,
    SetFont,
    Point,
    Line,
    Ellipse,
    Rectangle,
    Text,
    RubberEllipse,
    CopyFrom,
    SetTranslation,
    SetClip,
    ClearClip,
    SetSmooth,
    SetPenWidth,
    Polylines,
    Region,
    Disc,
    PlainText,
};

// One recorded operation with its arguments and the drawing state in force
// when it ran (after it, for the operations that change that state).
struct SurfaceCall {
    SurfaceOp op = SurfaceOp::Clear;
    // Coordinates as passed: x, y, width, height for points and boxes;
    // x1, y1, x2, y2 for lines; dx, dy for translations; x, y, width,
    // height for clips. Unused ones are 0.
    int a = 0;
    int b = 0;
    int c = 0;
    int d = 0;
    std::string text;                        // the text drawn, or the font family set
    const DrawingSurface* source = nullptr;  // the surface copied from
    Colour pen;                              // pen colour
    Colour brush;                            // brush colour
    Colour background;                       // background colour
    std::string fontFamily;                  // font family
    int fontPoints = 0;                      // font size in points
    // The polylines drawn or the rings of a region.
    std::vector<std::vector<SurfacePoint>> rings;
    double value = 0.0;     // the radius of a disc, the width set by setPenWidth
    Colour ink;             // the colour of a disc
    bool smooth = false;    // anti-aliasing
    double penWidth = 1.0;  // pen width of polylines
};

// A DrawingSurface that draws nothing and keeps the ordered list of calls,
// for tests of the drawing code that need no window system.
class RecordingSurface : public DrawingSurface {
  public:
    // A surface of the given size in pixels; pen, brush and background black,
    // no font (family empty, 0 points).
    RecordingSurface(int width, int height);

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
    void copyFrom(const DrawingSurface& source) override;
    void setTranslation(int dx, int dy) override;
    void setClip(int x, int y, int width, int height) override;
    void clearClip() override;
    void setSmooth(bool smooth) override;
    void setPenWidth(double width) override;
    void drawPolylines(const std::vector<std::vector<SurfacePoint>>& lines) override;
    void fillRegion(const std::vector<std::vector<SurfacePoint>>& rings) override;
    void fillDisc(int x, int y, float radius, Colour colour) override;
    void drawPlainText(int x, int y, std::string_view text) override;
    // The font's points times the height per point set with setLineHeight
    // (0 at first), rounded up.
    int textHeight() const override;
    // The text's characters times the font's points times the width per
    // character and point set with setCharacterWidth (0 at first), rounded up.
    int textWidth(std::string_view text) const override;
    int width() const override;
    int height() const override;
    double pixelRatio() const override { return pixelRatio_; }

    // Sets the width in pixels that textWidth gives a character per point of font size.
    void setCharacterWidth(double pixelsPerPoint) { characterWidth_ = pixelsPerPoint; }
    // Sets the device pixels per pixel that pixelRatio gives (1 at first).
    void setPixelRatio(double ratio) { pixelRatio_ = ratio; }
    // Sets the height in pixels that textHeight gives a line per point of font size.
    void setLineHeight(double pixelsPerPoint) { lineHeight_ = pixelsPerPoint; }

    // The calls recorded since construction or the last forget(), oldest first.
    const std::vector<SurfaceCall>& calls() const { return calls_; }
    // Drops the recorded calls; the drawing state stays.
    void forget() { calls_.clear(); }
    // Makes the recorded calls again, in order, on `target`, starting from the
    // target's own drawing state. A recorded copy reads the surface it was
    // recorded from, which must still exist.
    void replayOn(DrawingSurface& target) const;

  private:
    SurfaceCall& record(SurfaceOp op, int a = 0, int b = 0, int c = 0, int d = 0);

    int width_;
    int height_;
    Colour pen_;
    Colour brush_;
    Colour background_;
    std::string fontFamily_;
    int fontPoints_ = 0;
    double characterWidth_ = 0.0;
    double lineHeight_ = 0.0;
    double pixelRatio_ = 1.0;
    bool smooth_ = false;
    double penWidth_ = 1.0;
    std::vector<SurfaceCall> calls_;
};

}  // namespace astrivo
