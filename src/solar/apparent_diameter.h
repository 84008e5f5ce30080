#pragma once

namespace astrivo {

// The apparent diameter, in degrees, of body 0 (the Sun) to 10 (the Moon)
// seen from `distanceAu` astronomical units: 2 asin(R / d) with the body's
// equatorial radius R. Zero for the Earth, for any other index and for a
// distance not beyond the body's radius.
double apparentDiameter(int body, double distanceAu);

}  // namespace astrivo
