// The Modern chart style: smooth star discs in the stars' colours, smooth
// curves, the ground below the horizon, and labels that keep clear of one
// another and of the canvas edge.
#include <array>
#include <cmath>
#include <cstdio>

#include "chart/horizon_outline.h"
#include "chart/label_contrast.h"
#include "chart/modern_style.h"
#include "chart/sky_canvas.h"
#include "sky/sky_geometry.h"

namespace astrivo {
namespace {

// The arms of the highlight cross, pixels from the star.
constexpr double kHighlightInner = 5.0;
constexpr double kHighlightOuter = 11.0;

// Legend: one column every 18 pixels from x = 16, discs on row 16, labels
// with their bottom on row 42; the box kept free of other labels.
constexpr int kLegendStep = 18;
constexpr int kLegendFirstColumn = 16;
constexpr int kLegendDiscRow = 16;
constexpr int kLegendLabelBottom = 42;
constexpr int kBrightestLegendMagnitude = -1;

// Points of a target circle.
constexpr int kCirclePoints = 96;

// Compass on the ground: the compass points every 45 degrees, the azimuth
// every 10, each as far under the horizon as its gap and half its height.
constexpr std::array<const char*, 8> kCompassNames{"N", "NE", "E", "SE", "S", "SW", "W", "NW"};
constexpr int kCompassStep = 45;
constexpr int kAzimuthStep = 10;
constexpr int kCompassGap = 8;
constexpr int kAzimuthGap = 4;
constexpr const char* kCompassFamily = "Arial";
constexpr int kCompassPoints = 13;
constexpr int kAzimuthPoints = 8;
constexpr float kHorizonDistance = 90.0f;
// How far from the view centre a compass place may lie, in half view
// angles, and still project where it is; the corners lie within it.
constexpr float kEdgeReach = 2.0f;
// The least distance from the zenith, degrees, at which the view centre
// faces a compass point.
constexpr double kFacingLeast = 0.5;

// The disc level whose sizes the bodies drawn as symbols take.
constexpr StarStyle kModernBodyStyle = StarStyle::DiscLevel2;

// Discs of this radius in pixels and more (stars of about magnitude 5.5
// and brighter at disc level 2, every body) are kept free of labels where a
// label has a free side that leaves them uncovered.
constexpr float kAvoidedRadius = 1.0f;

// Gap between a labelled object's disc and its label, pixels.
constexpr int kLabelGap = 3;

// The columns of the Modern legend of magnitudes -1 to `faintest` on a
// canvas `width` pixels wide: the whole ones.
int modernLegendColumns(int faintest, int width) {
    int columns = 0;
    for (int m = kBrightestLegendMagnitude, x = kLegendFirstColumn; m <= faintest;
         ++m, x += kLegendStep, ++columns) {
        if (x + kLegendStep / 2 >= width) break;
    }
    return columns;
}

}  // namespace

void SkyCanvas::drawStarDisc(PixelPoint pixel, StarStyle style, float mag, Colour colour) {
    const float radius = modernStarRadius(mag, style);
    surface_->fillDisc(pixel.x, pixel.y, radius, colour);
    avoidDisc(pixel.x, pixel.y, radius);
    lastStar_ = pixel;
}

void SkyCanvas::avoidDisc(int x, int y, float radius) {
    if (!labels_ || !(radius >= kAvoidedRadius)) return;
    const int r = static_cast<int>(std::ceil(radius));
    labels_->avoid({x - r, y - r, 2 * r + 1, 2 * r + 1});
}

void SkyCanvas::drawModernSymbol(int x, int y, StarStyle style, float value) {
    if (style != StarStyle::HighlightCross) {
        surface_->fillDisc(x, y, modernStarRadius(value, style), ink_);
        return;
    }
    // Four arms that leave the star itself free.
    const double cx = x + 0.5;
    const double cy = y + 0.5;
    for (const auto [ux, uy] : {std::array{1.0, 0.0}, {-1.0, 0.0}, {0.0, 1.0}, {0.0, -1.0}}) {
        surface_->drawPolylines({{{cx + ux * kHighlightInner, cy + uy * kHighlightInner},
                                  {cx + ux * kHighlightOuter, cy + uy * kHighlightOuter}}});
    }
}

LabelBox SkyCanvas::modernLegendBox(int faintest) const {
    const int columns = modernLegendColumns(faintest, view_.width);
    if (columns == 0) return {};
    const int lastColumn = kLegendFirstColumn + kLegendStep * (columns - 1);
    return {0, 0, lastColumn + kLegendStep / 2, kLegendLabelBottom + 2};
}

void SkyCanvas::drawModernLegend(StarStyle style, int faintest) {
    const Colour ink = modernColours(colourScheme_).legend;
    setInk(ink);
    selectLabelFont(LabelFont::Small);
    const int columns = modernLegendColumns(faintest, view_.width);
    for (int k = 0; k < columns; ++k) {
        const int m = kBrightestLegendMagnitude + k;
        const int x = kLegendFirstColumn + kLegendStep * k;
        char text[16];
        std::snprintf(text, sizeof text, "%d", m);
        const int w = surface_->textWidth(text);
        surface_->fillDisc(x, kLegendDiscRow, modernStarRadius(static_cast<float>(m), style), ink);
        surface_->drawPlainText(x - w / 2, kLegendLabelBottom, text);
    }
    const LabelBox box = modernLegendBox(faintest);
    if (labels_ && box.width > 0) labels_->reserve(box);
}

void SkyCanvas::drawModernCircle(double radius) {
    if (!std::isfinite(radius)) return;
    std::vector<SurfacePoint> ring;
    ring.reserve(kCirclePoints + 1);
    for (int k = 0; k <= kCirclePoints; ++k) {
        const double a = 2.0 * std::acos(-1.0) * k / kCirclePoints;
        ring.push_back(
            {view_.cx + 0.5 + radius * std::sin(a), view_.cy + 0.5 + radius * std::cos(a)});
    }
    surface_->drawPolylines({ring});
}

void SkyCanvas::drawHorizonCurve(SkyPoint zenith) {
    const HorizonOutline outline = horizonOutline(view_, zenith);
    if (outline.points.size() < 2) return;
    setElementColour(Element::Horizon);
    std::vector<SurfacePoint> line = outline.points;
    if (outline.closed) line.push_back(line.front());
    surface_->drawPolylines({line});
}

void SkyCanvas::drawGround(SkyPoint zenith) {
    const HorizonOutline outline = horizonOutline(view_, zenith);
    const std::vector<std::vector<SurfacePoint>> rings = groundRings(view_, zenith, outline);
    if (rings.empty()) return;
    setInk(modernColours(colourScheme_).ground);
    surface_->fillRegion(rings);
    setElementColour(Element::Horizon);
    std::vector<SurfacePoint> line = outline.points;
    if (outline.closed) line.push_back(line.front());
    surface_->drawPolylines({line});
}

void SkyCanvas::drawCompassOnGround(SkyPoint zenith) {
    const ModernColours& look = modernColours(colourScheme_);
    setInk(look.compass);
    const double scale = std::fabs(view_.scale());
    if (!(scale > 0.0)) return;
    // The pixel `gap` pixels plus half the text's height under the horizon at
    // `azimuth`, the text's centre; none when it lies beyond the view. With
    // `toEdge` a place beyond the view is brought nearer along its direction
    // from the centre, where it projects (the caller moves it to the edge).
    auto centreOf = [&](int azimuth, int gap, int h,
                        bool toEdge) -> std::optional<CanvasCoordinates> {
        const double below = (gap + h / 2.0) / scale;
        const SkyPoint at = offsetPosition(zenith, kHorizonDistance + static_cast<float>(below),
                                           static_cast<float>(azimuth));
        SkyOffset offset = separationAndAngle(view_.centre, at);
        if (offset.distance >= kEdgeReach * view_.halfViewAngle) {
            if (!toEdge) return std::nullopt;
            offset.distance = kEdgeReach * view_.halfViewAngle;
        }
        const CanvasCoordinates c = view_.offsetToCoordinates(offset);
        if (!std::isfinite(c.x) || !std::isfinite(c.y)) return std::nullopt;
        return c;
    };
    auto write = [&](const char* text, int azimuth, int gap) {
        const int w = surface_->textWidth(text);
        const int h = surface_->textHeight();
        const auto c = centreOf(azimuth, gap, h, false);
        const auto box = labels_ && c
                             ? labels_->place(static_cast<int>(c->x), static_cast<int>(c->y), 0, w,
                                              h, {LabelSide::Centre})
                             : std::optional<LabelBox>{};
        if (box) surface_->drawPlainText(box->x, box->y + box->height, text);
    };
    surface_->setFont(kCompassFamily, kCompassPoints);
    // The point the view faces first, at the map's edge when its place is at
    // or beyond it, so that it is always there.
    const std::optional<std::size_t> facing = facingCompassPoint(zenith);
    if (facing && labels_) {
        const char* text = kCompassNames[*facing];
        const int w = surface_->textWidth(text);
        const int h = surface_->textHeight();
        const auto c = centreOf(static_cast<int>(*facing) * kCompassStep, kCompassGap, h, true);
        const auto box =
            c ? labels_->placeWithin(static_cast<int>(c->x), static_cast<int>(c->y), w, h)
              : std::optional<LabelBox>{};
        if (box) surface_->drawPlainText(box->x, box->y + box->height, text);
    }
    for (std::size_t k = 0; k < kCompassNames.size(); ++k) {
        if (k != facing) write(kCompassNames[k], static_cast<int>(k) * kCompassStep, kCompassGap);
    }
    surface_->setFont(kCompassFamily, kAzimuthPoints);
    setInk(look.azimuth);
    for (int a = 0; a < 360; a += kAzimuthStep) {
        char text[16];
        std::snprintf(text, sizeof text, "%d", a);
        write(text, a, kAzimuthGap);
    }
}

std::optional<std::size_t> SkyCanvas::facingCompassPoint(SkyPoint zenith) const {
    const SkyOffset facing = separationAndAngle(zenith, view_.centre);
    // Looking straight up the view faces no direction.
    if (!(facing.distance > kFacingLeast)) return std::nullopt;
    const long k = std::lround(facing.angle / kCompassStep);
    return static_cast<std::size_t>(k % static_cast<long>(kCompassNames.size()));
}

float SkyCanvas::modernBodyRadius(int body, double diameter) const {
    const BodyAppearance* look = bodyAppearance(body);
    if (look == nullptr) return 0.0f;
    const int n = view_.discPixels(diameter);
    if (look->realDiscMinimum > 0 && n >= look->realDiscMinimum)
        return static_cast<float>(n) / 2.0f;
    return modernStarRadius(static_cast<float>(look->symbolValue), kModernBodyStyle);
}

bool SkyCanvas::drawBodyLabel(SkyPoint place, int body, double diameter) {
    const BodyAppearance* look = bodyAppearance(body);
    const PixelPoint pixel = skyToPixel(place);
    if (look == nullptr || !pixel.inside) return false;
    return drawPlacedLabel(
        look->label, pixel.x, pixel.y, static_cast<int>(modernBodyRadius(body, diameter)),
        LabelFont::Medium,
        readableLabelColour(bodyColour(colourScheme_, look->colour), colourScheme_),
        {LabelSide::Right, LabelSide::Above, LabelSide::Left, LabelSide::Below});
}

bool SkyCanvas::drawPlacedLabel(std::string_view text, int x, int y, int radius, LabelFont font,
                                Colour colour, const std::vector<LabelSide>& sides) {
    if (!labels_ || text.empty()) return false;
    selectLabelFont(font);
    const std::string owned(text);
    const auto box = labels_->place(x, y, radius + kLabelGap, surface_->textWidth(owned),
                                    surface_->textHeight(), sides);
    if (!box) return false;
    setInk(colour);
    surface_->drawPlainText(box->x, box->y + box->height, owned);
    return true;
}

}  // namespace astrivo
