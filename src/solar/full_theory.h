#pragma once

namespace astrivo {

// A place on the mean ecliptic and equinox of J2000: longitude and latitude
// in degrees, radius in AU.
struct EclipticPlace {
    double longitude = 0.0;
    double latitude = 0.0;
    double radius = 0.0;
};

// Heliocentric place of body 1 (Mercury) to 9 (Pluto), the Earth (3)
// included, at a TT Julian date: the full VSOP87 theory for the planets,
// Meeus' Pluto theory. Any other index gives the Sun's place, the origin.
EclipticPlace heliocentricPlace(int body, double ttJulianDate);

// The Moon's geocentric place from ELP 2000-82B (terms that move it by less
// than 0.8" in all left out).
EclipticPlace moonGeocentricPlace(double ttJulianDate);

}  // namespace astrivo
