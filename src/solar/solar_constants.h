#pragma once

namespace astrivo {

// Radians per degree.
inline constexpr double kRadiansPerDegree = 0.0174532925199433;
// Two pi as the published low-precision routines write it; mean anomalies and
// the assembly of longitudes use this shortened value throughout.
inline constexpr double kTwoPi = 6.283185307;
// Arcseconds per radian.
inline constexpr double kArcsecondsPerRadian = 206264.8062;

}  // namespace astrivo
