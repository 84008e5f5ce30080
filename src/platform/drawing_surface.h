#pragma once

#include <string_view>
#include <vector>

#include "platform/colour.h"

namespace astrivo {

// A place on a surface that need not be a whole pixel: (0, 0) is the top-left
// corner of pixel (0, 0), whose centre is (0.5, 0.5).
struct SurfacePoint {
    double x = 0.0;
    double y = 0.0;
};

// What the sky drawing needs of a place to draw on: the window, an off-screen
// image or a printed page. Coordinates are pixels (printer units on a page)
// with x to the right and y downwards, shifted by the current translation.
// Boxes are given as left, top, width, height and cover exactly width x
// height pixels. Nothing here reports failure: what falls outside is clipped.
class DrawingSurface {
  public:
    virtual ~DrawingSurface() = default;

    // Sets the colour that clear() fills with and that boxes behind texts take.
    virtual void setBackgroundColour(Colour colour) = 0;
    // Fills the whole surface with the background colour, ignoring the translation.
    virtual void clear() = 0;
    // Sets the solid, one-pixel-wide pen of points, lines, outlines and texts.
    virtual void setPen(Colour colour) = 0;
    // Sets the solid brush that fills ellipses and rectangles.
    virtual void setBrush(Colour colour) = 0;
    // Sets the regular, upright font of later texts: family name and size in points.
    virtual void setFont(std::string_view family, int points) = 0;

    // Sets one pixel to the pen colour.
    virtual void drawPoint(int x, int y) = 0;
    // Draws a one-pixel line in the pen colour between both end pixels.
    virtual void drawLine(int x1, int y1, int x2, int y2) = 0;
    // Draws the ellipse inscribed in the box: pen outline, brush fill.
    virtual void drawEllipse(int x, int y, int width, int height) = 0;
    // Draws the box: pen outline, brush fill.
    virtual void drawRectangle(int x, int y, int width, int height) = 0;
    // Draws text in the pen colour on an opaque box of the background colour
    // whose bottom edge lies at y; the text starts at x.
    virtual void drawText(int x, int y, std::string_view text) = 0;
    // Draws the outline of the ellipse in the box by inverting the pixels
    // under it, so that drawing it again at the same place removes it.
    virtual void drawRubberEllipse(int x, int y, int width, int height) = 0;
    // Copies the whole of another surface (an off-screen image) to (0, 0).
    virtual void copyFrom(const DrawingSurface& source) = 0;
    // Sets the offset in pixels added to every later coordinate; replaces the previous one.
    virtual void setTranslation(int dx, int dy) = 0;
    // Confines every later drawing operation, clear() and copyFrom() included, to the box
    // (translated by the translation in force now) until the next setClip or clearClip.
    virtual void setClip(int x, int y, int width, int height) = 0;
    // Lets later drawing reach the whole surface again.
    virtual void clearClip() = 0;
    // Width in pixels that drawText covers with the text in the current font.
    virtual int textWidth(std::string_view text) const = 0;

    // ---- Smooth drawing ----

    // Turns the anti-aliasing of polylines, regions, discs and plain texts on
    // or off; off until first set. The operations above stay hard-edged.
    virtual void setSmooth(bool smooth) = 0;
    // Sets the width in pixels of the pen of polylines; 1 until first set.
    virtual void setPenWidth(double width) = 0;
    // Draws each open polyline of `lines`, through its points, in the pen
    // colour and width; many lines in one call draw far faster.
    virtual void drawPolylines(const std::vector<std::vector<SurfacePoint>>& lines) = 0;
    // Fills with the brush colour, with no outline, every place that lies
    // inside an odd number of the closed rings.
    virtual void fillRegion(const std::vector<std::vector<SurfacePoint>>& rings) = 0;
    // Fills a disc of `radius` pixels in `colour` around the centre of pixel
    // (x, y), leaving pen and brush as they are. A radius of 0.5 or more
    // covers the centre pixel wholly.
    virtual void fillDisc(int x, int y, float radius, Colour colour) = 0;
    // Draws text in the pen colour with no box behind it; its bottom edge
    // lies at y and it starts at x.
    virtual void drawPlainText(int x, int y, std::string_view text) = 0;
    // Height in pixels of a line of text in the current font.
    virtual int textHeight() const = 0;

    // Width of the surface in pixels (printer units on a page).
    virtual int width() const = 0;
    // Height of the surface in pixels (printer units on a page).
    virtual int height() const = 0;
    // Device pixels per pixel of the surface: a screen scaled by 1.5 shows
    // each pixel of the canvas as 1.5 of its own. 1 where there is no scale.
    virtual double pixelRatio() const { return 1.0; }
};

}  // namespace astrivo
