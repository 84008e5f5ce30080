// Precise body places: full theories, light time and apparent places.
#include "sky/precise_bodies.h"

#include <cmath>

#include "solar/apparent_diameter.h"
#include "solar/full_theory.h"

namespace astrivo {

namespace {

constexpr double kLightDaysPerAu = 499.004783836 / 86400.0;
constexpr double kD2rPrecise = 3.14159265358979323846 / 180.0;
constexpr double kMoonLightDays = 384400.0e3 / 299792458.0 / 86400.0;

Vector3 gcrsOf(const ApparentFrame& frame, const EclipticPlace& p) {
    const double l = p.longitude * kD2rPrecise, b = p.latitude * kD2rPrecise;
    const Vector3 ecliptic{p.radius * std::cos(b) * std::cos(l),
                           p.radius * std::cos(b) * std::sin(l), p.radius * std::sin(b)};
    return rotate(frame.eclipticJ2000ToGcrs, ecliptic);
}

Vector3 minus(const Vector3& a, const Vector3& b) {
    return {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
}

double length(const Vector3& v) {
    return std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
}

Vector3 unit(const Vector3& v) {
    const double l = length(v);
    if (!(l > 0.0)) return {0.0, 0.0, 0.0};
    return {v[0] / l, v[1] / l, v[2] / l};
}

void toRaDec(const Vector3& v, double& ra, double& dec) {
    if (v[0] == 0.0 && v[1] == 0.0 && v[2] == 0.0) {
        ra = dec = 0.0;
        return;
    }
    double a = std::atan2(v[1], v[0]) / kD2rPrecise;
    if (a < 0.0) a += 360.0;
    ra = a;
    dec = std::atan2(v[2], std::hypot(v[0], v[1])) / kD2rPrecise;
}

// The motion of a planet over the last `days` before the TT instant, in the
// GCRS: from the short series, whose own errors change far too slowly to
// matter over hours, carried from the ecliptic of date to that of J2000.
Vector3 motionOver(const ApparentFrame& frame, SphericalAstro& series, int body, double days) {
    const double t = (frame.ttJulianDate - 2451545.0) / 36525.0;
    const auto cartesian = [&](double when) {
        double l, b, r;
        series.planetPosition(body, when, l, b, r);
        l *= kD2rPrecise;
        b *= kD2rPrecise;
        return Vector3{r * std::cos(b) * std::cos(l), r * std::cos(b) * std::sin(l),
                       r * std::sin(b)};
    };
    const Vector3 now = cartesian(t);
    const Vector3 before = cartesian(t - days / 36525.0);
    double x = now[0] - before[0], y = now[1] - before[1], z = now[2] - before[2];
    SphericalAstro::applyMatrix(SphericalAstro::eclipticPrecessionMatrix(t, 0.0), x, y, z);
    return rotate(frame.eclipticJ2000ToGcrs, {x, y, z});
}

// Geocentric GCRS vector (AU) of a body as seen at the frame's instant,
// light time allowed for, its geometric distance and, for a planet, its
// heliocentric place at that instant.
Vector3 geocentricWithLightTime(const ApparentFrame& frame, SphericalAstro& series, int body,
                                const Vector3& earth, double& distance, EclipticPlace& helio) {
    const double tt = frame.ttJulianDate;
    if (body == kMoon) {
        // The light time of the mean distance: the Moon's 0.1 s of spread
        // in it moves the Moon by less than 0.05".
        const Vector3 seen = gcrsOf(frame, moonGeocentricPlace(tt - kMoonLightDays));
        distance = length(seen);
        return seen;
    }
    if (body == kEarth) {
        distance = 0.0;
        return {0.0, 0.0, 0.0};
    }
    if (body == kSun) {
        distance = length(earth);
        return {-earth[0], -earth[1], -earth[2]};
    }
    helio = heliocentricPlace(body, tt);
    const Vector3 now = minus(gcrsOf(frame, helio), earth);
    distance = length(now);
    return minus(now, motionOver(frame, series, body, distance * kLightDaysPerAu));
}

}  // namespace

void computePreciseBodies(const ApparentFrame& frame, int equinoxFrame, int standpoint,
                          SphericalAstro& series, std::array<BodyRecord, kBodyCount>& records) {
    const bool topocentric = standpoint == 1;
    const EclipticPlace earthPlace = heliocentricPlace(kEarth, frame.ttJulianDate);
    const Vector3 earth = gcrsOf(frame, earthPlace);
    const Vector3 siteBeta = topocentric ? frame.siteVelocity : Vector3{0.0, 0.0, 0.0};
    Vector3 beta = frame.earthVelocity;
    for (int i = 0; i < 3; ++i) beta[i] += siteBeta[i];
    for (int body = 0; body < kBodyCount; ++body) {
        BodyRecord& record = records[body];
        record = BodyRecord{};
        EclipticPlace helio = earthPlace;
        Vector3 v = geocentricWithLightTime(frame, series, body, earth, record.distance, helio);
        if (topocentric) v = minus(v, frame.sitePosition);
        const Vector3 astrometric = unit(v);
        // The Moon goes round the Sun with the Earth: its light time taken
        // in the geocentric frame already holds the annual aberration.
        const Vector3& observer = body == kMoon ? siteBeta : beta;
        const Vector3 ofDate = rotate(frame.gcrsToDate, aberrate(astrometric, observer));
        if (body == kEarth && !topocentric) {
            record.ra = record.dec = 0.0;
        } else if (equinoxFrame == 0) {
            toRaDec(ofDate, record.ra, record.dec);
        } else {
            toRaDec(astrometric, record.ra, record.dec);
        }
        horizonOfDate(frame, ofDate, record.altitude, record.azimuth);
        // The disc as seen from the standpoint.
        record.diameter = apparentDiameter(body, length(v));
        if (body != kSun && body != kMoon) {
            record.helioLongitude = helio.longitude;
            record.helioLatitude = helio.latitude;
            record.helioRadius = helio.radius;
        }
    }
}

}  // namespace astrivo
