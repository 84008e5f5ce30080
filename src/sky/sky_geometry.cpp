// Spherical geometry of the sky map: angles to vectors and back, angular
// distance and position angle, offsets along a position angle, and the
// horizon place of an equatorial position.
//
// Two choices keep every result a number:
// - every arc-cosine argument is held to [-1, 1], so rounding just past 1
//   (two points a little more than 0.0001 degree apart) gives 0, not NaN;
// - seen from a point exactly on a celestial pole, "north" is the direction
//   toward right ascension (point's ra + 180) at the north pole and toward the
//   point's ra at the south pole: the limit of north at points approaching the
//   pole along the point's own meridian. offsetPosition crosses the pole the
//   same way, so the two stay inverse there too.

#include "sky/sky_geometry.h"

#include <cmath>

#include "astrometry/novas.h"

namespace astrivo {

namespace {

// Below this length a direction vector is taken as zero.
constexpr double kDegenerateLength = 1.0e-15;

// Unit vector for longitude a and polar distance c from a latitude (radians).
Vec3 polarVector(double a, double polarDistance, bool southern) {
    const double s = std::sin(polarDistance);
    const double z = std::cos(polarDistance);
    return {std::cos(a) * s, std::sin(a) * s, southern ? -z : z};
}

}  // namespace

double acosDegrees(double c) {
    return std::acos(clampCosine(c)) * kR2d;
}

Vec3 skyToVector(double lambda, double phi) {
    return polarVector(lambda * kD2r, (90.0 - std::fabs(phi)) * kD2r, phi < 0.0);
}

Vec3 horizonToVector(double altitude, double azimuth) {
    return polarVector((360.0 - azimuth) * kD2r, (90.0 - std::fabs(altitude)) * kD2r,
                       altitude < 0.0);
}

void vectorToSky(double x, double y, double z, double& lambda, double& phi) {
    const double r = std::sqrt(x * x + y * y + z * z);
    if (!(r > 0.0) || !std::isfinite(r)) {  // zero or undefined vector: the origin of the frame
        lambda = 0.0;
        phi = 0.0;
        return;
    }
    const double theta = std::acos(clampCosine(z / r));
    double u = (x / r) / std::sin(theta);
    if (u > 1.0) u = 1.0;
    if (!(u >= -1.0)) u = -1.0;  // below -1, or NaN on the axis
    lambda = std::acos(u) * kR2d;
    if (y / r < 0.0) lambda = 360.0 - lambda;
    if (lambda >= 360.0) lambda -= 360.0;
    phi = 90.0 - theta * kR2d;
}

SkyOffset separationAndAngle(SkyPoint a, SkyPoint b) {
    return separationFrom(separationOrigin(a), b);
}

SeparationOrigin separationOrigin(SkyPoint a) {
    SeparationOrigin origin;
    origin.ra = a.ra;
    origin.dec = a.dec;
    origin.vector = skyToVector(a.ra, a.dec);
    const Vec3& va = origin.vector;
    origin.north = cross(va, cross(Vec3{0.0, 0.0, 1.0}, va));
    if (vectorLength(origin.north) < kDegenerateLength) {  // a lies on a pole
        const double toward = a.dec > 0.0 ? a.ra + 180.0 : a.ra;
        origin.north = skyToVector(toward, 0.0);
    }
    origin.vectorLength = vectorLength(origin.vector);
    origin.northLength = vectorLength(origin.north);
    return origin;
}

SkyOffset separationFrom(const SeparationOrigin& a, SkyPoint b) {
    if (std::fabs(a.ra - b.ra) < 0.0001 && std::fabs(a.dec - b.dec) < 0.0001) return {0.0, 0.0};

    double delta = b.ra * kD2r - a.ra * kD2r;
    if (std::fabs(delta) >= 360.0 * kD2r) {
        delta = 0.0;
    } else if (delta > 180.0 * kD2r) {
        delta -= 360.0 * kD2r;
    } else if (delta <= -180.0 * kD2r) {
        delta += 360.0 * kD2r;
    }

    const Vec3& va = a.vector;
    const Vec3 vb = skyToVector(b.ra, b.dec);
    SkyOffset result;
    result.distance = acosDegrees(dot(va, vb) / (a.vectorLength * vectorLength(vb)));

    if (delta == 0.0) {
        result.angle = a.dec < b.dec ? 0.0 : 180.0;
        return result;
    }
    const Vec3 towardB = cross(va, cross(vb, va));
    const double lengths = a.northLength * vectorLength(towardB);
    // b on a or opposite to it: no direction, take north.
    result.angle = lengths < kDegenerateLength ? 0.0 : acosDegrees(dot(a.north, towardB) / lengths);
    if (delta < 0.0) result.angle = 360.0 - result.angle;
    if (result.angle >= 360.0) result.angle -= 360.0;
    return result;
}

SkyPoint offsetPosition(SkyPoint from, float distance, float angle) {
    return offsetPosition(skyToVector(from.ra, from.dec), offsetNorthPoint(from, distance),
                          offsetTurn(angle));
}

Vec3 offsetNorthPoint(SkyPoint from, float distance) {
    // The point `distance` due north of `from`, over the pole if need be.
    double lambda = from.ra;
    double phi = static_cast<double>(from.dec) + distance;
    if (phi > 90.0) {
        phi = 90.0 - (phi - 90.0);
        lambda = from.ra >= 180.0f ? from.ra - 180.0 : from.ra + 180.0;
    }
    return skyToVector(lambda, phi);
}

OffsetTurn offsetTurn(float angle) {
    return OffsetTurn{std::cos(-angle * kD2r), std::sin(-angle * kD2r)};
}

SkyPoint offsetPosition(const Vec3& c, const Vec3& p, const OffsetTurn& turn) {
    return offsetPoint(offsetVector(c, p, turn));
}

SkyPoint offsetPoint(const Vec3& q) {
    double ra, dec;
    vectorToSky(q.x, q.y, q.z, ra, dec);
    return {static_cast<float>(ra), static_cast<float>(dec), 0.0f};
}

Vec3 offsetVector(const Vec3& c, const Vec3& p, const OffsetTurn& turn) {
    // Rotate p about c by -angle (Rodrigues' rotation formula).
    const double k = turn.k;
    const double m = turn.m;
    const double kk = 1.0 - k;
    return {
        (c.x * c.x + (1.0 - c.x * c.x) * k) * p.x + (c.x * c.y * kk - c.z * m) * p.y +
            (c.x * c.z * kk + c.y * m) * p.z,
        (c.x * c.y * kk + c.z * m) * p.x + (c.y * c.y + k * (1.0 - c.y * c.y)) * p.y +
            (c.y * c.z * kk - c.x * m) * p.z,
        (c.x * c.z * kk - c.y * m) * p.x + (c.y * c.z * kk + c.x * m) * p.y +
            (c.z * c.z + k * (1.0 - c.z * c.z)) * p.z,
    };
}

void equatorialToAltAz(double latitude, double longitude, double julianDate, double ra, double dec,
                       double& altitude, double& azimuth) {
    static const Novas novas;  // holds nothing but its constant block
    const SiteLocation site{latitude, longitude, 0.0, 10.0, 1010.0};
    double zd, raRefracted, decRefracted;
    novas.equatorialToHorizon(julianDate, 0.0, 0.0, 0.0, site, ra / 15.0, dec, kNoRefraction, zd,
                              azimuth, raRefracted, decRefracted);
    altitude = 90.0 - zd;
}

float pixelDistance(int x1, int y1, int x2, int y2) {
    const double dx = static_cast<double>(x1) - x2;
    const double dy = static_cast<double>(y1) - y2;
    return static_cast<float>(std::sqrt(dx * dx + dy * dy));
}

}  // namespace astrivo
