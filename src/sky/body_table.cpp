// The places of the Sun, the planets, the Earth and the Moon for one instant:
// series positions reduced to geocentric or topocentric equatorial places of
// the equinox of date or of J2000, their horizon coordinates and a listing.
#include "sky/body_table.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "core/point_print.h"
#include "sky/angle_text.h"
#include "sky/precise_bodies.h"
#include "sky/sky_geometry.h"
#include "solar/apparent_diameter.h"

namespace astrivo {

namespace {

constexpr double kMetresPerAu = 149597870000.0;
constexpr double kEarthRadiusMetres = 6378140.0;  // equatorial radius
// The series give the Moon no distance; its mean distance of 60 Earth radii
// serves the topocentric step and the record.
constexpr double kMoonDistanceMetres = 60.0 * kEarthRadiusMetres;

// Reduction modes of SphericalAstro::geocentricPosition.
constexpr int kAstrometric = 1;
constexpr int kApparent = 2;

// Names at the head of each body's listing line, trailing blanks included.
constexpr const char* kBodyNames[kBodyCount] = {
    "Sun         ", "Mercury ",   "Venus     ", "Earth     ",    "Mars       ", "Jupiter    ",
    "Saturn     ",  "Uranus    ", "Neptune  ",  "Pluto        ", "Moon       ",
};

// Julian centuries of 36525 days from J2000.0.
double julianCenturies(double julianDate) {
    return (julianDate - 2400000.5 - 51544.5) / 36525.0;
}

// Heliocentric ecliptic L, B (degrees) and R (AU) of body 0..9; the Sun is the
// origin and the Earth stands opposite the Sun's geocentric place (ls, bs, rs).
void heliocentricPlace(SphericalAstro& astro, int body, double t, double ls, double bs, double rs,
                       double& l, double& b, double& r) {
    if (body == kEarth) {
        l = ls + 180.0;
        b = -bs;
        r = rs;
        return;
    }
    astro.planetPosition(body, t, l, b, r);
}

// Appends text to the zero-terminated listing, cutting it at the buffer's end.
void appendText(std::array<char, kPlanetListingSize>& listing, const char* text) {
    const std::size_t used = std::strlen(listing.data());
    std::snprintf(listing.data() + used, listing.size() - used, "%s", text);
}

}  // namespace

void BodyTable::computeBodyPositions(double julianDate, int equinoxFrame, int standpoint,
                                     double latitude, double longitude, float zenithRa,
                                     float zenithDec) {
    const bool topocentric = standpoint == 1;
    const bool ofDate = equinoxFrame == 0;
    lastPrecise_.reset();
    startListing(equinoxFrame, standpoint);

    const double t = julianCenturies(julianDate);
    const int mode = ofDate ? kApparent : kAstrometric;
    double ls, bs, rs;
    sphericalAstro_.sunPosition(t, ls, bs, rs);
    const Matrix3 toJ2000 = SphericalAstro::eclipticPrecessionMatrix(t, 0.0);

    // The observer, one Earth radius from the centre towards the zenith.
    const Vec3 zenith = skyToVector(zenithRa, zenithDec);

    for (int body = 0; body < kBodyCount; ++body) {
        BodyRecord& record = bodyTable_[body];
        record = BodyRecord{};
        double distanceMetres;
        if (body != kMoon) {
            double l, b, r;
            heliocentricPlace(sphericalAstro_, body, t, ls, bs, rs, l, b, r);
            record.helioLongitude = l;
            record.helioLatitude = b;
            record.helioRadius = r;
            double xp, yp, zp, xs, ys, zs, x, y, z, delta;
            SphericalAstro::geocentricPosition(t, l, b, r, ls, bs, rs, body, mode, xp, yp, zp, xs,
                                               ys, zs, x, y, z, delta);
            if (ofDate) {
                SphericalAstro::eclipticToEquatorial(t, x, y, z);
                SphericalAstro::nutateEquatorial(t, x, y, z);
            } else {
                SphericalAstro::applyMatrix(toJ2000, x, y, z);
                SphericalAstro::eclipticToEquatorial(0.0, x, y, z);
            }
            double radius;
            SphericalAstro::toPolar(x, y, z, radius, record.dec, record.ra);
            record.distance = delta;
            distanceMetres = delta * kMetresPerAu;
        } else {
            // Mean equator and equinox of date in either frame.
            moonPlace(julianDate, record.ra, record.dec, record.diameter);
            record.distance = kMoonDistanceMetres / kMetresPerAu;
            distanceMetres = kMoonDistanceMetres;
        }

        double seenMetres = distanceMetres;
        if (topocentric) {
            const Vec3 direction = skyToVector(record.ra, record.dec);
            const double x = direction.x * distanceMetres - zenith.x * kEarthRadiusMetres;
            const double y = direction.y * distanceMetres - zenith.y * kEarthRadiusMetres;
            const double z = direction.z * distanceMetres - zenith.z * kEarthRadiusMetres;
            vectorToSky(x, y, z, record.ra, record.dec);
            seenMetres = std::sqrt(x * x + y * y + z * z);
        }
        // The series keep the Sun and the Moon at half a degree (the Moon's
        // series gives no distance); each planet's disc follows from its
        // radius and its distance from the standpoint.
        if (body == kSun) {
            record.diameter = 0.5;
        } else if (body != kMoon) {
            record.diameter = apparentDiameter(body, seenMetres / kMetresPerAu);
        }
        equatorialToAltAz(latitude, longitude, julianDate, record.ra, record.dec, record.altitude,
                          record.azimuth);
        appendBodyLines(body);
    }
}

void BodyTable::computePreciseBodyPositions(const ApparentFrame& frame, int equinoxFrame,
                                            int standpoint) {
    const PreciseInputs inputs{frame.utJulianDate,  frame.ttJulianDate, frame.latitude,
                               frame.localSidereal, equinoxFrame,       standpoint};
    if (lastPrecise_ == inputs) return;
    lastPrecise_ = inputs;
    computePreciseBodies(frame, equinoxFrame, standpoint, sphericalAstro_, bodyTable_);
    startListing(equinoxFrame, standpoint);
    for (int body = 0; body < kBodyCount; ++body) appendBodyLines(body);
}

void BodyTable::startListing(int equinoxFrame, int standpoint) {
    planetListing_[0] = '\0';
    appendText(planetListing_, standpoint == 1 ? "Topocentric Planet Positions:\n"
                                               : " Geocentric Planet Positions:\n");
    appendText(planetListing_, equinoxFrame == 0 ? "Equinox of Date\n" : "Equinox J2000\n");
}

void BodyTable::appendBodyLines(int body) {
    const BodyRecord& record = bodyTable_[body];
    char raText[kAngleTextSize];
    char decText[kAngleTextSize];
    formatHours(record.ra, raText, sizeof raText);
    formatDegrees(record.dec, decText, sizeof decText);
    char lines[512];
    pointSnprintf(lines, sizeof lines,
                  "%sRA=%s  Dec=%s Alt=%-6.2f Az=%-6.2f\n L=%-6.2f B=%-6.2f R=%6.4f\n",
                  kBodyNames[body], raText, decText, record.altitude, record.azimuth,
                  record.helioLongitude, record.helioLatitude, record.helioRadius);
    appendText(planetListing_, lines);
}

std::string_view BodyTable::bodyName(int body) {
    if (body < 0 || body >= kBodyCount) return {};
    std::string_view name = kBodyNames[body];
    return name.substr(0, name.find(' '));
}

BodyRecord BodyTable::bodyRecord(int body) const {
    if (body < 0 || body >= kBodyCount) return BodyRecord{};
    return bodyTable_[body];
}

void BodyTable::moonPlace(double julianDate, double& ra, double& dec, double& diameter) const {
    double raHours;
    SphericalAstro::moonPosition(julianCenturies(julianDate), raHours, dec);
    ra = raHours * 15.0;
    diameter = 0.5;
}

}  // namespace astrivo
