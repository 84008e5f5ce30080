// Star and body symbols, the highlight of an identified star, labels, the
// magnitude legend and the target circles.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdio>

#include "chart/canvas_colours.h"
#include "chart/modern_style.h"
#include "chart/sky_canvas.h"

namespace astrivo {
namespace {

// One disc of the disc symbols: drawn when the level u = value - style lies
// below `below`, in the box (x - offset, y - offset, size, size).
struct DiscRow {
    float below;
    int offset;
    int size;
};

constexpr std::array<DiscRow, 8> kDiscRows{{
    {-4.0f, 5, 11},
    {-3.0f, 5, 10},
    {-2.0f, 4, 9},
    {-1.0f, 4, 8},
    {0.0f, 3, 7},
    {1.0f, 3, 6},
    {2.0f, 2, 5},
    {3.0f, 2, 4},
}};
// The 8-pixel disc: the bright levels draw every smaller disc down to it
// inside their own.
constexpr std::size_t kInnermostNestedRow = 3;
// Levels below this draw five points; from it on, one point.
constexpr float kSinglePointLevel = 4.0f;

constexpr int kTickHalf = 3;
constexpr int kHighlightHalf = 7;

// Label font sizes in points, and the shift per character that centres
// them, by LabelFont.
constexpr int kLabelFamilyCount = 3;
constexpr std::array<int, kLabelFamilyCount> kLabelPoints{8, 10, 15};
constexpr std::array<int, kLabelFamilyCount> kLabelShiftPerChar{3, 4, 0};
constexpr const char* kFontFamily = "Arial";

// Body labels: the small font in the horizon colour, 10 pixels above the body.
constexpr int kBodyLabelDy = -10;
constexpr StarStyle kBodySymbolStyle = StarStyle::DiscLevel2;

// Legend: one column every 15 pixels from x = 15; symbols on row 15, labels on row 40.
constexpr int kLegendStep = 15;
constexpr int kLegendSymbolRow = 15;
constexpr int kLegendLabelRow = 40;
constexpr int kBrightestLegendMagnitude = -1;
// The bottom of the legend's box: its labels' bottom row and a pixel.
constexpr int kLegendBottom = kLegendLabelRow + 1;

constexpr int kTargetCrossHalf = 2;
constexpr int kTargetChordDegrees = 10;

// Truncates a pixel offset towards zero, held within a range far beyond any
// surface so that a huge radius (or one that is not a number) cannot overflow.
int truncateOffset(double v) {
    constexpr double kLimit = 1.0e8;
    if (std::isnan(v)) return static_cast<int>(kLimit);
    return static_cast<int>(std::fmax(-kLimit, std::fmin(kLimit, v)));
}

// The columns of the Classic legend of magnitudes -1 to `faintest` on a
// canvas `width` pixels wide: those whose label starts on the canvas. It
// stops at the first that does not rather than count on to a huge limit.
int classicLegendColumns(int faintest, int width) {
    int columns = 0;
    for (int m = kBrightestLegendMagnitude, x = kLegendStep; m <= faintest;
         ++m, x += kLegendStep, ++columns) {
        char text[16];
        const int length = std::snprintf(text, sizeof text, "%2d", m);
        if (x - kLabelShiftPerChar[static_cast<std::size_t>(LabelFont::Small)] * length >= width) {
            break;
        }
    }
    return columns;
}

}  // namespace

void SkyCanvas::drawDisc(int x, int y, int row) {
    const DiscRow& disc = kDiscRows[static_cast<std::size_t>(row)];
    surface_->drawEllipse(x - disc.offset, y - disc.offset, disc.size, disc.size);
}

void SkyCanvas::drawSymbol(int x, int y, StarStyle style, Element colour, float value) {
    if (x < 1 || x >= view_.width || y < 1 || y >= view_.height) return;
    if (colour != Element::Current) setElementColour(colour);
    if (chartStyle_ == ChartStyle::Modern) {
        drawModernSymbol(x, y, style, value);
        return;
    }
    if (style == StarStyle::Dots) {
        surface_->drawPoint(x, y);
    } else if (style == StarStyle::Ticks) {
        surface_->drawLine(x - kTickHalf, y, x + kTickHalf, y);
        surface_->drawLine(x, y - kTickHalf, x, y + kTickHalf);
    } else if (style == StarStyle::HighlightCross) {
        surface_->drawLine(x - kHighlightHalf, y, x + kHighlightHalf, y);
        surface_->drawLine(x, y - kHighlightHalf, x, y + kHighlightHalf);
    } else if (style >= StarStyle::DiscLevel2 && style <= StarStyle::DiscLevel7) {
        const float level = value - static_cast<float>(static_cast<int>(style));
        std::size_t row = 0;
        while (row < kDiscRows.size() && !(level < kDiscRows[row].below)) ++row;
        if (row < kDiscRows.size()) {
            const std::size_t last = row < kInnermostNestedRow ? kInnermostNestedRow : row;
            for (std::size_t k = row; k <= last; ++k) drawDisc(x, y, static_cast<int>(k));
        } else if (level < kSinglePointLevel) {
            surface_->drawPoint(x, y);
            surface_->drawPoint(x, y + 1);
            surface_->drawPoint(x, y - 1);
            surface_->drawPoint(x + 1, y);
            surface_->drawPoint(x - 1, y);
        } else {
            surface_->drawPoint(x, y);
        }
    }
}

bool SkyCanvas::drawStar(SkyPoint star, StarStyle style, Element colour) {
    const PixelPoint pixel = skyToPixel(star);
    if (!pixel.inside) return false;
    drawStarSymbol(pixel, style, colour, star.mag);
    return true;
}

void SkyCanvas::drawStarSymbol(PixelPoint pixel, StarStyle style, Element colour, float mag) {
    drawSymbol(pixel.x, pixel.y, style, colour, mag);
    lastStar_ = pixel;
}

void SkyCanvas::highlightStar(SkyPoint star, StarStyle style) {
    drawHighlight(star, &style);
}

void SkyCanvas::highlightBody(SkyPoint place) {
    drawHighlight(place, nullptr);
}

void SkyCanvas::drawHighlight(SkyPoint place, const StarStyle* style) {
    DrawingSurface* const current = surface_;
    const PixelPoint lastStar = lastStar_;
    surface_ = screen_;
    if (style != nullptr) drawStar(place, *style, Element::Highlight);
    drawStar(place, StarStyle::HighlightCross, Element::Highlight);
    surface_ = current;
    lastStar_ = lastStar;
}

void SkyCanvas::drawRubberEllipseOnScreen(int x, int y, int width, int height) {
    screen_->drawRubberEllipse(x, y, width, height);
}

bool SkyCanvas::drawBody(SkyPoint place, int body, double diameter, int labelFlag, int& x, int& y) {
    const PixelPoint pixel = skyToPixel(place);
    x = pixel.x;
    y = pixel.y;
    const BodyAppearance* look = bodyAppearance(body);
    if (!pixel.inside || look == nullptr) return false;
    const int n = view_.discPixels(diameter);
    setBodyColour(look->colour);
    if (chartStyle_ == ChartStyle::Modern) {
        const float radius = modernBodyRadius(body, diameter);
        surface_->fillDisc(x, y, radius, ink_);
        avoidDisc(x, y, radius);
        if (labelFlag == 1) drawBodyLabel(place, body, diameter);
        return true;
    }
    if (look->realDiscMinimum > 0 && n >= look->realDiscMinimum) {
        const int r = n / 2;
        surface_->drawEllipse(x - r, y - r, n, n);
    } else {
        drawSymbol(x, y, kBodySymbolStyle, Element::Current, static_cast<float>(look->symbolValue));
    }
    if (labelFlag == 1) {
        drawLabel(look->label, x, y, 0, kBodyLabelDy, LabelFont::Small, Element::Horizon);
    }
    return true;
}

std::size_t SkyCanvas::selectLabelFont(LabelFont font) {
    // The large font and anything else out of the table: the large font, not shifted.
    const int fontIndex = static_cast<int>(font);
    const std::size_t face = fontIndex >= 0 && fontIndex < kLabelFamilyCount
                                 ? static_cast<std::size_t>(fontIndex)
                                 : static_cast<std::size_t>(kLabelFamilyCount - 1);
    surface_->setFont(kFontFamily, kLabelPoints[face]);
    return face;
}

void SkyCanvas::drawLabel(std::string_view text, int x, int y, int dx, int dy, LabelFont font,
                          Element colour) {
    setElementColour(colour);
    const std::size_t face = selectLabelFont(font);
    const int shift = kLabelShiftPerChar[face] * static_cast<int>(text.size());
    surface_->drawText(x + dx - shift, y + dy, text);
}

void SkyCanvas::drawSkyLabel(std::string_view text, SkyPoint p, int dx, int dy, LabelFont font,
                             Element colour) {
    const PixelPoint pixel = skyToPixel(p);
    if (!pixel.inside) return;
    if (chartStyle_ == ChartStyle::Modern) {
        // A name beside its star (given with an offset), a constellation's across its place.
        const ModernColours& look = modernColours(colourScheme_);
        const Colour ink = colour == Element::Constellation ? look.constellationName
                           : colour == Element::Highlight   ? look.starName
                                                            : look.legend;
        if (dx != 0 || dy != 0) {
            drawPlacedLabel(
                text, pixel.x, pixel.y, 2, font, ink,
                {LabelSide::Right, LabelSide::Above, LabelSide::Left, LabelSide::Below});
        } else {
            drawPlacedLabel(text, pixel.x, pixel.y, 0, font, ink,
                            {LabelSide::Centre, LabelSide::Above, LabelSide::Below});
        }
        return;
    }
    drawLabel(text, pixel.x, pixel.y, dx, dy, font, colour);
}

void SkyCanvas::drawLegend(StarStyle style, int faintest) {
    if (chartStyle_ == ChartStyle::Modern) {
        drawModernLegend(style, faintest);
        return;
    }
    setElementColour(Element::Star);
    const int columns = classicLegendColumns(faintest, view_.width);
    for (int k = 0; k < columns; ++k) {
        const int m = kBrightestLegendMagnitude + k;
        const int x = kLegendStep * (k + 1);
        char text[16];
        std::snprintf(text, sizeof text, "%2d", m);
        drawLabel(text, x, kLegendLabelRow, 0, 0, LabelFont::Small, Element::Star);
        drawSymbol(x, kLegendSymbolRow, style, Element::Star, static_cast<float>(m));
    }
}

LabelBox SkyCanvas::legendBox(int faintest) const {
    if (chartStyle_ == ChartStyle::Modern) return modernLegendBox(faintest);
    const int columns = classicLegendColumns(faintest, view_.width);
    if (columns == 0) return {};
    return {0, 0, std::min(kLegendStep * columns + kLegendStep / 2 + 1, view_.width),
            kLegendBottom};
}

void SkyCanvas::clearBox(const LabelBox& box) {
    if (box.width <= 0 || box.height <= 0) return;
    if (chartStyle_ == ChartStyle::Modern) {
        setInk(modernColours(colourScheme_).background);
        const double left = box.x, top = box.y;
        const double right = box.x + box.width, bottom = box.y + box.height;
        surface_->fillRegion({{{left, top}, {right, top}, {right, bottom}, {left, bottom}}});
        return;
    }
    setInk(schemeBackground(colourScheme_));
    surface_->drawRectangle(box.x, box.y, box.width, box.height);
}

void SkyCanvas::drawTargetCircle(float radius) {
    setElementColour(Element::Constellation);
    const int cx = view_.cx;
    const int cy = view_.cy;
    if (chartStyle_ == ChartStyle::Modern && radius != 0.0f) {
        drawModernCircle(view_.circlePixelRadius(radius));
        return;
    }
    if (radius == 0.0f) {
        surface_->drawLine(cx - kTargetCrossHalf, cy, cx + kTargetCrossHalf, cy);
        surface_->drawLine(cx, cy - kTargetCrossHalf, cx, cy + kTargetCrossHalf);
        return;
    }
    const float v = static_cast<float>(view_.circlePixelRadius(radius));
    auto rim = [&](int beta, int& x, int& y) {
        x = cx + truncateOffset(std::sin(beta * kD2r) * v);
        y = cy + truncateOffset(std::cos(beta * kD2r) * v);
    };
    for (int beta = 0; beta < 360; beta += kTargetChordDegrees) {
        int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        rim(beta, x1, y1);
        rim(beta + kTargetChordDegrees, x2, y2);
        surface_->drawLine(x1, y1, x2, y2);
    }
}

}  // namespace astrivo
