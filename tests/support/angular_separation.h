#pragma once

#include <cmath>

namespace astrivo::testing {

// The angle in degrees between two directions given by a longitude-like
// angle (right ascension, longitude) and a latitude-like one (declination,
// latitude), in degrees. The haversine form stays exact for the small
// angles the tests compare.
inline double separation(double lon1, double lat1, double lon2, double lat2) {
    const double d = M_PI / 180.0;
    const double sLat = std::sin((lat1 - lat2) * d / 2.0);
    const double sLon = std::sin((lon1 - lon2) * d / 2.0);
    const double h = sLat * sLat + std::cos(lat1 * d) * std::cos(lat2 * d) * sLon * sLon;
    return 2.0 * std::asin(std::sqrt(std::fmin(1.0, h))) / d;
}

}  // namespace astrivo::testing
