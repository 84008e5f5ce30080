// Zooming about the pointer and panning with the keys: where the view
// centre goes so that the map moves as the user asked.

#include "pointer/view_navigation.h"

#include <cmath>
#include <limits>

#include "sky/horizon_frame.h"
#include "sky/sky_geometry.h"

namespace astrivo {
namespace {

// Newton steps of the placement, the probe that measures how the landing
// point moves with the centre, and how close it must come.
constexpr int kPlacementSteps = 16;
constexpr double kProbePixels = 4.0;
constexpr double kSettledPixels = 0.02;
constexpr double kWithinPixel = 1.0;

// The state centred on c, and where p lands on its canvas.
struct Landing {
    SkyState state;
    CanvasCoordinates at;
};

Landing landingFor(const SkyState& state, const HorizonConversion& horizon, SkyPoint c, SkyPoint p,
                   int width, int height) {
    Landing landing{state, {}};
    centreStateOn(landing.state, horizon, c);
    const ViewGeometry view = stateView(landing.state, width, height);
    landing.at = view.offsetToCoordinates(separationAndAngle(view.centre, p));
    return landing;
}

}  // namespace

float steppedViewAngle(float viewAngle, int notches) {
    float angle = viewAngle;
    for (int step = 0; step < notches; ++step) {
        angle = std::fmin(angle, std::fmax(angle / kZoomStepFactor, kSmallestViewAngle));
    }
    for (int step = 0; step > notches; --step) {
        angle = std::fmax(angle, std::fmin(angle * kZoomStepFactor, kWidestViewAngle));
    }
    return angle;
}

float viewAngleWithinLimits(float viewAngle) {
    return std::fmin(std::fmax(viewAngle, kSmallestViewAngle), kWidestViewAngle);
}

void centreStateOn(SkyState& state, const HorizonConversion& horizon, SkyPoint p) {
    if (state.viewMode == ViewMode::Geo) {
        const HorizonPlace place = horizonPlace(horizon, p);
        state.centreAlt = place.altitude;
        state.centreAz = place.azimuth;
    } else {
        state.centreDec = p.dec;
        state.setCentreRa(p.ra);
    }
}

ViewGeometry stateView(const SkyState& state, int width, int height) {
    SkyState framed = state;
    if (framed.viewMode == ViewMode::Geo) updateHorizonFrame(framed);
    ViewGeometry view;
    view.setView(framed.centreRaDegrees(), framed.centreDec, framed.rotation, framed.viewAngle);
    view.setSize(width, height);
    return view;
}

// Newton's method on the centre: each step measures how p's landing point
// moves when the centre moves a few pixels right and down, and moves the
// centre so that the landing point meets (x, y). The step is bounded by half
// the canvas, which keeps it on course where the map stretches far out.
bool placeSkyPointAt(SkyState& state, const HorizonConversion& horizon, SkyPoint p, int x, int y,
                     int width, int height) {
    SkyPoint centre = stateView(state, width, height).centre;
    SkyState best = state;
    double bestMiss = std::numeric_limits<double>::infinity();
    for (int step = 0; step < kPlacementSteps; ++step) {
        const Landing here = landingFor(state, horizon, centre, p, width, height);
        const double ex = here.at.x - x;
        const double ey = here.at.y - y;
        const double miss = std::hypot(ex, ey);
        if (miss < bestMiss) {
            bestMiss = miss;
            best = here.state;
        }
        if (!(miss >= kSettledPixels)) break;

        const ViewGeometry view = stateView(here.state, width, height);
        const double cx = view.cx;
        const double cy = view.cy;
        const CanvasCoordinates right =
            landingFor(state, horizon, view.coordinatesToSky({cx + kProbePixels, cy}), p, width,
                       height)
                .at;
        const CanvasCoordinates down =
            landingFor(state, horizon, view.coordinatesToSky({cx, cy + kProbePixels}), p, width,
                       height)
                .at;
        const double a = (right.x - here.at.x) / kProbePixels;
        const double b = (down.x - here.at.x) / kProbePixels;
        const double c = (right.y - here.at.y) / kProbePixels;
        const double d = (down.y - here.at.y) / kProbePixels;
        const double det = a * d - b * c;
        if (!std::isfinite(det) || det == 0.0) break;
        double du = (b * ey - d * ex) / det;
        double dv = (c * ex - a * ey) / det;
        const double length = std::hypot(du, dv);
        const double limit = cy;
        if (length > limit) {
            du *= limit / length;
            dv *= limit / length;
        }
        centre = view.coordinatesToSky({cx + du, cy + dv});
    }
    if (!(bestMiss < kWithinPixel)) return false;
    state = best;
    return true;
}

void panView(SkyState& state, const HorizonConversion& horizon, PanDirection direction, int width,
             int height) {
    const ViewGeometry view = stateView(state, width, height);
    // The view angle spans the canvas height, 2 cy pixels: an eighth of it
    // is cy / 4 pixels from the centre.
    const double step = view.cy / 4.0;
    CanvasCoordinates to{static_cast<double>(view.cx), static_cast<double>(view.cy)};
    switch (direction) {
        case PanDirection::Left:
            to.x -= step;
            break;
        case PanDirection::Right:
            to.x += step;
            break;
        case PanDirection::Up:
            to.y -= step;
            break;
        case PanDirection::Down:
            to.y += step;
            break;
    }
    centreStateOn(state, horizon, view.coordinatesToSky(to));
}

}  // namespace astrivo
