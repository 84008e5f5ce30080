#pragma once

#include <cmath>

#include "core/sky_point.h"
#include "sky/geometry_types.h"

namespace astrivo {

// Spherical geometry of the sky map. All angles are degrees.

// Holds a cosine to [-1, 1]; NaN stays NaN.
inline double clampCosine(double c) {
    if (c > 1.0) return 1.0;
    if (c < -1.0) return -1.0;
    return c;
}
// Arc-cosine in degrees of a cosine held to [-1, 1].
double acosDegrees(double c);

// Unit vector of longitude lambda and latitude phi (degrees) in the equatorial frame.
Vec3 skyToVector(double lambda, double phi);
// Unit vector of an altitude and an azimuth (degrees) in the horizon frame.
Vec3 horizonToVector(double altitude, double azimuth);
// Longitude in [0, 360) and latitude (degrees) of a non-zero vector (x, y, z).
void vectorToSky(double x, double y, double z, double& lambda, double& phi);
// Scalar product of u and v.
inline double dot(const Vec3& u, const Vec3& v) {
    return u.x * v.x + u.y * v.y + u.z * v.z;
}
// Vector product u x v.
inline Vec3 cross(const Vec3& u, const Vec3& v) {
    return {u.y * v.z - u.z * v.y, u.z * v.x - u.x * v.z, u.x * v.y - u.y * v.x};
}
// Euclidean length of v.
inline double vectorLength(const Vec3& v) {
    return std::sqrt(dot(v, v));
}

// Angular distance (degrees) and position angle ([0, 360) degrees, north
// through east) of b seen from a. Always finite for finite inputs.
SkyOffset separationAndAngle(SkyPoint a, SkyPoint b);
// Point a prepared for separationFrom.
SeparationOrigin separationOrigin(SkyPoint a);
// separationAndAngle of b seen from a prepared point: the same values.
SkyOffset separationFrom(const SeparationOrigin& a, SkyPoint b);

// The point reached from `from` by moving `distance` degrees along position
// angle `angle` degrees; its third value is 0.
SkyPoint offsetPosition(SkyPoint from, float distance, float angle);
// The parts of offsetPosition that depend on one argument each, for many
// offsets from one point: the unit vector of `from` is skyToVector's;
// the point `distance` degrees due north of `from`; the turn by the
// position angle.
Vec3 offsetNorthPoint(SkyPoint from, float distance);
OffsetTurn offsetTurn(float angle);
// offsetPosition from the prepared parts: the same point.
SkyPoint offsetPosition(const Vec3& from, const Vec3& northPoint, const OffsetTurn& turn);
// The direction of that point before it becomes angles (unit length to
// rounding), and the point of a direction as offsetPosition gives it.
Vec3 offsetVector(const Vec3& from, const Vec3& northPoint, const OffsetTurn& turn);
SkyPoint offsetPoint(const Vec3& direction);

// Altitude and azimuth (degrees, azimuth from north through east) of a
// true-of-date ra, dec (degrees) at a place (degrees) and UT Julian date.
void equatorialToAltAz(double latitude, double longitude, double julianDate, double ra, double dec,
                       double& altitude, double& azimuth);

// Euclidean distance in pixels between (x1, y1) and (x2, y2).
float pixelDistance(int x1, int y1, int x2, int y2);

}  // namespace astrivo
