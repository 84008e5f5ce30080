// Zenith distance and azimuth of a place on the true equator of date, and
// atmospheric refraction (Bennett's formula scaled for pressure and
// temperature).

#include <cmath>

#include "astrometry/novas.h"

namespace astrivo {

namespace {

// Refraction iterations settle within about a dozen passes with any normal
// atmosphere; extreme site temperature and pressure may keep them from
// settling, so the loop stops after this many.
constexpr int kMaxRefractionPasses = 50;

double dot(const NovasVector& a, const NovasVector& b) {
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

}  // namespace

// Builds the site's zenith, north and west unit vectors in the Earth-fixed frame, turns them by
// GAST and polar motion into the frame of date, and projects the star's unit vector onto them.
void Novas::equatorialToHorizon(double tjd, double deltaT, double x, double y,
                                const SiteLocation& location, double ra, double dec,
                                std::int16_t refractionOption, double& zd, double& az,
                                double& raRefracted, double& decRefracted) const {
    const double d2r = constants_.degToRad;
    const double r2d = constants_.radToDeg;
    // UT1 is TT less delta T, with delta T given in seconds.
    const double ujd = tjd - deltaT / 86400.0;
    double tt, tdbMinusTt;
    ttFromTdb(tjd, tt, tdbMinusTt);
    // TDB is formed from tjd by adding the periodic TDB - TT offset, which is under two
    // milliseconds.
    const double tdb = tjd + tdbMinusTt / 86400.0;
    double meanObliquity, trueObliquity, equationOfEquinoxes, dpsi, deps;
    // This call also updates the process-wide nutation cache.
    obliquityAndNutation(tdb, meanObliquity, trueObliquity, equationOfEquinoxes, dpsi, deps);
    const double gast = siderealTime(ujd, 0.0, equationOfEquinoxes);

    // The outputs start as the inputs, so they are left unchanged when refraction is off or when
    // no correction applies.
    raRefracted = ra;
    decRefracted = dec;

    const double sinLat = std::sin(location.latitude * d2r);
    const double cosLat = std::cos(location.latitude * d2r);
    const double sinLon = std::sin(location.longitude * d2r);
    const double cosLon = std::cos(location.longitude * d2r);
    const NovasVector zenithFixed = {cosLat * cosLon, cosLat * sinLon, sinLat};
    const NovasVector northFixed = {-sinLat * cosLon, -sinLat * sinLon, cosLat};
    const NovasVector westFixed = {sinLon, -cosLon, 0.0};
    NovasVector uz, un, uw;
    // tjd 0 skips precession and nutation, which leaves the axes in the true equator of date to
    // match ra and dec.
    earthFixedToSpace(0.0, gast, x, y, zenithFixed, uz);
    earthFixedToSpace(0.0, gast, x, y, northFixed, un);
    earthFixedToSpace(0.0, gast, x, y, westFixed, uw);

    const double alpha = ra * 15.0 * d2r;
    const double delta = dec * d2r;
    const NovasVector p = {std::cos(delta) * std::cos(alpha), std::cos(delta) * std::sin(alpha),
                           std::sin(delta)};
    const double pz = dot(p, uz);
    const double pn = dot(p, un);
    const double pw = dot(p, uw);
    const double proj = std::sqrt(pn * pn + pw * pw);

    // At the exact zenith the azimuth is undefined; report 0 there.
    az = proj > 0.0 ? -std::atan2(pw, pn) * r2d : 0.0;
    // The sign flip turns a westward angle into an azimuth from north through east. A star due
    // east has pw = -1 and pn = 0, so atan2 gives -90 and az becomes 90.
    if (az < 0.0) az += 360.0;
    if (az >= 360.0) az -= 360.0;
    // atan2 of the horizontal and vertical parts keeps the zenith distance accurate near both the
    // zenith and the horizon.
    zd = std::atan2(proj, pz) * r2d;
    if (refractionOption == kNoRefraction) return;

    // Refraction depends on the observed zenith distance, so zd = zd0 - R(zd) is solved by
    // repeated substitution. The loop stops once a pass moves zd by no more than 5e-5 degrees
    // (0.18 arcseconds).
    const double zd0 = zd;
    double refr = 0.0;
    for (int pass = 0; pass < kMaxRefractionPasses; ++pass) {
        const double previous = zd;
        refr = refractionAngle(location, refractionOption, zd);
        zd = zd0 - refr;
        if (std::fabs(zd - previous) <= 5.0e-5) break;
    }

    if (refr > 0.0 && zd > 0.01) {
        // Dividing p by rat gives its part across the zenith a length of sin zd. fac then adds
        // enough of the zenith vector that pr lies at zenith distance zd, on the same azimuth.
        const double rat = std::sin(zd0 * d2r) / std::sin(zd * d2r);
        const double fac = std::sqrt(1.0 + rat * rat - 2.0 * rat * std::cos(refr * d2r));
        NovasVector pr;
        for (int i = 0; i < 3; ++i) pr[i] = (p[i] + fac * uz[i]) / rat;
        const double prProj = std::sqrt(pr[0] * pr[0] + pr[1] * pr[1]);
        // At a celestial pole the right ascension is undefined, so the input place is kept.
        if (prProj > 0.0) {
            raRefracted = std::atan2(pr[1], pr[0]) * r2d / 15.0;
            if (raRefracted < 0.0) raRefracted += 24.0;
            if (raRefracted >= 24.0) raRefracted -= 24.0;
            decRefracted = std::atan2(pr[2], prProj) * r2d;
        }
    }
}

double Novas::refractionAngle(const SiteLocation& location, std::int16_t refractionOption,
                              double zdObserved) const {
    // Outside 0.1 to 91 degrees of zenith distance there is no correction.
    if (zdObserved < 0.1 || zdObserved > 91.0) return 0.0;
    double pressure = location.pressure;
    double temperature = location.temperature;
    if (refractionOption != kRefractionFromSiteWeather) {
        constexpr double kScaleHeight = 9100.0;  // metres
        // This uses an exponential atmosphere with a 9100 m scale height: at 9100 m the pressure
        // is 1010 / e, about 372 mbar.
        pressure = 1010.0 * std::exp(-location.height / kScaleHeight);
        temperature = 10.0;
    }
    const double h = 90.0 - zdObserved;
    // This is Bennett's formula in degrees (0.016667 is one arcminute). At h = 0 it gives about
    // 0.575 degrees, and at 1010 mbar and 10 degrees C the scale factor is 0.999.
    const double r = 0.016667 / std::tan((h + 7.31 / (h + 4.4)) * constants_.degToRad);
    return r * 0.28 * pressure / (temperature + 273.0);
}

}  // namespace astrivo
