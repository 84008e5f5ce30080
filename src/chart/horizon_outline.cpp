#include "chart/horizon_outline.h"

#include <cmath>

#include "sky/sky_geometry.h"

namespace astrivo {
namespace {

// Azimuth step of the first sampling, degrees; finer steps are added where a
// chord strays from the curve by more than kMaxSag pixels, down to kMinStep.
constexpr double kFirstStep = 5.0;
constexpr double kMaxSag = 0.25;
constexpr double kMinStep = 1.0 / 1024.0;
constexpr float kHorizonDistance = 90.0f;
// Points of the arc that closes an open ground ring far outside the canvas.
constexpr int kArcPoints = 64;

struct Sample {
    SurfacePoint at;
    bool near = false;  // within kFarDegrees of the centre
};

Sample sampleAt(const ViewGeometry& view, SkyPoint zenith, double azimuth) {
    const SkyPoint p =
        offsetPosition(zenith, kHorizonDistance, static_cast<float>(std::fmod(azimuth, 360.0)));
    const SkyOffset offset = separationAndAngle(view.centre, p);
    const CanvasCoordinates c = view.offsetToCoordinates(offset);
    return {{c.x, c.y}, offset.distance < HorizonOutline::kFarDegrees};
}

// Appends the samples after `a` up to and including `b`, halving the chord
// a-b while its middle strays from the curve; chords between far points
// are not drawn and need no refining.
void refine(const ViewGeometry& view, SkyPoint zenith, double azA, const Sample& a, double azB,
            const Sample& b, std::vector<Sample>& out) {
    if ((a.near || b.near) && azB - azA > kMinStep) {
        const double azM = (azA + azB) / 2.0;
        const Sample m = sampleAt(view, zenith, azM);
        const double sagX = m.at.x - (a.at.x + b.at.x) / 2.0;
        const double sagY = m.at.y - (a.at.y + b.at.y) / 2.0;
        if (sagX * sagX + sagY * sagY > kMaxSag * kMaxSag) {
            refine(view, zenith, azA, a, azM, m, out);
            refine(view, zenith, azM, m, azB, b, out);
            return;
        }
    }
    out.push_back(b);
}

}  // namespace

HorizonOutline horizonOutline(const ViewGeometry& view, SkyPoint zenith) {
    std::vector<Sample> samples{sampleAt(view, zenith, 0.0)};
    for (double az = 0.0; az < 360.0; az += kFirstStep) {
        const Sample start = samples.back();
        refine(view, zenith, az, start, az + kFirstStep, sampleAt(view, zenith, az + kFirstStep),
               samples);
    }
    samples.pop_back();  // azimuth 360 is azimuth 0 again
    HorizonOutline outline;
    std::size_t firstFar = samples.size();
    for (std::size_t i = 0; i < samples.size(); ++i) {
        if (!samples[i].near) {
            firstFar = i;
            break;
        }
    }
    if (firstFar == samples.size()) {
        for (const Sample& s : samples) outline.points.push_back(s.at);
        outline.closed = true;
        return outline;
    }
    // The longest run of near samples, going round from just after a far one.
    std::vector<SurfacePoint> run;
    for (std::size_t k = 1; k <= samples.size(); ++k) {
        const Sample& s = samples[(firstFar + k) % samples.size()];
        if (s.near) {
            run.push_back(s.at);
        } else {
            if (run.size() > outline.points.size()) outline.points = run;
            run.clear();
        }
    }
    if (run.size() > outline.points.size()) outline.points = run;
    return outline;
}

std::vector<std::vector<SurfacePoint>> groundRings(const ViewGeometry& view, SkyPoint zenith,
                                                   const HorizonOutline& horizon) {
    if (horizon.points.size() < 2) return {};
    const bool centreAbove = separationAndAngle(zenith, view.centre).distance < kHorizonDistance;
    if (horizon.closed) {
        if (!centreAbove) return {horizon.points};
        const double w = view.width + 2.0;
        const double h = view.height + 2.0;
        return {{{-2.0, -2.0}, {w, -2.0}, {w, h}, {-2.0, h}}, horizon.points};
    }
    // An open run: close it far outside the canvas, round by the side of the nadir.
    const SkyPoint nadir = offsetPosition(zenith, 2.0f * kHorizonDistance, 0.0f);
    const CanvasCoordinates n = view.offsetToCoordinates(separationAndAngle(view.centre, nadir));
    const double cx = view.cx;
    const double cy = view.cy;
    const auto angleOf = [&](double x, double y) { return std::atan2(y - cy, x - cx); };
    const SurfacePoint& first = horizon.points.front();
    const SurfacePoint& last = horizon.points.back();
    const double from = angleOf(last.x, last.y);
    double sweep = angleOf(first.x, first.y) - from;
    const double twoPi = 2.0 * std::acos(-1.0);
    if (sweep < 0.0) sweep += twoPi;  // counter-clockwise sweep in [0, 2 pi)
    double toNadir = angleOf(n.x, n.y) - from;
    if (toNadir < 0.0) toNadir += twoPi;
    if (toNadir > sweep) sweep -= twoPi;  // the other way round passes the nadir
    const double radius = HorizonOutline::kFarDegrees * view.scale() * 1.5;
    std::vector<SurfacePoint> ring = horizon.points;
    for (int k = 1; k < kArcPoints; ++k) {
        const double a = from + sweep * k / kArcPoints;
        ring.push_back({cx + radius * std::cos(a), cy + radius * std::sin(a)});
    }
    return {ring};
}

}  // namespace astrivo
