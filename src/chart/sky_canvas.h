#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "chart/canvas_colours.h"
#include "chart/label_placement.h"
#include "core/sky_point.h"
#include "core/sky_state.h"
#include "platform/colour.h"
#include "platform/drawing_surface.h"
#include "sky/projection.h"

namespace astrivo {

// The fonts of the map's labels. Anything beyond the table draws large.
enum class LabelFont : int {
    Small = 0,   // 8 pt
    Medium = 1,  // 10 pt
    Large = 2,   // 15 pt
};

// The sky map pane: keeps the geometry of the current view, chooses colours
// from the colour scheme, and offers one drawing operation per kind of thing
// on the map. Every operation draws on the current surface, one of three
// surfaces given at construction: the window, the off-screen buffer in which
// a plot is drawn, and the printed page. The window system forwards the
// pane's redraw and resize events to onRedraw and onResize.
class SkyCanvas {
  public:
    // The surfaces selectSurface chooses from.
    enum class Surface : int { Screen = 0, Buffer = 1, Printer = 2, Image = 3 };
    // Size in pixels of the off-screen buffer the window system provides.
    static constexpr int kBufferWidth = 1600;
    static constexpr int kBufferHeight = 1200;
    // Colour the off-screen buffer holds before the first plot.
    static constexpr Colour kBufferStartColour{100, 100, 100};

    // A canvas drawing on the given surfaces, none null, all outliving it. The
    // buffer is filled with kBufferStartColour; pen and brush are black; the
    // current surface is the buffer; the view is empty until setView and setSize.
    SkyCanvas(DrawingSurface* screen, DrawingSurface* buffer, DrawingSurface* printer);
    SkyCanvas(const SkyCanvas&) = delete;
    SkyCanvas& operator=(const SkyCanvas&) = delete;
    virtual ~SkyCanvas() = default;

    // ---- View, size, surfaces (sky_canvas.cpp) ----

    // Stores the view centre (degrees, third value 0), rotation (degrees),
    // half of viewAngle (degrees) and the colour scheme.
    void setView(float centreRa, float centreDec, float rotation, float viewAngle,
                 ColourScheme colourScheme);
    // Stores the canvas size in pixels and derives the centre pixel.
    void setSize(int width, int height);
    // Chooses how later operations draw: Classic (the default) or Modern.
    void setChartStyle(ChartStyle style) { chartStyle_ = style; }
    // The chart style in force.
    ChartStyle chartStyle() const { return chartStyle_; }
    // Makes the screen, the buffer, the printer or the image surface current;
    // other values, and the image surface while none is set, are ignored.
    void selectSurface(Surface surface);
    // Sets the surface of an exported image (not owned; null for none), the
    // one Surface::Image selects. Setting it selects nothing.
    void setImageSurface(DrawingSurface* image) { image_ = image; }
    // Device pixels per canvas pixel on the screen.
    double screenPixelRatio() const { return screen_->pixelRatio(); }
    // Sets the scheme's background (white for Black on White, else black) and clears the current
    // surface. In Modern the background is the scheme's Modern one, smooth drawing is turned
    // on and every label placed before is forgotten.
    void clearCanvas();
    // Copies the whole off-screen buffer to (0, 0) of the screen surface.
    void showBuffer();
    // Sets pen and brush of the current surface to the scheme's colour of `element`; in
    // Modern the element's Modern colour, and the pen width of its lines.
    void setElementColour(Element element);
    // Sets pen and brush of the current surface to a body's Normal colour as the scheme shows it.
    void setBodyColour(Colour normal);

    // The geometry of the current view: centre, rotation, half view angle, size and centre pixel.
    const ViewGeometry& view() const { return view_; }
    // The colour scheme given with the view.
    ColourScheme colourScheme() const { return colourScheme_; }
    // Pixel of a sky point (always written) and whether it lies inside the canvas.
    PixelPoint skyToPixel(SkyPoint p) const;
    // Sky point (degrees) under pixel (x, y).
    SkyPoint pixelToSky(int x, int y) const;

    // ---- Window events ----

    // Redraw of the pane's area (x, y, width, height): copies the buffer to the
    // screen, except the first time, which only takes the pane's size.
    void onRedraw(int x, int y, int width, int height);
    // New pane size in pixels; the sky is not replotted until the next plot.
    void onResize(int width, int height);

    // ---- Symbols, labels, legend, target (sky_canvas_symbols.cpp) ----

    // Draws the symbol of `style` (dot, tick, disc levels 2 to 7, highlight
    // cross) for value v (a magnitude) at pixel (x, y) when 1 <= x < width and
    // 1 <= y < height, after selecting the colour of `colour` unless it is
    // Element::Current.
    void drawSymbol(int x, int y, StarStyle style, Element colour, float value);
    // Draws a star (third value its magnitude) when it projects inside the
    // canvas and remembers its pixel; returns whether it was drawn.
    bool drawStar(SkyPoint star, StarStyle style, Element colour);
    // Draws the symbol of a star (magnitude `mag`) at a pixel inside the
    // canvas, as drawStar does, and remembers the pixel as the last star's.
    void drawStarSymbol(PixelPoint pixel, StarStyle style, Element colour, float mag);
    // Pixel of the last star drawn (inside false before the first one).
    PixelPoint lastStarPixel() const { return lastStar_; }
    // Draws body index 0 to 10 (not 3) of apparent diameter `diameter` degrees,
    // labelled with its name when labelFlag is 1. x, y receive its pixel in any
    // case; returns whether it lay inside the canvas and was drawn.
    bool drawBody(SkyPoint place, int body, double diameter, int labelFlag, int& x, int& y);
    // Draws text in the colour of `colour` with `font` with its bottom edge at
    // (x + dx, y + dy); the small and medium fonts move it left by 3 and 4
    // pixels per character to centre it roughly on x.
    void drawLabel(std::string_view text, int x, int y, int dx, int dy, LabelFont font,
                   Element colour);
    // drawLabel at the pixel of a sky point, when that pixel lies inside the canvas.
    void drawSkyLabel(std::string_view text, SkyPoint p, int dx, int dy, LabelFont font,
                      Element colour);
    // Draws the magnitude legend in the top-left corner: magnitudes -1 up to
    // `faintest`, each a label and the symbol of `style`.
    void drawLegend(StarStyle style, int faintest);
    // The box drawLegend(style, faintest) covers in the chart style in force:
    // from the top-left corner to below its labels and half a column right of
    // its last column; empty when it draws no column.
    LabelBox legendBox(int faintest) const;
    // Fills a box of the current surface with the background of the chart
    // style and scheme, hiding what was drawn there.
    void clearBox(const LabelBox& box);
    // Draws a circle of `radius` degrees around the view centre in 36 chords,
    // or a small cross at the centre pixel for radius 0.
    void drawTargetCircle(float radius);

    // ---- Sky lines, grids, horizon, compass (sky_canvas_grids.cpp) ----

    // Draws the straight segment a-b in the current colour when both points
    // lie less than the full view angle from the view centre.
    void drawSkyLine(SkyPoint a, SkyPoint b);
    // Draws meridians every 15 degrees and parallels every 10 degrees in the
    // current colour, in chords of 5 degrees.
    void drawEquatorialGrid();
    // Draws the horizon with a tick every 10 degrees of azimuth and a cross at
    // the zenith (right ascension and declination, degrees).
    void drawHorizon(SkyPoint zenith);
    // Draws circles of altitude every 10 degrees and verticals every 10 degrees
    // of azimuth, in chords of 2 degrees.
    void drawAltAzGrid(SkyPoint zenith);
    // Writes the compass points just above the horizon and the azimuth every
    // 10 degrees under it, in the current colour.
    void drawCompass(SkyPoint zenith);

    // ---- The Modern style (sky_canvas_modern.cpp) ----

    // Draws a star's smooth disc, sized by its magnitude for `style`, in
    // `colour` at a pixel inside the canvas, and remembers the pixel as the
    // last star's.
    void drawStarDisc(PixelPoint pixel, StarStyle style, float mag, Colour colour);
    // Draws the horizon as a smooth curve in the horizon's Modern colour.
    void drawHorizonCurve(SkyPoint zenith);
    // Fills the part of the view below the horizon with the ground colour and
    // draws the horizon curve along its edge.
    void drawGround(SkyPoint zenith);
    // Writes the compass points and the azimuth every 10 degrees on the
    // ground, just under the horizon, where they fit; the point the view
    // faces always, at the edge of the map when its place is at or beyond it.
    void drawCompassOnGround(SkyPoint zenith);
    // Gathers the Modern sky lines drawn from here on into polylines, joined
    // where one line starts at the end of the last, until endLineBatch draws
    // them: far fewer smooth strokes for a grid or a figure.
    void beginLineBatch();
    // Draws the lines gathered since beginLineBatch and stops gathering.
    void endLineBatch();
    // Writes the name of body index 0 to 10 (not 3) of apparent diameter
    // `diameter` degrees beside its disc in its colour, where it fits.
    bool drawBodyLabel(SkyPoint place, int body, double diameter);
    // Writes a label in `colour` beside the object at pixel (x, y), whose
    // disc reaches `radius` pixels, on the first free side of `sides` where
    // it is whole on the canvas; returns false when it was left out.
    bool drawPlacedLabel(std::string_view text, int x, int y, int radius, LabelFont font,
                         Colour colour, const std::vector<LabelSide>& sides);

    // ---- Highlight and drag circle, straight on the screen ----

    // Marks an identified star straight on the screen surface, not in the
    // buffer, so the next redraw removes it: its symbol of `style` and the
    // highlight cross, both in the highlight colour. The current surface and
    // the last star pixel stay as they were, so an interrupted plot draws on.
    void highlightStar(SkyPoint star, StarStyle style);
    // Marks a found Sun, Moon or planet the same way, with the highlight
    // cross alone, which leaves its disc in its own colour.
    void highlightBody(SkyPoint place);
    // Draws an ellipse of inverted pixels in the box (x, y, width, height)
    // straight on the screen surface, whatever the current surface; drawing
    // the same box again restores the picture under it.
    void drawRubberEllipseOnScreen(int x, int y, int width, int height);

  private:
    // Draws the highlight cross at `place`, and the star symbol of `style`
    // under it when one is given, straight on the screen surface.
    void drawHighlight(SkyPoint place, const StarStyle* style);
    // Sets pen and brush of the current surface to one colour.
    void setInk(Colour colour);
    // Sky point of zenith distance z and azimuth az (degrees).
    SkyPoint horizonPoint(SkyPoint zenith, float z, float az) const;
    // Draws the segment between two points of the observer's sky (zenith distance, azimuth).
    void drawHorizonLine(SkyPoint zenith, float z1, float az1, float z2, float az2);
    // Draws the segment between two prepared ends when both lie near the centre.
    void drawLineBetween(const LineEnd& a, const LineEnd& b);
    // The line end of a sky point for the current view, taken from the ends
    // of the last lines when it is one of them.
    LineEnd skyLineEnd(SkyPoint p);
    // Draws one disc of the disc symbols.
    void drawDisc(int x, int y, int row);
    // The Modern symbol of drawSymbol: smooth discs, a smooth highlight cross.
    void drawModernSymbol(int x, int y, StarStyle style, float value);
    // Asks the labels to keep off a disc of `radius` pixels at (x, y) when it
    // is large enough to hide a label's letters.
    void avoidDisc(int x, int y, float radius);
    // The Modern legend box of legendBox.
    LabelBox modernLegendBox(int faintest) const;
    // The Modern legend of drawLegend.
    void drawModernLegend(StarStyle style, int faintest);
    // Index in the compass names (N, NE, E, ... NW) of the point nearest the
    // azimuth the view centre lies in; none when the centre is at the zenith.
    std::optional<std::size_t> facingCompassPoint(SkyPoint zenith) const;
    // Radius in pixels of the Modern disc of a body.
    float modernBodyRadius(int body, double diameter) const;
    // A Modern circle of `radius` pixels around the centre pixel.
    void drawModernCircle(double radius);
    // Sets the font of a label font face on the current surface; returns the
    // index of the face in the label tables.
    std::size_t selectLabelFont(LabelFont font);

    bool redrawn_ = false;
    ViewGeometry view_;
    PixelPoint lastStar_;
    ColourScheme colourScheme_ = ColourScheme::Normal;
    ChartStyle chartStyle_ = ChartStyle::Classic;
    Colour ink_{};                       // pen and brush colour set last by setInk
    std::optional<LabelPlacer> labels_;  // the labels of the Modern plot so far
    bool batchingLines_ = false;
    std::vector<std::vector<SurfacePoint>> lineBatch_;  // polylines gathered
    DrawingSurface* screen_;
    DrawingSurface* buffer_;
    DrawingSurface* printer_;
    DrawingSurface* image_ = nullptr;
    DrawingSurface* surface_;

    // The ends of the last sky lines (consecutive lines of a figure or a grid
    // share one), for the current view; forgotten when the view changes.
    struct RecentEnd {
        SkyPoint point;
        LineEnd end;
        bool held = false;
    };
    std::array<RecentEnd, 2> recentEnds_{};
    std::size_t nextRecentEnd_ = 0;
};

}  // namespace astrivo
