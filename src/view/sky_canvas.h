#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/sky_point.h"
#include "platform/colour.h"
#include "platform/command_sink.h"
#include "platform/drawing_surface.h"
#include "view/astro_engine.h"
#include "view/pointer_gesture.h"
#include "view/projection.h"
#include "view/star_projection.h"
#include "view/star_zones.h"

namespace astrivo {

class Printer;

// The sky map pane: keeps the geometry of the current view, chooses colours
// from the colour scheme, and offers one drawing operation per kind of thing
// on the map. Every operation draws on the current surface, one of three
// surfaces given at construction: the window, the off-screen buffer in which
// a plot is drawn, and the printed page. The window system forwards the
// pane's redraw and resize events to onRedraw and onResize.
class SkyCanvas {
  public:
    // Surface numbers of selectSurface.
    static constexpr int kScreenSurface = 0;
    static constexpr int kBufferSurface = 1;
    static constexpr int kPrinterSurface = 2;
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
    // half of viewAngle (degrees) and the colour scheme (0 to 3).
    void setView(float centreRa, float centreDec, float rotation, float viewAngle,
                 int colourScheme);
    // Stores the canvas size in pixels and derives the centre pixel.
    void setSize(int width, int height);
    // Makes kScreenSurface, kBufferSurface or kPrinterSurface current; other values are ignored.
    void selectSurface(int surface);
    // Sets the scheme's background (white for Black on White, else black) and clears the current
    // surface.
    void clearCanvas();
    // Copies the whole off-screen buffer to (0, 0) of the screen surface.
    void showBuffer();
    // Sets pen and brush of the current surface to the scheme's colour of element `index`.
    void setElementColour(int index);
    // Sets pen and brush of the current surface to a body's Normal colour as the scheme shows it.
    void setBodyColour(Colour normal);

    // The geometry of the current view: centre, rotation, half view angle, size and centre pixel.
    const ViewGeometry& view() const { return view_; }
    // The colour scheme given with the view, 0 to 3.
    int colourScheme() const { return colourScheme_; }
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

    // Draws the symbol of `style` (0 dot, 1 tick, 2 to 7 disc levels, 10 highlight
    // cross) for value v (a magnitude) at pixel (x, y) when 1 <= x < width and
    // 1 <= y < height, after selecting element colour `colour` unless it is -1.
    void drawSymbol(int x, int y, int style, int colour, float value);
    // Draws a star (third value its magnitude) when it projects inside the
    // canvas and remembers its pixel; returns whether it was drawn.
    bool drawStar(SkyPoint star, int style, int colour);
    // Pixel of the last star drawn (inside false before the first one).
    PixelPoint lastStarPixel() const { return lastStar_; }
    // Draws body index 0 to 10 (not 3) of apparent diameter `diameter` degrees,
    // labelled with its name when labelFlag is 1. x, y receive its pixel in any
    // case; returns whether it lay inside the canvas and was drawn.
    bool drawBody(SkyPoint place, int body, double diameter, int labelFlag, int& x, int& y);
    // Draws text in element colour `colour` with font 0 (8 pt), 1 (10 pt) or
    // 2 (15 pt) with its bottom edge at (x + dx, y + dy); fonts 0 and 1 move
    // it left by 3 and 4 pixels per character to centre it roughly on x.
    void drawLabel(std::string_view text, int x, int y, int dx, int dy, int font, int colour);
    // drawLabel at the pixel of a sky point, when that pixel lies inside the canvas.
    void drawSkyLabel(std::string_view text, SkyPoint p, int dx, int dy, int font, int colour);
    // Draws the magnitude legend in the top-left corner: magnitudes -1 up to
    // `faintest`, each a label and the symbol of `style`.
    void drawLegend(int style, int faintest);
    // Draws a circle of `radius` degrees around the view centre in 36 chords,
    // or a small cross at the centre pixel for radius 0.
    void drawTargetCircle(float radius);

    // ---- Star layer of a whole store (sky_canvas_stars.cpp) ----

    // How drawStoreStars projects: by the prepared frame (the default) or
    // star by star through skyToPixel, as drawStar does.
    enum class StarPath { Prepared, PerStar };
    // Chooses the projection of drawStoreStars; both give the same drawing.
    void setStarPath(StarPath path) { starPath_ = path; }
    // Prepares drawStoreStars for the stars of `store` on the current view
    // and surface: brings the stars' unit vectors up to date, sets up the
    // view's frame and marks the sky index. Call it again whenever the view,
    // the surface, the colours or the store may have changed (after pending
    // events were processed).
    void prepareStarLayer(const StarStore& store);
    // A star drawn by drawStoreStars.
    struct DrawnStar {
        int32_t index;
        PixelPoint pixel;
        float mag;
    };
    // Draws, in index order, the stars `from` to `end` - 1 of the prepared
    // store whose values are finite numbers, whose magnitude is below
    // `magLimit` and that land inside the canvas, each as drawStar would
    // (the same pixel, symbol and last star pixel); `drawn` receives them.
    void drawStoreStars(const StarStore& store, int32_t from, int32_t end, float magLimit,
                        int style, int colour, std::vector<DrawnStar>& drawn);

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

    // ---- begin: print (sky_canvas_print.cpp) ----

    // Gives the canvas its printer (not owned, outliving the canvas): the
    // printer's page becomes the printer surface. Null leaves no printer.
    void setPrinter(Printer* printer);
    // Runs the printer set-up with the output file name "test.ps" and, when
    // the user confirms, starts the document, titled `title`, and its first
    // page; returns true when printing has begun, false when the set-up is
    // cancelled, there is no printer or printing cannot begin.
    bool beginPrint(const std::string& title);
    // Ends the page and the document begun by beginPrint.
    void endPrint();
    // Returns the printer surface: the page, in printer units.
    DrawingSurface& printerSurface() { return *printer_; }

    // ---- end: print ----

    // ---- begin: pointer (sky_canvas_pointer.cpp) ----

    // Symbol style of the highlight cross drawn over an identified star.
    static constexpr int kHighlightCrossStyle = 10;

    // Marks an identified star straight on the screen surface, not in the
    // buffer, so the next redraw removes it: its symbol of `style` and the
    // highlight cross, both in the highlight colour. The current surface and
    // the last star pixel stay as they were, so an interrupted plot draws on.
    void highlightStar(SkyPoint star, int style);

    // Sets the receiver of cmd::CanvasAction after every button release
    // (null: none). It must outlive the canvas or be reset first.
    void setCommandSink(CommandSink* sink) { sink_ = sink; }
    // Button press at pixel (x, y): starts a gesture and remembers the sky point under it.
    void onButtonPress(int x, int y, int button);
    // Motion to pixel (x, y) with a button held: moves the drag circle on the
    // screen, shown while the pointer is beyond 10 pixels from the press.
    void onMotion(int x, int y, int button);
    // Button release at pixel (x, y): removes the drag circle, resolves the
    // gesture's action and sends cmd::CanvasAction to the command sink.
    void onButtonRelease(int x, int y, int button);
    // The last gesture: pixels, buttons, sky points (degrees) and its action.
    const PointerGesture& pointer() const { return pointer_; }

    // ---- end: pointer ----

  private:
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

    AstroEngine engine_;  // geometry only
    bool redrawn_ = false;
    ViewGeometry view_;
    PixelPoint lastStar_;
    int colourScheme_ = 0;
    DrawingSurface* screen_;
    DrawingSurface* buffer_;
    DrawingSurface* printer_;
    DrawingSurface* surface_;

    // Star layer: the stars' vectors, the prepared frame and the element
    // colour last set on the surface by drawStoreStars (-1 for none since the
    // last prepareStarLayer).
    StarPath starPath_ = StarPath::Prepared;
    StarVectors starVectors_;
    StarZones starZones_;
    StarProjector starProjector_{view_, engine_};
    int starInk_ = -1;
    // The stars of one drawStoreStars call that go through the prepared
    // frame, and their pixels: projected all together before any is drawn,
    // so that the processor overlaps the work of many stars.
    struct BatchStar {
        int32_t index;
        SkyPoint star;
        PixelPoint pixel;
    };
    std::vector<BatchStar> starBatch_;

    // The ends of the last sky lines (consecutive lines of a figure or a grid
    // share one), for the current view; forgotten when the view changes.
    struct RecentEnd {
        SkyPoint point;
        LineEnd end;
        bool held = false;
    };
    std::array<RecentEnd, 2> recentEnds_{};
    std::size_t nextRecentEnd_ = 0;

    // ---- begin: print members ----
    Printer* printerDevice_ = nullptr;
    // ---- end: print members ----

    // ---- begin: pointer members ----
    // Draws the drag circle's box as a rubber ellipse on the screen surface.
    void toggleDragCircle();

    PointerGesture pointer_;
    CommandSink* sink_ = nullptr;
    // ---- end: pointer members ----
};

}  // namespace astrivo
