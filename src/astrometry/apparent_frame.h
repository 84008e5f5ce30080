#pragma once

#include <array>

namespace astrivo {

using Vector3 = std::array<double, 3>;
using Rotation3 = std::array<Vector3, 3>;  // rows

// The observer on the WGS 84 ellipsoid: degrees, east positive, metres.
struct GeodeticSite {
    double latitude = 0.0;
    double longitude = 0.0;
    double height = 0.0;
};

// What carries places of one instant and one site to apparent places of
// date and to the horizon (IAU 2006/2000A precession-nutation, annual and
// diurnal aberration, Earth rotation by Greenwich apparent sidereal time,
// polar motion neglected and UT1 taken as UTC). Directions of date are in
// the true equator and equinox of date.
struct ApparentFrame {
    double utJulianDate = 0.0;
    double ttJulianDate = 0.0;
    Rotation3 gcrsToDate{};           // bias, precession and nutation
    Rotation3 eclipticJ2000ToGcrs{};  // mean ecliptic and equinox of J2000 to GCRS
    Vector3 earthVelocity{};          // barycentric, GCRS, in units of c
    Vector3 siteVelocity{};           // the Earth's rotation at the site, GCRS, in units of c
    Vector3 sitePosition{};           // geocentric, GCRS, AU
    double localSidereal = 0.0;       // local apparent sidereal time, radians
    double latitude = 0.0;            // geodetic, radians
};

// The frame of a UT instant and a site; TT = UT + delta T.
ApparentFrame apparentFrameAt(double utJulianDate, const GeodeticSite& site);
// The same with TT given.
ApparentFrame apparentFrameFor(double utJulianDate, double ttJulianDate, const GeodeticSite& site);

// Rotation product a * v and its transpose a^T * v.
Vector3 rotate(const Rotation3& a, const Vector3& v);
Vector3 rotateBack(const Rotation3& a, const Vector3& v);

// The unit direction v (any frame) seen by an observer moving with the
// velocity beta (same frame, units of c): aberration to first order, which
// is exact to a few milliarcseconds.
Vector3 aberrate(const Vector3& v, const Vector3& beta);

// The unit direction of date of a catalogue (GCRS) direction for the
// geocentric (diurnal false) or topocentric observer.
Vector3 apparentStarDirection(const ApparentFrame& frame, const Vector3& gcrs, bool diurnal);

// Altitude and azimuth (degrees, azimuth from north through east) of a unit
// direction of date, without refraction.
void horizonOfDate(const ApparentFrame& frame, const Vector3& ofDate, double& altitude,
                   double& azimuth);

// The zenith's right ascension (the local apparent sidereal time) and
// declination (the geodetic latitude), degrees, of date.
void zenithOfDate(const ApparentFrame& frame, double& ra, double& dec);

}  // namespace astrivo
