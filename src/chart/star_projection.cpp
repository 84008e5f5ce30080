// Projection of many stars on one view: unit vectors computed once per load,
// the view's frame once per plot, and a one-product test that drops the stars
// that cannot reach the canvas.

#include "chart/star_projection.h"

#include <algorithm>
#include <cmath>

#include "sky/sky_geometry.h"

namespace astrivo {

namespace {

// Below this length a direction vector is taken as zero (as in separationAndAngle).
constexpr double kDegenerateLength = 1.0e-15;
// Degrees added to the canvas's half diagonal before a star is dropped, and
// the slack on the cosine: far beyond any rounding of the distance.
constexpr double kReachMarginDegrees = 1.0;
constexpr double kCosineSlack = 1.0e-9;
// Near the centre's meridian the arc-cosine of separationAndAngle loses
// digits of the position angle (up to 1e-6 pixel on a wide map); there the
// star goes through separationAndAngle itself, so both paths round alike.
constexpr double kMeridianBand = 0.01;
// Pixels added to the disc that holds the image of a cap, and degrees kept
// from the centre and its antipode, where the position angles of a cap's
// points spread without bound: far beyond any rounding.
constexpr double kDiscMarginPixels = 2.0;
constexpr double kSpreadGuardDegrees = 0.1;

Vec3 scaled(const Vec3& v, double k) {
    return {v.x * k, v.y * k, v.z * k};
}

}  // namespace

bool StarVectors::isCurrentFor(const StarStore& store) const {
    const int32_t count = store.starCount() > 0 ? store.starCount() : 0;
    return store_ == &store && version_ == store.starsVersion() && count_ == count;
}

bool StarVectors::refresh(const StarStore& store) {
    const int32_t count = store.starCount() > 0 ? store.starCount() : 0;
    if (isCurrentFor(store)) return true;
    store_ = &store;
    version_ = store.starsVersion();
    ++generation_;
    count_ = 0;
    const auto slots = static_cast<std::size_t>(count) + 1;
    if (vectors_.size() != slots && !vectors_.allocate(slots)) return false;
    for (int32_t i = 1; i <= count; ++i) {
        const SkyPoint p = store.starRecord(i);
        vectors_[static_cast<std::size_t>(i)] = skyToVector(p.ra, p.dec);
    }
    count_ = count;
    return true;
}

StarProjector::StarProjector(const ViewGeometry& view) : view_(view) {
    const SkyPoint c = view.centre;
    centre_ = skyToVector(c.ra, c.dec);
    centreLength_ = vectorLength(centre_);
    Vec3 north = cross(centre_, cross(Vec3{0.0, 0.0, 1.0}, centre_));
    if (vectorLength(north) < kDegenerateLength) {  // the centre lies on a pole
        north = skyToVector(c.dec > 0.0f ? c.ra + 180.0 : c.ra, 0.0);
    }
    north_ = scaled(north, 1.0 / vectorLength(north));
    unitCentre_ = scaled(centre_, 1.0 / centreLength_);
    const Vec3 east = cross(north_, unitCentre_);
    east_ = scaled(east, 1.0 / vectorLength(east));

    const double rotation = view.rotation * kD2r;
    sinRotation_ = std::sin(rotation);
    cosRotation_ = std::cos(rotation);
    // West of the centre the position angle is 360 - a degrees, and 360
    // degrees by the map's factor is not quite a full turn: keep that turn.
    const double westRotation = (view.rotation + 360.0) * kD2r;
    sinWestRotation_ = std::sin(westRotation);
    cosWestRotation_ = std::cos(westRotation);
    scale_ = view.scale();

    const double reach =
        std::hypot(view.width, view.height) / std::fabs(scale_) + kReachMarginDegrees;
    if (reach < 180.0) {
        rejectBelow_ = std::cos(reach * kD2r) - kCosineSlack;
        reachDegrees_ = reach;
    }
}

bool StarProjector::mayShowNear(const Vec3& point, double radiusDegrees) const {
    const double d = std::acos(clampCosine(dot(unitCentre_, point))) * kR2d;
    if (d <= radiusDegrees + kSpreadGuardDegrees ||
        d + radiusDegrees >= 180.0 - kSpreadGuardDegrees) {
        return true;
    }
    // A point of the cap lies within radiusDegrees of d from the centre, and
    // its position angle within asin(sin radius / sin d) of the cap centre's:
    // its image lies within the radial spread plus the arc at the farthest
    // distance from the image of the cap's centre.
    const double spread = std::asin(std::sin(radiusDegrees * kD2r) / std::sin(d * kD2r));
    const double extent =
        std::fabs(scale_) * (radiusDegrees + (d + radiusDegrees) * spread) + kDiscMarginPixels;

    const double n = dot(north_, point);
    const double e = dot(east_, point);
    const double rho = std::sqrt(n * n + e * e);
    if (!(rho > 0.0)) return true;
    const double sinT = sinRotation_ * (n / rho) + cosRotation_ * (e / rho);
    const double cosT = cosRotation_ * (n / rho) - sinRotation_ * (e / rho);
    const double r = scale_ * d;
    const double x = view_.cx - sinT * r;
    const double y = view_.cy - cosT * r;
    if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(extent)) return true;
    // A star is drawn where its coordinates, truncated, lie in [1, width) x
    // [1, height): the distance from (x, y) to that rectangle.
    const double dx = std::max({1.0 - x, x - view_.width, 0.0});
    const double dy = std::max({1.0 - y, y - view_.height, 0.0});
    return dx * dx + dy * dy <= extent * extent;
}

bool StarProjector::settledByRule(SkyPoint p) const {
    const SkyPoint a = view_.centre;
    if (std::fabs(a.ra - p.ra) < 0.0001 && std::fabs(a.dec - p.dec) < 0.0001) return true;
    const double delta = p.ra * kD2r - a.ra * kD2r;
    return delta == 0.0 || std::fabs(delta) >= 360.0 * kD2r;
}

std::optional<PixelPoint> StarProjector::preparedPixel(const Vec3& v, double cosine) const {
    const double distance =
        std::acos(clampCosine(cosine / (centreLength_ * std::sqrt(dot(v, v))))) * kR2d;
    const double n = dot(north_, v);
    const double e = dot(east_, v);
    const double rho = std::sqrt(n * n + e * e);
    // Opposite to the centre there is no direction: north, as separationAndAngle takes it.
    const double cosAngle = rho > 0.0 ? n / rho : 1.0;
    const double sinAngle = rho > 0.0 ? e / rho : 0.0;
    if (std::fabs(sinAngle) < kMeridianBand) return std::nullopt;
    // The screen angle is the rotation plus the position angle.
    const double sinR = e < 0.0 ? sinWestRotation_ : sinRotation_;
    const double cosR = e < 0.0 ? cosWestRotation_ : cosRotation_;
    const double sinT = sinR * cosAngle + cosR * sinAngle;
    const double cosT = cosR * cosAngle - sinR * sinAngle;
    const double r = scale_ * distance;
    return view_.pixelAt(view_.cx - sinT * r, view_.cy - cosT * r);
}

PixelPoint StarProjector::project(SkyPoint p, const Vec3& v) const {
    const double cosine = dot(centre_, v);
    if (!(cosine >= rejectBelow_)) return PixelPoint{-1, -1, false};
    if (settledByRule(p)) return view_.skyToPixel(p);
    if (const std::optional<PixelPoint> pixel = preparedPixel(v, cosine)) return *pixel;
    return view_.skyToPixel(p);
}

PixelPoint StarProjector::projectDirection(const Vec3& v) const {
    const double cosine = dot(centre_, v);
    if (!(cosine >= rejectBelow_)) return PixelPoint{-1, -1, false};
    if (const std::optional<PixelPoint> pixel = preparedPixel(v, cosine)) return *pixel;
    double ra, dec;
    vectorToSky(v.x, v.y, v.z, ra, dec);
    return view_.skyToPixel(SkyPoint{static_cast<float>(ra), static_cast<float>(dec), 0.0f});
}

}  // namespace astrivo
