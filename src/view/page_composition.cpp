#include "view/page_composition.h"

#include "core/point_print.h"
#include "view/angle_text.h"
#include "view/canvas_colours.h"

namespace astrivo {
namespace {

// Page layout in printer units (a third of a millimetre).
constexpr int kMapWidth = 400;             // width of the printed map
constexpr int kTopMargin = 100;            // page top to map top
constexpr int kCaptionGap = 15;            // map bottom to the caption's bottom edge
constexpr int kCaptionPoints = 10;         // the caption's font size when it fits the map's width
constexpr int kSmallestCaptionPoints = 6;  // below this size a caption is cut short instead
constexpr int kImageCaptionMargin = 4;     // image caption to the picture's left and bottom edges
constexpr Colour kWhite{255, 255, 255};
constexpr Colour kBlack{0, 0, 0};

// Height in printer units of the map of a width x height pixel canvas drawn
// kMapWidth units wide: the canvas's aspect ratio (taken in single
// precision), truncated, and at most the page height less twice the top
// margin. A canvas without width (no finite ratio) takes that largest height.
int mapHeight(int width, int height, int pageHeight) {
    const int tallest = pageHeight - 2 * kTopMargin;
    const float mapH = kMapWidth * (static_cast<float>(height) / static_cast<float>(width));
    // trunc(mapH) > tallest exactly when mapH >= tallest + 1.
    if (!(mapH < static_cast<float>(tallest) + 1.0f)) return tallest;
    return static_cast<int>(mapH);
}

void setInk(DrawingSurface& page, Colour colour) {
    page.setPen(colour);
    page.setBrush(colour);
}

// Paints white over the printable area outside the map, which the plot drew
// from (left, kTopMargin), clipped to the map and its frame: the map stands
// on an opaque white ground whatever the paper.
void blankOutsideMap(DrawingSurface& page, int left, int mapH) {
    const int pageW = page.width();
    const int pageH = page.height();
    setInk(page, kWhite);
    page.setTranslation(0, 0);
    page.drawRectangle(0, 0, pageW, kTopMargin);
    page.drawRectangle(0, 0, left, pageH);
    page.drawRectangle(left + kMapWidth, 0, pageW - left, pageH);
    page.drawRectangle(0, mapH + kTopMargin, pageW, pageH);
}

// Draws the black frame round the map.
void drawFrame(DrawingSurface& page, int left, int mapH) {
    setInk(page, kBlack);
    page.setTranslation(left, kTopMargin);
    page.drawLine(0, 0, kMapWidth, 0);
    page.drawLine(kMapWidth, 0, kMapWidth, mapH);
    page.drawLine(kMapWidth, mapH, 0, mapH);
    page.drawLine(0, mapH, 0, 0);
}

// Draws the caption with its bottom edge at (left, bottom) and no wider than
// maxWidth: at kCaptionPoints when it fits, else at the largest smaller size
// that fits, else at kSmallestCaptionPoints cut short with "...".
void drawCaption(DrawingSurface& page, int left, int bottom, int maxWidth, std::string text) {
    int points = kCaptionPoints;
    page.setFont("Arial", points);
    while (page.textWidth(text) > maxWidth && points > kSmallestCaptionPoints) {
        page.setFont("Arial", --points);
    }
    if (page.textWidth(text) > maxWidth) {
        const std::string ellipsis = "...";
        while (!text.empty() && page.textWidth(text + ellipsis) > maxWidth) text.pop_back();
        text += ellipsis;
    }
    page.drawText(left, bottom, text);
}

}  // namespace

PageLayout beginPage(DrawingSurface& page, int canvasWidth, int canvasHeight) {
    const PageLayout layout{(page.width() - kMapWidth) / 2, kTopMargin, kMapWidth,
                            mapHeight(canvasWidth, canvasHeight, page.height())};
    page.setTranslation(layout.left, layout.top);
    // Symbols, labels and lines that run over the map's edges stop at the
    // frame; nothing reaches the rest of the page or its margins.
    page.setClip(0, 0, layout.mapWidth + 1, layout.mapHeight + 1);
    return layout;
}

void finishPage(DrawingSurface& page, const PageLayout& layout, const std::string& caption) {
    page.clearClip();
    blankOutsideMap(page, layout.left, layout.mapHeight);
    drawFrame(page, layout.left, layout.mapHeight);
    page.setTranslation(0, 0);
    drawCaption(page, layout.left, layout.top + layout.mapHeight + kCaptionGap, kMapWidth, caption);
}

void finishImage(DrawingSurface& image, int mapWidth, int mapHeight, ColourScheme scheme,
                 const std::string& caption) {
    image.clearClip();
    image.setTranslation(0, 0);
    setInk(image, schemeBackground(scheme));
    image.drawRectangle(0, mapHeight, mapWidth, kImageCaptionHeight);
    setInk(image, elementColour(scheme, Element::Star));
    image.setBackgroundColour(schemeBackground(scheme));
    drawCaption(image, kImageCaptionMargin, mapHeight + kImageCaptionHeight - kImageCaptionMargin,
                mapWidth - 2 * kImageCaptionMargin, caption);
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

}  // namespace astrivo
