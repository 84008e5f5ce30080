#pragma once

#include <array>
#include <cstdint>

#include "astrometry/site_location.h"

namespace astrivo {

// A Cartesian vector of the astrometry routines: x toward the equinox (or the
// Greenwich meridian in the Earth-fixed frame), z toward the north pole.
using NovasVector = std::array<double, 3>;

// The five fundamental arguments of the Moon and Sun, radians, in the order
// l, l', F, D, Omega.
using FundamentalArguments = std::array<double, 5>;

// Refraction options of equatorialToHorizon and refractionAngle.
inline constexpr std::int16_t kNoRefraction = 0;
inline constexpr std::int16_t kRefractionFromSiteWeather = 2;  // site temperature and pressure
// Any other value estimates the pressure from the height and takes 10 degrees C.

// The constant block of the astrometry module. Only the epoch, two pi and the
// angle factors are read by the routines; the physical constants complete the
// block as the module's reference values.
struct NovasConstants {
    double poleOffsetLongitude = 0.0;            // added to the nutation in longitude, arcseconds
    double poleOffsetObliquity = 0.0;            // added to the nutation in obliquity, arcseconds
    std::int16_t inverseDirection = 1;           // applyNutation direction code for true to mean
    std::int16_t forwardDirection = 0;           // applyNutation direction code for mean to true
    double j2000 = 2451545.0;                    // Julian date (TDB) of 2000 January 1, 12:00
    double kmPerAu = 149597870.0;                // kilometres per astronomical unit
    double metresPerAu = 1.4959787e11;           // metres per astronomical unit
    double speedOfLight = 173.14463348;          // AU per day
    double heliocentricGravity = 1.32712438e20;  // m^3/s^2
    double earthRadius = 6378.14;                // equatorial radius, km
    double earthFlattening = 0.00335281;         // dimensionless
    double earthRotationRate = 7.292115e-05;     // radians per second
    double twoPi = 6.283185307179586;            // radians
    double arcsecPerRadian = 206264.80624709636;
    double degToRad = 0.017453292519943295;
    double radToDeg = 57.29577951308232;
};

// The one process-wide record of the last nutation computed. Its key is the
// date of the previous call of obliquityAndNutation, not the date of the last
// recomputation. Not thread-safe: every caller is on the GUI thread.
struct NutationCache {
    double date = 0.0;  // TDB Julian date of the previous obliquityAndNutation call
    double dpsi = 0.0;  // nutation in longitude last computed, arcseconds
    double deps = 0.0;  // nutation in obliquity last computed, arcseconds
};

// The process-wide nutation cache shared by every Novas object.
NutationCache& nutationCache();

// Earth orientation, sidereal time, calendar and horizon coordinates:
// IAU 1976 precession, 1980 IAU theory of nutation, IAU 1982 sidereal time.
// Julian dates are days; T is Julian centuries of 36525 days from J2000.
class Novas {
  public:
    Novas() = default;
    virtual ~Novas() = default;

    // The constant block; returns it by reference.
    const NovasConstants& constants() const { return constants_; }

    // Julian date of a proleptic Gregorian date at `hour` hours of the day.
    double julianFromCalendar(std::int16_t year, std::int16_t month, std::int16_t day,
                              double hour) const;
    // Proleptic Gregorian date of a Julian date and its hour of the day, [0, 24) for jd >= -0.5.
    void calendarFromJulian(double jd, std::int16_t& year, std::int16_t& month, std::int16_t& day,
                            double& hour) const;
    // TT Julian date `tt` for a TDB Julian date, and TDB - TT in seconds.
    void ttFromTdb(double tdb, double& tt, double& tdbMinusTt) const;

    // The fundamental arguments at T = t centuries, each in [0, 2 pi) radians.
    void fundamentalArguments(double t, FundamentalArguments& args) const;
    // Nutation in longitude and obliquity at T = t centuries, arcseconds.
    void nutationAngles(double t, double& dpsi, double& deps) const;
    // Mean and true obliquity (degrees), equation of the equinoxes (seconds of
    // time) and the nutation angles (arcseconds) at TDB Julian date tjd; uses
    // and updates the process-wide NutationCache.
    void obliquityAndNutation(double tjd, double& meanObliquity, double& trueObliquity,
                              double& equationOfEquinoxes, double& dpsi, double& deps) const;
    // Greenwich sidereal time in hours [0, 24) for UT1 date jdHigh + jdLow;
    // mean when the equation of the equinoxes (seconds of time) is 0, else apparent.
    double siderealTime(double jdHigh, double jdLow, double equationOfEquinoxes) const;
    // `pos` on the mean equator and equinox of TDB date tjd1 carried to those of tjd2.
    void precess(double tjd1, const NovasVector& pos, double tjd2, NovasVector& pos2) const;
    // Direction 0: mean to true equator and equinox of TDB date tjd; any other: true to mean.
    void applyNutation(double tjd, std::int16_t direction, const NovasVector& pos,
                       NovasVector& pos2) const;
    // `pos` rotated about z by the sidereal time st (hours).
    void rotateBySiderealTime(double st, const NovasVector& pos, NovasVector& pos2) const;
    // `pos` corrected for the pole coordinates x, y (arcseconds).
    void applyPolarMotion(double x, double y, const NovasVector& pos, NovasVector& pos2) const;
    // An Earth-fixed vector carried to the celestial frame; tjd (TT) or 0, gast
    // (hours) or 0, pole coordinates x, y (arcseconds) or 0 skip their steps.
    void earthFixedToSpace(double tjd, double gast, double x, double y, const NovasVector& vece,
                           NovasVector& vecs) const;

    // Zenith distance and azimuth (degrees, azimuth from north through east in
    // [0, 360), 0 at the exact zenith) of a true-of-date place (ra hours, dec
    // degrees) seen from `location` at TT date tjd; with refraction on, also
    // the refracted ra (hours) and dec (degrees), else the inputs.
    void equatorialToHorizon(double tjd, double deltaT, double x, double y,
                             const SiteLocation& location, double ra, double dec,
                             std::int16_t refractionOption, double& zd, double& az,
                             double& raRefracted, double& decRefracted) const;
    // Refraction (degrees the object is raised) at observed zenith distance zdObserved (degrees).
    double refractionAngle(const SiteLocation& location, std::int16_t refractionOption,
                           double zdObserved) const;

  private:
    NovasConstants constants_;
};

}  // namespace astrivo
