// Apparent places of date and the horizon through ERFA's IAU models.
#include "astrometry/apparent_frame.h"

#include <erfa.h>
#include <erfam.h>

#include <cmath>

#include "astrometry/delta_t.h"

namespace astrivo {

namespace {

constexpr double kSecondsPerDay = 86400.0;
constexpr double kMetresPerAu = 149597870700.0;
constexpr double kLightMetresPerSecond = 299792458.0;
// Converts a velocity in AU per day to units of c: one AU per day is 149597870700 / 86400 =
// 1731456.8 m/s, or 0.0057755 c, so the Earth's orbital speed of about 0.0172 AU per day becomes
// about 9.9e-5.
constexpr double kAuPerDayInC = kMetresPerAu / kSecondsPerDay / kLightMetresPerSecond;
constexpr double kEarthRotation = 7.292115e-5;  // radians per second
constexpr double kJ2000 = 2451545.0;
constexpr double kPi = 3.14159265358979323846;

// Copies ERFA's row-major C matrix element by element, so row i of the result is row i of ERFA's
// matrix.
Rotation3 fromErfa(double r[3][3]) {
    Rotation3 out{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) out[i][j] = r[i][j];
    return out;
}

Rotation3 transposed(const Rotation3& a) {
    Rotation3 out{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) out[i][j] = a[j][i];
    return out;
}

double dot3(const Vector3& a, const Vector3& b) {
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

}  // namespace

Vector3 rotate(const Rotation3& a, const Vector3& v) {
    return {dot3(a[0], v), dot3(a[1], v), dot3(a[2], v)};
}

Vector3 rotateBack(const Rotation3& a, const Vector3& v) {
    return {a[0][0] * v[0] + a[1][0] * v[1] + a[2][0] * v[2],
            a[0][1] * v[0] + a[1][1] * v[1] + a[2][1] * v[2],
            a[0][2] * v[0] + a[1][2] * v[1] + a[2][2] * v[2]};
}

// Adds beta to v, removes beta's part along v, then rescales to unit length. For example v = (1,
// 0, 0) and beta = (0, 1e-4, 0) give along = 0 and out = (1, 1e-4, 0), a shift of about 1e-4
// radian (20.6 arcseconds) toward beta.
Vector3 aberrate(const Vector3& v, const Vector3& beta) {
    const double along = dot3(v, beta);
    Vector3 out{v[0] + beta[0] - along * v[0], v[1] + beta[1] - along * v[1],
                v[2] + beta[2] - along * v[2]};
    const double length = std::sqrt(dot3(out, out));
    return {out[0] / length, out[1] / length, out[2] / length};
}

// TT is UT plus delta T, which comes in seconds and is divided by 86400 to give days.
ApparentFrame apparentFrameAt(double utJulianDate, const GeodeticSite& site) {
    return apparentFrameFor(utJulianDate,
                            utJulianDate + deltaTSeconds(utJulianDate) / kSecondsPerDay, site);
}

ApparentFrame apparentFrameFor(double utJulianDate, double ttJulianDate, const GeodeticSite& site) {
    ApparentFrame f;
    f.utJulianDate = utJulianDate;
    f.ttJulianDate = ttJulianDate;
    // ERFA takes each date as two parts, kJ2000 plus the part, which keeps the precision that a
    // single Julian date would lose.
    const double ttPart = f.ttJulianDate - kJ2000;
    const double utPart = utJulianDate - kJ2000;

    double npb[3][3];
    // npb maps the GCRS to the true equator and equinox of date. It is passed again to eraGst06
    // below, so it must be filled before that call.
    eraPnm06a(kJ2000, ttPart, npb);
    f.gcrsToDate = fromErfa(npb);
    double ecliptic[3][3];
    // The ecliptic matrix is taken at J2000 itself (second part 0) and maps the GCRS to the
    // ecliptic; its transpose maps back.
    eraEcm06(kJ2000, 0.0, ecliptic);
    f.eclipticJ2000ToGcrs = transposed(fromErfa(ecliptic));

    double heliocentric[2][3], barycentric[2][3];
    eraEpv00(kJ2000, ttPart, heliocentric, barycentric);
    // barycentric[1] is the Earth's barycentric velocity in AU per day, rescaled here to units of
    // c.
    for (int i = 0; i < 3; ++i) f.earthVelocity[i] = barycentric[1][i] * kAuPerDayInC;

    // UT stands in for UT1 here, so the sidereal time carries no UT1 - UTC correction.
    const double gast = eraGst06(kJ2000, utPart, kJ2000, ttPart, npb);
    const double longitude = site.longitude * kPi / 180.0;
    f.latitude = site.latitude * kPi / 180.0;
    // eraAnp wraps the sum into [0, 2 pi).
    f.localSidereal = eraAnp(gast + longitude);

    // The site in the true equator of date, then in the GCRS.
    double terrestrial[3] = {0.0, 0.0, 0.0};
    // eraGd2gc gives the site in Earth-fixed metres. With polar motion neglected, a turn by GAST
    // about z puts it on the true equator of date.
    eraGd2gc(ERFA_WGS84, longitude, f.latitude, site.height, terrestrial);
    const double c = std::cos(gast), s = std::sin(gast);
    const Vector3 ofDate{c * terrestrial[0] - s * terrestrial[1],
                         s * terrestrial[0] + c * terrestrial[1], terrestrial[2]};
    // The site's velocity is omega x r = (-omega y, omega x, 0), divided by c. A site on the
    // equator, at x of about 6378137 m, moves at 465 m/s, which is 1.55e-6 c.
    const Vector3 velocity{-kEarthRotation * ofDate[1] / kLightMetresPerSecond,
                           kEarthRotation * ofDate[0] / kLightMetresPerSecond, 0.0};
    // The transpose of an orthogonal matrix is its inverse, so rotateBack carries vectors of date
    // back to the GCRS.
    const Vector3 position = rotateBack(f.gcrsToDate, ofDate);
    for (int i = 0; i < 3; ++i) f.sitePosition[i] = position[i] / kMetresPerAu;
    f.siteVelocity = rotateBack(f.gcrsToDate, velocity);
    return f;
}

Vector3 apparentStarDirection(const ApparentFrame& frame, const Vector3& gcrs, bool diurnal) {
    Vector3 beta = frame.earthVelocity;
    if (diurnal) {
        for (int i = 0; i < 3; ++i) beta[i] += frame.siteVelocity[i];
    }
    // Aberration is applied in the GCRS, where beta is expressed, before the turn to the frame of
    // date.
    return rotate(frame.gcrsToDate, aberrate(gcrs, beta));
}

void horizonOfDate(const ApparentFrame& frame, const Vector3& ofDate, double& altitude,
                   double& azimuth) {
    // Hour-angle frame: x toward the meridian's equator point, y toward the
    // west, z toward the pole.
    const double c = std::cos(frame.localSidereal), s = std::sin(frame.localSidereal);
    // x is the component toward the meridian's equator point. For a star 90 degrees west of the
    // meridian (RA = LST - 90 degrees) this gives x = 0 and y = 1.
    const double x = c * ofDate[0] + s * ofDate[1];
    const double y = s * ofDate[0] - c * ofDate[1];
    const double z = ofDate[2];
    const double sinPhi = std::sin(frame.latitude), cosPhi = std::cos(frame.latitude);
    // The hour-angle frame is tilted by the latitude. At the pole (phi = 90 degrees) up is z and
    // north is -x.
    const double north = -sinPhi * x + cosPhi * z;
    const double up = cosPhi * x + sinPhi * z;
    const double east = -y;
    altitude = std::atan2(up, std::hypot(north, east)) * 180.0 / kPi;
    double az = std::atan2(east, north) * 180.0 / kPi;
    // atan2 returns values in (-180, 180], so negative azimuths are moved into [0, 360).
    if (az < 0.0) az += 360.0;
    azimuth = az;
}

void zenithOfDate(const ApparentFrame& frame, double& ra, double& dec) {
    // The zenith's declination is the geodetic latitude, not the geocentric one.
    ra = frame.localSidereal * 180.0 / kPi;
    dec = frame.latitude * 180.0 / kPi;
}

}  // namespace astrivo
