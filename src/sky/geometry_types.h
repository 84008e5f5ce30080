#pragma once

namespace astrivo {

// Degrees to radians as the sky map uses it (pi/180 to ten significant
// digits), and its inverse. The map's geometry keeps this factor so that
// positions land on the same pixels everywhere it is used.
inline constexpr double kD2r = 0.0174532925;
inline constexpr double kR2d = 1.0 / kD2r;

// A Cartesian vector. In the equatorial frame x points to right ascension 0 on
// the equator, y to right ascension 90 degrees, z to the north celestial pole;
// in the horizon frame x points north on the horizon, y west, z to the zenith.
struct Vec3 {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

// Where one sky point lies seen from another.
struct SkyOffset {
    double distance = 0.0;  // angular distance, degrees
    double angle = 0.0;     // position angle from north through east, degrees in [0, 360)
};

// A sky point prepared as the point many others are seen from: its unit
// vector and the direction of north there.
struct SeparationOrigin {
    float ra = 0.0f;
    float dec = 0.0f;
    Vec3 vector;
    Vec3 north;
    double vectorLength = 1.0;  // lengths of both, as separationFrom uses them
    double northLength = 1.0;
};

// A turn by an angle about any axis, prepared once for that angle: its
// cosine and sine.
struct OffsetTurn {
    double k = 1.0;
    double m = 0.0;
};

}  // namespace astrivo
