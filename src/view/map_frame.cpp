/*
 * Maps catalogue directions onto the sky map. A MapFrame built from an ApparentFrame applies
 * aberration by the sum of the Earth and site velocities, then rotates by the GCRS-to-date matrix.
 * A frame whose ofDate_ is false passes directions through unchanged. mapFrameOf builds the
 * applying frame only for precise positions in GeoView.
 */
#include "view/map_frame.h"

#include <algorithm>
#include <cmath>

#include "view/sky_geometry.h"

namespace astrivo {

MapFrame::MapFrame(const ApparentFrame& frame)
    : ofDate_(true), toDate_(frame.gcrsToDate), beta_(frame.earthVelocity) {
    for (int i = 0; i < 3; ++i) beta_[i] += frame.siteVelocity[i];
    const double trace = toDate_[0][0] + toDate_[1][1] + toDate_[2][2];
    // A rotation matrix's trace is 1 + 2cos θ, so the identity (trace 3) gives an angle of 0. The
    // clamp keeps rounding just outside [-1, 1] from making acos return NaN.
    const double angle = std::acos(std::clamp((trace - 1.0) / 2.0, -1.0, 1.0)) * kR2d;
    largestShift_ = angle + kAberrationBound;
}

Vec3 MapFrame::toMap(const Vec3& catalogue) const {
    if (!ofDate_) return catalogue;
    const Vector3 v = rotate(toDate_, aberrate({catalogue.x, catalogue.y, catalogue.z}, beta_));
    return {v[0], v[1], v[2]};
}

SkyPoint MapFrame::toMap(SkyPoint catalogue) const {
    if (!ofDate_) return catalogue;
    const Vec3 v = toMap(skyToVector(catalogue.ra, catalogue.dec));
    SkyPoint out{0.0f, 0.0f, catalogue.mag};
    double ra, dec;
    vectorToSky(v.x, v.y, v.z, ra, dec);
    out.ra = static_cast<float>(ra);
    out.dec = static_cast<float>(dec);
    return out;
}

Vec3 MapFrame::toCatalogueRoughly(const Vec3& map) const {
    if (!ofDate_) return map;
    // Only the rotation is undone; the aberration that toMap added stays in the result.
    const Vector3 v = rotateBack(toDate_, {map.x, map.y, map.z});
    return {v[0], v[1], v[2]};
}

ApparentFrame apparentFrameOf(const SkyState& state) {
    return apparentFrameAt(state.julianDate, GeodeticSite{state.latitude, state.longitude, 0.0});
}

MapFrame mapFrameOf(const SkyState& state) {
    if (state.precisePositions != 1 || state.viewMode != ViewMode::Geo) return MapFrame{};
    return MapFrame(apparentFrameOf(state));
}

}  // namespace astrivo
