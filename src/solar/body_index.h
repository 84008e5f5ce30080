#pragma once

namespace astrivo {

// Body indices: they number the body table, order the planet listing and name
// bodies in the plot, the identification and the lock on a body. Indices 1..9
// also number the mean anomalies M1..M9 of the planet series.
enum BodyIndex : int {
    kSun = 0,
    kMercury = 1,
    kVenus = 2,
    kEarth = 3,
    kMars = 4,
    kJupiter = 5,
    kSaturn = 6,
    kUranus = 7,
    kNeptune = 8,
    kPluto = 9,
    kMoon = 10,
};

// Number of bodies in the body table.
inline constexpr int kBodyCount = 11;

}  // namespace astrivo
