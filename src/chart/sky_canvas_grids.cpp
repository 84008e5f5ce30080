// Straight sky segments, the equatorial grid, and the horizon layers drawn
// around the zenith: horizon, altitude-azimuth grid and compass.
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "chart/canvas_colours.h"
#include "chart/sky_canvas.h"
#include "sky/sky_geometry.h"

namespace astrivo {
namespace {

// Equatorial grid: meridians every 15 degrees, parallels every 10 degrees up
// to +-70, chords of 5 degrees.
constexpr int kMeridianStep = 15;
constexpr int kParallelStep = 10;
constexpr int kLastParallel = 70;
constexpr float kGridChord = 5.0f;

// Horizon: a chord and a tick every 10 degrees of azimuth; the zenith cross
// has arms of 1 degree.
constexpr int kHorizonStep = 10;
constexpr float kHorizonDistance = 90.0f;
constexpr float kTickDistance = 89.0f;
constexpr float kZenithCrossArm = 1.0f;

// Altitude-azimuth grid: circles every 10 degrees of zenith distance from 10
// to 80, verticals every 10 degrees of azimuth, chords of 2 degrees.
constexpr int kAltAzStep = 10;
constexpr int kLastAltAzCircle = 80;
constexpr int kAltAzChords = 5;
constexpr float kAltAzChord = 2.0f;
// Degrees beyond the full view angle past which an end of the grid is not
// worked out (no chord is drawn to it): far more than the rounding of the
// end to single-precision angles moves it.
constexpr double kFarEndMargin = 0.01;

// Compass: the points of the compass written just above the horizon, large;
// the azimuths written under the horizon, small.
struct CompassPoint {
    const char* text;
    float azimuth;
    int shift;  // pixels moved left
};
constexpr std::array<CompassPoint, 8> kCompassPoints{{
    {"N", 0.0f, 8},
    {"NE", 45.0f, 16},
    {"E", 90.0f, 8},
    {"SE", 135.0f, 16},
    {"S", 180.0f, 8},
    {"SW", 225.0f, 16},
    {"W", 270.0f, 8},
    {"NW", 315.0f, 16},
}};
constexpr const char* kCompassFamily = "Arial";
constexpr int kCompassFontPoints = 15;
constexpr int kAzimuthFontPoints = 8;
constexpr int kAzimuthDx = -5;
constexpr int kAzimuthDy = 16;

}  // namespace

void SkyCanvas::drawLineBetween(const LineEnd& a, const LineEnd& b) {
    if (!a.nearCentre || !b.nearCentre) return;
    if (chartStyle_ == ChartStyle::Modern) {
        // From the centre of one end pixel to the centre of the other.
        const SurfacePoint from{a.pixel.x + 0.5, a.pixel.y + 0.5};
        const SurfacePoint to{b.pixel.x + 0.5, b.pixel.y + 0.5};
        if (!batchingLines_) {
            surface_->drawPolylines({{from, to}});
        } else if (!lineBatch_.empty() && lineBatch_.back().back().x == from.x &&
                   lineBatch_.back().back().y == from.y) {
            lineBatch_.back().push_back(to);
        } else {
            lineBatch_.push_back({from, to});
        }
        return;
    }
    surface_->drawLine(a.pixel.x, a.pixel.y, b.pixel.x, b.pixel.y);
}

void SkyCanvas::drawSkyLine(SkyPoint a, SkyPoint b) {
    const LineEnd first = skyLineEnd(a);
    drawLineBetween(first, skyLineEnd(b));
}

LineEnd SkyCanvas::skyLineEnd(SkyPoint p) {
    // The same bits give the same end: compared as bits, so that -0 and 0
    // or a NaN never stand for one another.
    const auto same = [](float u, float v) {
        return std::bit_cast<uint32_t>(u) == std::bit_cast<uint32_t>(v);
    };
    for (const RecentEnd& recent : recentEnds_) {
        if (recent.held && same(recent.point.ra, p.ra) && same(recent.point.dec, p.dec)) {
            return recent.end;
        }
    }
    RecentEnd& slot = recentEnds_[nextRecentEnd_];
    nextRecentEnd_ = (nextRecentEnd_ + 1) % recentEnds_.size();
    slot = RecentEnd{p, view_.lineEnd(p), true};
    return slot.end;
}

void SkyCanvas::beginLineBatch() {
    lineBatch_.clear();
    batchingLines_ = chartStyle_ == ChartStyle::Modern;
}

void SkyCanvas::endLineBatch() {
    if (!lineBatch_.empty()) surface_->drawPolylines(lineBatch_);
    lineBatch_.clear();
    batchingLines_ = false;
}

void SkyCanvas::drawEquatorialGrid() {
    auto segment = [this](float ra1, float dec1, float ra2, float dec2) {
        drawSkyLine(SkyPoint{ra1, dec1, 0.0f}, SkyPoint{ra2, dec2, 0.0f});
    };
    // Three chords of the parallel at dec from ra to ra + 15.
    auto parallel = [&](float ra, float dec) {
        segment(ra, dec, ra + kGridChord, dec);
        segment(ra + kGridChord, dec, ra + 2 * kGridChord, dec);
        segment(ra + 2 * kGridChord, dec, ra + 3 * kGridChord, dec);
    };
    for (int alpha = 0; alpha < 360; alpha += kMeridianStep) {
        const float ra = static_cast<float>(alpha);
        for (int sign : {1, -1}) {
            for (int d = 0; d <= kLastParallel; d += kParallelStep) {
                const float dec = static_cast<float>(sign * d);
                const float chord = static_cast<float>(sign) * kGridChord;
                segment(ra, dec, ra, dec + chord);
                segment(ra, dec + chord, ra, dec + 2 * chord);
                parallel(ra, dec);
            }
        }
        parallel(ra, 0.0f);
    }
}

SkyPoint SkyCanvas::horizonPoint(SkyPoint zenith, float z, float az) const {
    return offsetPosition(zenith, z, az);
}

void SkyCanvas::drawHorizonLine(SkyPoint zenith, float z1, float az1, float z2, float az2) {
    drawSkyLine(horizonPoint(zenith, z1, az1), horizonPoint(zenith, z2, az2));
}

void SkyCanvas::drawHorizon(SkyPoint zenith) {
    if (chartStyle_ == ChartStyle::Modern) {
        drawHorizonCurve(zenith);
        return;
    }
    setElementColour(Element::Horizon);
    for (int a = 0; a < 360; a += kHorizonStep) {
        const float az = static_cast<float>(a);
        drawHorizonLine(zenith, kHorizonDistance, az, kHorizonDistance, az + kHorizonStep);
        drawHorizonLine(zenith, kHorizonDistance, az, kTickDistance, az);
    }
    drawHorizonLine(zenith, kZenithCrossArm, 0.0f, kZenithCrossArm, 180.0f);
    drawHorizonLine(zenith, kZenithCrossArm, 90.0f, kZenithCrossArm, 270.0f);
}

void SkyCanvas::drawAltAzGrid(SkyPoint zenith) {
    // Every chord ends at whole degrees of zenith distance and azimuth, and
    // most ends are shared by two chords: each end is prepared once, then the
    // chords are drawn in circle and vertical order.
    constexpr int kChord = static_cast<int>(kAltAzChord);
    constexpr int kCircles = kLastAltAzCircle / kAltAzStep;
    constexpr int kCircleEnds = 360 / kChord + 1;  // azimuths 0 to 360
    constexpr int kVerticals = 360 / kAltAzStep;
    constexpr int kVerticalEnds = kLastAltAzCircle / kChord + 1;  // zenith distances 10 to 90
    // The parts of horizonPoint and of the centre's separation that every
    // end shares, prepared once: the same values, far fewer sines.
    const Vec3 zenithVector = skyToVector(zenith.ra, zenith.dec);
    const SeparationOrigin centre = separationOrigin(view_.centre);
    std::array<Vec3, kVerticalEnds> northPoints;
    for (int j = 0; j < kVerticalEnds; ++j) {
        northPoints[j] = offsetNorthPoint(zenith, static_cast<float>(kAltAzStep + j * kChord));
    }
    std::array<OffsetTurn, kCircleEnds> turns;
    for (int i = 0; i < kCircleEnds; ++i) turns[i] = offsetTurn(static_cast<float>(i * kChord));
    // An end farther from the centre than the full view angle is no end of
    // a drawn chord: below this cosine it is left as one, not worked out.
    const double farAngle = 2.0 * view_.halfViewAngle + kFarEndMargin;
    const double farCosine = farAngle < 180.0 ? std::cos(farAngle * kD2r) : -2.0;
    const Vec3 towardCentre = centre.vector;
    auto end = [&](int z, int az) {
        const Vec3 q =
            offsetVector(zenithVector, northPoints[(z - kAltAzStep) / kChord], turns[az / kChord]);
        if (dot(q, towardCentre) < farCosine) return LineEnd{};
        return view_.lineEndAt(separationFrom(centre, offsetPoint(q)));
    };
    std::vector<LineEnd> circles(kCircles * kCircleEnds);
    for (int c = 0; c < kCircles; ++c) {
        for (int i = 0; i < kCircleEnds; ++i)
            circles[c * kCircleEnds + i] = end((c + 1) * kAltAzStep, i * kChord);
    }
    std::vector<LineEnd> verticals(kVerticals * kVerticalEnds);
    for (int v = 0; v < kVerticals; ++v) {
        for (int j = 0; j < kVerticalEnds; ++j)
            verticals[v * kVerticalEnds + j] = end(kAltAzStep + j * kChord, v * kAltAzStep);
    }

    setElementColour(Element::AltAzGrid);
    for (int c = 0; c < kCircles; ++c) {
        const LineEnd* circle = &circles[c * kCircleEnds];
        for (int v = 0; v < kVerticals; ++v) {
            const int first = v * kAltAzStep / kChord;  // the circle's end at azimuth v × 10
            for (int k = 0; k < kAltAzChords; ++k)
                drawLineBetween(circle[first + k], circle[first + k + 1]);
            const LineEnd* vertical = &verticals[v * kVerticalEnds + c * kAltAzStep / kChord];
            for (int k = 0; k < kAltAzChords; ++k) drawLineBetween(vertical[k], vertical[k + 1]);
        }
    }
}

void SkyCanvas::drawCompass(SkyPoint zenith) {
    if (chartStyle_ == ChartStyle::Modern) {
        drawCompassOnGround(zenith);
        return;
    }
    surface_->setFont(kCompassFamily, kCompassFontPoints);
    for (const CompassPoint& point : kCompassPoints) {
        const PixelPoint p = skyToPixel(horizonPoint(zenith, kTickDistance, point.azimuth));
        if (p.inside) surface_->drawText(p.x - point.shift, p.y, point.text);
    }
    surface_->setFont(kCompassFamily, kAzimuthFontPoints);
    for (int a = 0; a < 360; a += kHorizonStep) {
        const PixelPoint p =
            skyToPixel(horizonPoint(zenith, kHorizonDistance, static_cast<float>(a)));
        if (!p.inside) continue;
        char text[16];
        std::snprintf(text, sizeof text, "%3d", a);
        surface_->drawText(p.x + kAzimuthDx, p.y + kAzimuthDy, text);
    }
}

}  // namespace astrivo
