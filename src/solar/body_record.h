#pragma once

namespace astrivo {

// The place of one body for the last body-positions pass: nine doubles.
struct BodyRecord {
    double ra = 0.0;              // right ascension, degrees, 0..360
    double dec = 0.0;             // declination, degrees
    double diameter = 0.0;        // apparent diameter, degrees
    double distance = 0.0;        // geometric geocentric distance, AU
    double altitude = 0.0;        // degrees
    double azimuth = 0.0;         // degrees, from north through east
    double helioLongitude = 0.0;  // heliocentric ecliptic L, degrees, mean equinox of date
                                  // (of J2000 with precise positions)
    double helioLatitude = 0.0;   // heliocentric ecliptic B, degrees
    double helioRadius = 0.0;     // heliocentric R, AU
};

}  // namespace astrivo
