#pragma once

#include <array>
#include <span>

#include "solar/series_term.h"

namespace astrivo {

// A 3x3 rotation matrix, nine doubles row by row.
using Matrix3 = std::array<double, 9>;

// Low-precision spherical astronomy after Montenbruck & Pfleger, "Astronomy on
// the Personal Computer": trigonometry in degrees, coordinate conversions, the
// IAU 1976 obliquity and ecliptic precession, a five-term nutation, the
// perturbation series of the Sun and the planets, the short lunar series and
// the reduction of a heliocentric place to a geocentric one.
//
// The series keep their working values (time, mean anomalies, tables of
// multiple angles, accumulators) in the object, so one object serves one
// computation at a time. Nothing here allocates.
class SphericalAstro {
  public:
    // How the series obtain the cosines and sines of multiple angles.
    enum class MultipleAngles {
        AngleAddition,  // one cosine and one sine per mean anomaly, the rest by addition
        DirectTrig,     // every multiple angle by its own cosine and sine (reference)
    };

    virtual ~SphericalAstro() = default;

    // Returns sin(x) for x in degrees.
    static double sinDeg(double x);
    // Returns cos(x) for x in degrees.
    static double cosDeg(double x);
    // Returns the direction of (x, y) in degrees, -180..+180; 0 for (0, 0).
    static double atan2Deg(double y, double x);
    // Converts Cartesian (x, y, z) to radius r, latitude theta (deg) and longitude phi (deg,
    // 0..360).
    static void toPolar(double x, double y, double z, double& r, double& theta, double& phi);
    // Converts radius r, latitude theta (deg) and longitude phi (deg) to Cartesian (x, y, z).
    static void toCartesian(double r, double theta, double phi, double& x, double& y, double& z);
    // Rotates ecliptic (x, y, z) of the equinox of T (Julian centuries from J2000) to equatorial.
    static void eclipticToEquatorial(double t, double& x, double& y, double& z);
    // Returns the matrix that precesses ecliptic coordinates from the equinox of T1 to that of T2.
    static Matrix3 eclipticPrecessionMatrix(double t1, double t2);
    // Replaces (x, y, z) by A (x, y, z).
    static void applyMatrix(const Matrix3& a, double& x, double& y, double& z);
    // Turns equatorial (x, y, z) of the mean equinox of T into the true equator and equinox of T.
    static void nutateEquatorial(double t, double& x, double& y, double& z);
    // Returns the fractional part of x in [0, 1).
    static double frac(double x);
    // Returns x minus its integer part, in (-1, 1), with the sign of x.
    static double fracSigned(double x);
    // Returns in (c, s) the cosine and sine of the sum of the angles (c1, s1) and (c2, s2).
    static void addAngles(double c1, double s1, double c2, double s2, double& c, double& s);

    // Geocentric ecliptic longitude L (deg, 0..360), latitude B (deg), distance R (AU) of the Sun,
    // mean ecliptic and equinox of date, T in Julian centuries from J2000.
    void sunPosition(double t, double& l, double& b, double& r);
    // Heliocentric L (deg), B (deg), R (AU) of Mercury, mean ecliptic and equinox of date.
    void mercuryPosition(double t, double& l, double& b, double& r);
    // Heliocentric L (deg), B (deg), R (AU) of Venus, mean ecliptic and equinox of date.
    void venusPosition(double t, double& l, double& b, double& r);
    // Heliocentric L (deg), B (deg), R (AU) of Mars, mean ecliptic and equinox of date.
    void marsPosition(double t, double& l, double& b, double& r);
    // Heliocentric L (deg), B (deg), R (AU) of Jupiter, mean ecliptic and equinox of date.
    void jupiterPosition(double t, double& l, double& b, double& r);
    // Heliocentric L (deg), B (deg), R (AU) of Saturn, mean ecliptic and equinox of date.
    void saturnPosition(double t, double& l, double& b, double& r);
    // Heliocentric L (deg), B (deg), R (AU) of Uranus, mean ecliptic and equinox of date.
    void uranusPosition(double t, double& l, double& b, double& r);
    // Heliocentric L (deg), B (deg), R (AU) of Neptune, mean ecliptic and equinox of date.
    void neptunePosition(double t, double& l, double& b, double& r);
    // Heliocentric L (deg), B (deg), R (AU) of Pluto, brought from B1950 to the equinox of date.
    void plutoPosition(double t, double& l, double& b, double& r);

    // The heliocentric place of planet `body` (Mercury 1 to Pluto 9, the Earth
    // left out) by the series above; L = B = R = 0 for any other index.
    void planetPosition(int body, double t, double& l, double& b, double& r);

    // Geocentric right ascension (hours, 0..24) and declination (deg) of the Moon, mean equator
    // and equinox of date; T in Julian centuries from J2000.
    static void moonPosition(double t, double& raHours, double& decDeg);
    // Right ascension (hours, 0..24) and declination (deg) of the ecliptic direction lambda,
    // beta (radians), turned to the equator by the lunar series' fixed obliquity (cosine
    // 0.91748, sine 0.39778).
    static void fixedObliquityEquatorial(double lambda, double beta, double& raHours,
                                         double& decDeg);

    // Cartesian position (AU) and velocity (AU per unit of the rates) of the spherical place
    // L, B (deg), R (AU) moving at dL, dB (radian per unit) and dR (AU per unit).
    static void positionVelocity(double l, double b, double r, double dl, double db, double dr,
                                 double& x, double& y, double& z, double& vx, double& vy,
                                 double& vz);
    // Reduces the heliocentric place (L, B, R) of body `body` (0 Sun .. 9 Pluto) to a geocentric
    // ecliptic vector (x, y, z) in AU, corrected for light time (mode 1) or light time and
    // aberration (mode 2); also returns the heliocentric vector (xp, yp, zp), the Sun's geocentric
    // vector (xs, ys, zs) and the geometric distance delta (AU), all of the equinox of date.
    static void geocentricPosition(double t, double l, double b, double r, double ls, double bs,
                                   double rs, int body, int mode, double& xp, double& yp,
                                   double& zp, double& xs, double& ys, double& zs, double& x,
                                   double& y, double& z, double& delta);

    // Chooses how the series build their multiple angles; AngleAddition unless set otherwise.
    void setMultipleAngles(MultipleAngles how) { multipleAngles_ = how; }

  private:
    friend struct SphericalAstroTestAccess;  // unit tests reach plutoPrecession

    // Bounds of the tables of multiple angles over all series.
    static constexpr int kOwnMin = -2;
    static constexpr int kOwnMax = 16;
    static constexpr int kPerturberMin = -10;
    static constexpr int kPerturberMax = 2;

    void startSeries(double t);
    double setMeanAnomaly(int planet, double a, double b);
    double longPeriodSine(double a, double b) const;
    double assembleLongitude(double l0, int planet, double secular) const;
    void buildOwnTable(double m, int pMin, int pMax);
    void buildPerturberTable(double m, int qMin, int qMax);
    void setPerturberEntry(int q, double c, double s);
    void addTerm(const SeriesTerm& term);
    void addTerms(std::span<const SeriesTerm> terms);
    static void plutoPrecession(double t, double& l, double& b);

    double& ownCos(int p) { return ownCos_[p - kOwnMin]; }
    double& ownSin(int p) { return ownSin_[p - kOwnMin]; }
    double& perturberCos(int q) { return perturberCos_[q - kPerturberMin]; }
    double& perturberSin(int q) { return perturberSin_[q - kPerturberMin]; }

    MultipleAngles multipleAngles_ = MultipleAngles::AngleAddition;
    double t_ = 0.0;                        // Julian centuries from J2000 of the running series
    std::array<double, 10> meanAnomaly_{};  // radians, indexed 1 Mercury .. 9 Pluto
    std::array<double, kOwnMax - kOwnMin + 1> ownCos_{};
    std::array<double, kOwnMax - kOwnMin + 1> ownSin_{};
    std::array<double, kPerturberMax - kPerturberMin + 1> perturberCos_{};
    std::array<double, kPerturberMax - kPerturberMin + 1> perturberSin_{};
    double dL_ = 0.0;  // arcseconds
    double dR_ = 0.0;  // 1e-6 AU (Sun to Mars) or 1e-5 AU (Jupiter to Pluto)
    double dB_ = 0.0;  // arcseconds
    double u_ = 0.0;   // cosine of the current term's argument
    double v_ = 0.0;   // sine of the current term's argument
};

}  // namespace astrivo
