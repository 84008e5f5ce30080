/*
 * Records each drawing call as a SurfaceCall holding its arguments plus a snapshot of the pen,
 * brush, background, font, smoothing and pen width in force, and can replay the list in order on
 * another surface. Setters change the current state before recording, so each setter's own call
 * already holds the new value and replay reads it from the snapshot. Text sizes are computed from
 * the font points and fixed factors rather than from a real font. The size given at construction
 * never changes.
 */
#include "headless/recording_surface.h"

#include <cmath>

namespace astrivo {

RecordingSurface::RecordingSurface(int width, int height) : width_(width), height_(height) {}

// Argument slots an operation does not use keep their defaults; callers fill text, rings, value,
// ink or source through the returned reference, which stays valid only until the next record.
SurfaceCall& RecordingSurface::record(SurfaceOp op, int a, int b, int c, int d) {
    SurfaceCall& call = calls_.emplace_back();
    call.op = op;
    call.a = a;
    call.b = b;
    call.c = c;
    call.d = d;
    call.pen = pen_;
    call.brush = brush_;
    call.background = background_;
    call.fontFamily = fontFamily_;
    call.fontPoints = fontPoints_;
    call.smooth = smooth_;
    call.penWidth = penWidth_;
    return call;
}

// State is updated first so the recorded snapshot, which replay reads, carries the new colour.
void RecordingSurface::setBackgroundColour(Colour colour) {
    background_ = colour;
    record(SurfaceOp::SetBackgroundColour);
}

void RecordingSurface::clear() {
    record(SurfaceOp::Clear);
}

void RecordingSurface::setPen(Colour colour) {
    pen_ = colour;
    record(SurfaceOp::SetPen);
}

void RecordingSurface::setBrush(Colour colour) {
    brush_ = colour;
    record(SurfaceOp::SetBrush);
}

void RecordingSurface::setFont(std::string_view family, int points) {
    fontFamily_ = family;
    fontPoints_ = points;
    // The family is kept both as current state and as the call's text.
    record(SurfaceOp::SetFont).text = family;
}

void RecordingSurface::drawPoint(int x, int y) {
    record(SurfaceOp::Point, x, y);
}

void RecordingSurface::drawLine(int x1, int y1, int x2, int y2) {
    record(SurfaceOp::Line, x1, y1, x2, y2);
}

void RecordingSurface::drawEllipse(int x, int y, int width, int height) {
    record(SurfaceOp::Ellipse, x, y, width, height);
}

void RecordingSurface::drawRectangle(int x, int y, int width, int height) {
    record(SurfaceOp::Rectangle, x, y, width, height);
}

void RecordingSurface::drawText(int x, int y, std::string_view text) {
    record(SurfaceOp::Text, x, y).text = text;
}

void RecordingSurface::drawRubberEllipse(int x, int y, int width, int height) {
    record(SurfaceOp::RubberEllipse, x, y, width, height);
}

void RecordingSurface::copyFrom(const DrawingSurface& source) {
    // Only the address of the source is stored; it must still exist when the calls are replayed.
    record(SurfaceOp::CopyFrom).source = &source;
}

void RecordingSurface::setTranslation(int dx, int dy) {
    record(SurfaceOp::SetTranslation, dx, dy);
}

void RecordingSurface::setClip(int x, int y, int width, int height) {
    record(SurfaceOp::SetClip, x, y, width, height);
}

void RecordingSurface::clearClip() {
    record(SurfaceOp::ClearClip);
}

void RecordingSurface::setSmooth(bool smooth) {
    smooth_ = smooth;
    record(SurfaceOp::SetSmooth);
}

void RecordingSurface::setPenWidth(double width) {
    penWidth_ = width;
    // The width goes into value as well as the pen-width snapshot; replay uses the snapshot.
    record(SurfaceOp::SetPenWidth).value = width;
}

void RecordingSurface::drawPolylines(const std::vector<std::vector<SurfacePoint>>& lines) {
    // The lines are copied into the call, so later changes to the caller's vectors do not alter
    // the record.
    record(SurfaceOp::Polylines).rings = lines;
}

void RecordingSurface::fillRegion(const std::vector<std::vector<SurfacePoint>>& rings) {
    record(SurfaceOp::Region).rings = rings;
}

void RecordingSurface::fillDisc(int x, int y, float radius, Colour colour) {
    // The disc's colour goes into ink and leaves the current pen and brush unchanged.
    SurfaceCall& call = record(SurfaceOp::Disc, x, y);
    call.value = radius;
    call.ink = colour;
}

void RecordingSurface::drawPlainText(int x, int y, std::string_view text) {
    record(SurfaceOp::PlainText, x, y).text = text;
}

int RecordingSurface::textHeight() const {
    // Rounded up: with 10 points and a factor of 1.25 the height is ceil(12.5) = 13.
    return static_cast<int>(std::ceil(fontPoints_ * lineHeight_));
}

int RecordingSurface::textWidth(std::string_view text) const {
    // Counts bytes, not characters: 5 bytes at 10 points with a factor of 0.6 give ceil(30.0) =
    // 30.
    return static_cast<int>(
        std::ceil(static_cast<double>(text.size()) * fontPoints_ * characterWidth_));
}

// Setter calls are replayed from the recorded state fields rather than from the integer slots, so
// SetPen passes call.pen and SetFont passes the snapshot family and points.
void RecordingSurface::replayOn(DrawingSurface& target) const {
    for (const SurfaceCall& call : calls_) {
        switch (call.op) {
            case SurfaceOp::SetBackgroundColour:
                target.setBackgroundColour(call.background);
                break;
            case SurfaceOp::Clear:
                target.clear();
                break;
            case SurfaceOp::SetPen:
                target.setPen(call.pen);
                break;
            case SurfaceOp::SetBrush:
                target.setBrush(call.brush);
                break;
            case SurfaceOp::SetFont:
                target.setFont(call.fontFamily, call.fontPoints);
                break;
            case SurfaceOp::Point:
                target.drawPoint(call.a, call.b);
                break;
            case SurfaceOp::Line:
                target.drawLine(call.a, call.b, call.c, call.d);
                break;
            case SurfaceOp::Ellipse:
                target.drawEllipse(call.a, call.b, call.c, call.d);
                break;
            case SurfaceOp::Rectangle:
                target.drawRectangle(call.a, call.b, call.c, call.d);
                break;
            case SurfaceOp::Text:
                target.drawText(call.a, call.b, call.text);
                break;
            case SurfaceOp::RubberEllipse:
                target.drawRubberEllipse(call.a, call.b, call.c, call.d);
                break;
            case SurfaceOp::CopyFrom:
                // A call recorded with no source is skipped.
                if (call.source != nullptr) target.copyFrom(*call.source);
                break;
            case SurfaceOp::SetTranslation:
                target.setTranslation(call.a, call.b);
                break;
            case SurfaceOp::SetClip:
                target.setClip(call.a, call.b, call.c, call.d);
                break;
            case SurfaceOp::ClearClip:
                target.clearClip();
                break;
            case SurfaceOp::SetSmooth:
                target.setSmooth(call.smooth);
                break;
            case SurfaceOp::SetPenWidth:
                target.setPenWidth(call.penWidth);
                break;
            case SurfaceOp::Polylines:
                target.drawPolylines(call.rings);
                break;
            case SurfaceOp::Region:
                target.fillRegion(call.rings);
                break;
            case SurfaceOp::Disc:
                // The radius was stored as a double in value and is narrowed back to the float the
                // target takes.
                target.fillDisc(call.a, call.b, static_cast<float>(call.value), call.ink);
                break;
            case SurfaceOp::PlainText:
                target.drawPlainText(call.a, call.b, call.text);
                break;
        }
    }
}

int RecordingSurface::width() const {
    return width_;
}

int RecordingSurface::height() const {
    return height_;
}

}  // namespace astrivo
