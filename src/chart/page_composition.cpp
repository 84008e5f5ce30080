#include "chart/page_composition.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "chart/canvas_colours.h"
#include "core/point_print.h"
#include "sky/angle_text.h"

namespace astrivo {
namespace {

// Page layout in printer units (a third of a millimetre).
constexpr int kPageMargin = 15;            // printable area's edges to the map and caption
constexpr int kCaptionGap = 15;            // map bottom to the first caption line's bottom edge
constexpr int kCaptionLineStep = 15;       // one caption line's bottom edge to the next one's
constexpr int kCaptionDescent = 5;         // the last caption line's bottom edge to its descenders
constexpr int kCaptionPoints = 10;         // the caption's font size when it fits the map's width
constexpr int kSmallestCaptionPoints = 6;  // below this size a caption is cut short instead
// An exported image's caption lines, in pixels: the first line's bottom edge
// below the map, one line's bottom edge to the next one's, and the lines to
// the picture's left edge.
constexpr int kImageCaptionFirstLine = 17;
constexpr int kImageCaptionLineStep = 15;
constexpr int kImageCaptionMargin = 4;
constexpr Colour kWhite{255, 255, 255};
constexpr Colour kBlack{0, 0, 0};

// The largest map of a width x height canvas's aspect that fits in
// room x roomHeight units (whole units, truncated); a canvas without width
// or height takes the whole room. The frame's right and bottom lines stand
// just outside the map, so the room keeps one unit for them.
PageLayout largestMap(int width, int height, int roomWidth, int roomHeight) {
    PageLayout layout{0, 0, roomWidth, roomHeight};
    if (width <= 0 || height <= 0) return layout;
    const std::int64_t w = width, h = height;
    if (w * roomHeight <= h * roomWidth) {
        layout.mapWidth = static_cast<int>(w * roomHeight / h);
    } else {
        layout.mapHeight = static_cast<int>(h * roomWidth / w);
    }
    return layout;
}

void setInk(DrawingSurface& page, Colour colour) {
    page.setPen(colour);
    page.setBrush(colour);
}

// Paints white over the printable area outside the map, which the plot drew
// clipped to the map and its frame: the map stands on an opaque white ground
// whatever the paper.
void blankOutsideMap(DrawingSurface& page, const PageLayout& layout) {
    const int pageW = page.width();
    const int pageH = page.height();
    setInk(page, kWhite);
    page.setTranslation(0, 0);
    page.drawRectangle(0, 0, pageW, layout.top);
    page.drawRectangle(0, 0, layout.left, pageH);
    page.drawRectangle(layout.left + layout.mapWidth, 0, pageW - layout.left, pageH);
    page.drawRectangle(0, layout.top + layout.mapHeight, pageW, pageH);
}

// Draws the black frame round the map.
void drawFrame(DrawingSurface& page, const PageLayout& layout) {
    const int w = layout.mapWidth;
    const int h = layout.mapHeight;
    setInk(page, kBlack);
    page.setTranslation(layout.left, layout.top);
    page.drawLine(0, 0, w, 0);
    page.drawLine(w, 0, w, h);
    page.drawLine(w, h, 0, h);
    page.drawLine(0, h, 0, 0);
}

// Whether every line is at most maxWidth wide in the current font.
bool linesFit(const DrawingSurface& page, const PageCaption& caption, int maxWidth) {
    return page.textWidth(caption.view) <= maxWidth &&
           page.textWidth(caption.timeAndPlace) <= maxWidth;
}

// The line, cut short with "..." until it is no wider than maxWidth.
std::string fitted(const DrawingSurface& page, std::string text, int maxWidth) {
    if (page.textWidth(text) <= maxWidth) return text;
    const std::string ellipsis = "...";
    while (!text.empty() && page.textWidth(text + ellipsis) > maxWidth) text.pop_back();
    return text + ellipsis;
}

// Draws the caption's lines, the first with its bottom edge at (left,
// bottom) and the second lineStep below it, no wider than maxWidth: both at
// kCaptionPoints when they fit, else at the largest smaller size at which
// both fit, else at kSmallestCaptionPoints, each cut short with "..." as far
// as it must be.
void drawCaption(DrawingSurface& page, int left, int bottom, int lineStep, int maxWidth,
                 const PageCaption& caption) {
    int points = kCaptionPoints;
    page.setFont("Arial", points);
    while (!linesFit(page, caption, maxWidth) && points > kSmallestCaptionPoints) {
        page.setFont("Arial", --points);
    }
    page.drawText(left, bottom, fitted(page, caption.view, maxWidth));
    page.drawText(left, bottom + lineStep, fitted(page, caption.timeAndPlace, maxWidth));
}

}  // namespace

PageLayout beginPage(DrawingSurface& page, int canvasWidth, int canvasHeight) {
    const int roomWidth = page.width() - 2 * kPageMargin - 1;
    const int roomHeight =
        page.height() - 2 * kPageMargin - 1 - kCaptionGap - kCaptionLineStep - kCaptionDescent;
    // A page too small for any map still gets one unit of it.
    PageLayout layout =
        largestMap(canvasWidth, canvasHeight, std::max(roomWidth, 1), std::max(roomHeight, 1));
    layout.left = (page.width() - layout.mapWidth) / 2;
    layout.top = kPageMargin;
    page.setTranslation(layout.left, layout.top);
    // Symbols, labels and lines that run over the map's edges stop at the
    // frame; nothing reaches the rest of the page or its margins.
    page.setClip(0, 0, layout.mapWidth + 1, layout.mapHeight + 1);
    return layout;
}

void finishPage(DrawingSurface& page, const PageLayout& layout, const PageCaption& caption) {
    page.clearClip();
    blankOutsideMap(page, layout);
    drawFrame(page, layout);
    page.setTranslation(0, 0);
    drawCaption(page, layout.left, layout.top + layout.mapHeight + kCaptionGap, kCaptionLineStep,
                layout.mapWidth, caption);
}

void finishImage(DrawingSurface& image, int mapWidth, int mapHeight, ColourScheme scheme,
                 const PageCaption& caption) {
    image.clearClip();
    image.setTranslation(0, 0);
    setInk(image, schemeBackground(scheme));
    image.drawRectangle(0, mapHeight, mapWidth, kImageCaptionHeight);
    setInk(image, elementColour(scheme, Element::Star));
    image.setBackgroundColour(schemeBackground(scheme));
    drawCaption(image, kImageCaptionMargin, mapHeight + kImageCaptionFirstLine,
                kImageCaptionLineStep, mapWidth - 2 * kImageCaptionMargin, caption);
}

std::string pageCaption(const SkyState& s) {
    std::string caption =
        "View Center:RA=" + formatHours(s.centreRaDegrees()) + " Dec=" + formatDegrees(s.centreDec);
    char text[128];
    if (s.viewMode == ViewMode::Geo) {
        pointSnprintf(text, sizeof text, " Alt=%6.2f Az=%6.2f", s.centreAlt, s.centreAz);
        caption += text;
    }
    pointSnprintf(text, sizeof text, " View Angle=%5.2f", s.viewAngle);
    caption += text;
    return caption;
}

std::string placeCaption(float latitude, float longitude) {
    // A place's name, once places have names, goes before its coordinates.
    const float east = longitude > 180.0f ? longitude - 360.0f : longitude;
    char text[64];
    pointSnprintf(text, sizeof text, "Lat %.2f %c  Long %.2f %c", std::fabs(latitude),
                  latitude < 0.0f ? 'S' : 'N', std::fabs(east), east < 0.0f ? 'W' : 'E');
    return text;
}

}  // namespace astrivo
