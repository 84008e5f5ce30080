/*
 * Carries catalogue places onto the frame the map is drawn in. apparentFrameOf builds the apparent
 * frame of the state's instant and site and keeps one per thread. mapFrameOf wraps that frame in a
 * MapFrame only for precise positions in GeoView. Otherwise it returns the catalogue frame, whose
 * conversions give back their input. A MapFrame fixes the rotation to date and the observer's
 * velocity when it is constructed.
 */
#include "sky/map_frame.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "astrometry/apparent_frame.h"
#include "sky/sky_geometry.h"

namespace astrivo {

MapFrame::MapFrame(const ApparentFrame& frame)
    : ofDate_(true), toDate_(frame.gcrsToDate), beta_(frame.earthVelocity) {
    // The observer's velocity is the Earth's plus the site's; betaOfDate_ is that vector rotated
    // to date, so toMapDirection can add it after rotating.
    for (int i = 0; i < 3; ++i) beta_[i] += frame.siteVelocity[i];
    const double trace = toDate_[0][0] + toDate_[1][1] + toDate_[2][2];
    // A rotation's angle follows from its matrix trace, cos(angle) = (trace - 1) / 2; an identity
    // matrix has trace 3 and angle 0. The clamp stops rounding past 1 from giving NaN.
    const double angle = std::acos(std::clamp((trace - 1.0) / 2.0, -1.0, 1.0)) * kR2d;
    largestShift_ = angle + kAberrationBound;
    betaOfDate_ = rotate(toDate_, beta_);
}

Vec3 MapFrame::toMapDirection(const Vec3& c) const {
    if (!ofDate_) return c;
    // Aberration to first order, v (1 - v.beta) + beta, after the rotation.
    const double keep = 1.0 - (c.x * beta_[0] + c.y * beta_[1] + c.z * beta_[2]);
    const Vector3 r = rotate(toDate_, {c.x, c.y, c.z});
    return {r[0] * keep + betaOfDate_[0], r[1] * keep + betaOfDate_[1],
            r[2] * keep + betaOfDate_[2]};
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
    const Vector3 v = rotateBack(toDate_, {map.x, map.y, map.z});
    return {v[0], v[1], v[2]};
}

ApparentFrame apparentFrameOf(const SkyState& state) {
    // A plot asks several times for the frame of one instant and site: the
    // last one is kept.
    struct Kept {
        double julianDate = 0.0;
        float latitude = 0.0f;
        float longitude = 0.0f;
        std::optional<ApparentFrame> frame;
    };
    // Any change of instant or site, compared exactly, rebuilds the kept frame; each thread keeps
    // its own.
    thread_local Kept kept;
    if (!kept.frame || kept.julianDate != state.julianDate || kept.latitude != state.latitude ||
        kept.longitude != state.longitude) {
        kept.julianDate = state.julianDate;
        kept.latitude = state.latitude;
        kept.longitude = state.longitude;
        kept.frame =
            apparentFrameAt(state.julianDate, GeodeticSite{state.latitude, state.longitude, 0.0});
    }
    return *kept.frame;
}

MapFrame mapFrameOf(const SkyState& state) {
    if (!state.precisePositions || state.viewMode != ViewMode::Geo) return MapFrame{};
    return MapFrame(apparentFrameOf(state));
}

}  // namespace astrivo
