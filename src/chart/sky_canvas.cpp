/*
 * Holds the view geometry and colour scheme that the drawing operations read, and routes drawing
 * to the screen, buffer, printer or image surface. Plots draw into the buffer, which is current
 * from construction, and showBuffer copies it to the screen. setView and setSize also forget
 * cached sky-line ends. In Modern, clearCanvas starts label placement afresh.
 */
#include "chart/sky_canvas.h"

#include "chart/modern_style.h"

namespace astrivo {

SkyCanvas::SkyCanvas(DrawingSurface* screen, DrawingSurface* buffer, DrawingSurface* printer)
    : screen_(screen), buffer_(buffer), printer_(printer), surface_(buffer) {
    // Until the first plot, a redraw shows this grey rather than undefined buffer contents.
    buffer_->setBackgroundColour(kBufferStartColour);
    buffer_->clear();
}

void SkyCanvas::setView(float centreRa, float centreDec, float rotation, float viewAngle,
                        ColourScheme colourScheme) {
    view_.setView(centreRa, centreDec, rotation, viewAngle);
    colourScheme_ = colourScheme;
    // Cached line ends hold pixels of the old view; reusing them would draw lines at stale places.
    recentEnds_ = {};
}

void SkyCanvas::setSize(int width, int height) {
    view_.setSize(width, height);
    recentEnds_ = {};
}

void SkyCanvas::selectSurface(Surface surface) {
    switch (surface) {
        case Surface::Screen:
            surface_ = screen_;
            break;
        case Surface::Buffer:
            surface_ = buffer_;
            break;
        case Surface::Printer:
            surface_ = printer_;
            break;
        case Surface::Image:
            // With no image set, the current surface stays unchanged and never becomes null.
            if (image_ != nullptr) surface_ = image_;
            break;
        default:
            break;
    }
}

void SkyCanvas::clearCanvas() {
    if (chartStyle_ == ChartStyle::Modern) {
        surface_->setBackgroundColour(modernColours(colourScheme_).background);
        surface_->clear();
        surface_->setSmooth(true);
        // Replaces any earlier placer, so the labels of the last plot no longer block new ones.
        labels_.emplace(view_.width, view_.height);
        return;
    }
    surface_->setBackgroundColour(schemeBackground(colourScheme_));
    surface_->clear();
}

void SkyCanvas::showBuffer() {
    // Copies the whole buffer, whatever area the redraw asked for.
    screen_->copyFrom(*buffer_);
}

void SkyCanvas::setInk(Colour colour) {
    surface_->setPen(colour);
    surface_->setBrush(colour);
    // Kept because drawModernSymbol fills discs with ink_ instead of reading the pen back.
    ink_ = colour;
}

void SkyCanvas::setElementColour(Element element) {
    if (chartStyle_ == ChartStyle::Modern) {
        const ModernLine line = modernLine(colourScheme_, element);
        setInk(line.colour);
        surface_->setPenWidth(line.width);
        return;
    }
    setInk(elementColour(colourScheme_, element));
}

void SkyCanvas::setBodyColour(Colour normal) {
    setInk(bodyColour(colourScheme_, normal));
}

PixelPoint SkyCanvas::skyToPixel(SkyPoint p) const {
    return view_.skyToPixel(p);
}

SkyPoint SkyCanvas::pixelToSky(int x, int y) const {
    return view_.pixelToSky(x, y);
}

void SkyCanvas::onRedraw(int /*x*/, int /*y*/, int width, int height) {
    // On the first redraw the pane's size is taken instead, so the view matches the pane before
    // any plot.
    if (redrawn_) {
        showBuffer();
    } else {
        setSize(width, height);
        redrawn_ = true;
    }
}

void SkyCanvas::onResize(int width, int height) {
    setSize(width, height);
}

}  // namespace astrivo
