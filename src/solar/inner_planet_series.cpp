// Perturbation series of the Sun, Mercury, Venus and Mars after Montenbruck &
// Pfleger, "Astronomy on the Personal Computer" (SUN200, MER200, VEN200,
// MAR200): mean ecliptic and equinox of date, radius terms in 1e-6 AU.
#include <cmath>

#include "solar/body_index.h"
#include "solar/planet_series_terms.h"
#include "solar/solar_constants.h"
#include "solar/spherical_astro.h"

namespace astrivo {

// The Sun's place: b in degrees from dB_ read as arcseconds, r in AU from dR_ read as 1e-6 AU.
// Each of the four series runs in one order: startSeries, the mean anomalies, the body's own
// table, then each perturber's table directly before the term list of that pair, then the extra
// terms and the assembly.
void SphericalAstro::sunPosition(double t, double& l, double& b, double& r) {
    startSeries(t);
    const double m2 = setMeanAnomaly(kVenus, 0.1387306, 162.5485917);
    const double m3 = setMeanAnomaly(kEarth, 0.9931266, 99.9973604);
    const double m4 = setMeanAnomaly(kMars, 0.0543250, 53.1666028);
    const double m5 = setMeanAnomaly(kJupiter, 0.0551750, 8.4293972);
    const double m6 = setMeanAnomaly(kSaturn, 0.8816500, 3.3938722);
    // Mean elongation, mean anomaly and argument of latitude of the Moon.
    const double d = kTwoPi * frac(0.8274 + 1236.8531 * t);
    const double a = kTwoPi * frac(0.3749 + 1325.5524 * t);
    const double u = kTwoPi * frac(0.2591 + 1342.2278 * t);

    // The Earth's anomaly m3 drives the own table. Mercury is not among the Sun's perturbers, so
    // only Venus, Mars, Jupiter and Saturn follow.
    buildOwnTable(m3, -1, 7);
    buildPerturberTable(m2, -6, 0);
    addTerms(kSunVenusTerms);
    buildPerturberTable(m4, -8, -1);
    addTerms(kSunMarsTerms);
    buildPerturberTable(m5, -4, -1);
    addTerms(kSunJupiterTerms);
    buildPerturberTable(m6, -2, -1);
    addTerms(kSunSaturnTerms);

    // The Earth's motion about the barycentre of the Earth-Moon system.
    dL_ += 6.45 * std::sin(d) - 0.42 * std::sin(d - a) + 0.18 * std::sin(d + a) +
           0.17 * std::sin(d - m3) - 0.06 * std::sin(d + m3);
    // The cos d term peaks at 30.76 when d = 0, which adds about 3.1e-5 AU to r once scaled by
    // 1e-6 below.
    dR_ += 30.76 * std::cos(d) - 3.06 * std::cos(d - a) + 0.85 * std::cos(d + a) -
           0.58 * std::cos(d + m3) + 0.57 * std::cos(d - m3);
    dB_ += 0.576 * std::sin(u);
    // Long-period perturbations.
    dL_ += 6.40 * longPeriodSine(0.6983, 0.0561) + 1.87 * longPeriodSine(0.5764, 0.4174) +
           0.27 * longPeriodSine(0.4189, 0.3306) + 0.20 * longPeriodSine(0.3581, 2.4814);

    l = assembleLongitude(0.7859453, kEarth, (6191.2 + 1.1 * t) * t);
    b = dB_ / 3600.0;
    // At t = 0 with dR_ = 0 this is 1.0001398 AU; the linear term takes 7e-7 AU off per unit of t.
    r = 1.0001398 - 0.0000007 * t + dR_ * 1e-6;
}

void SphericalAstro::mercuryPosition(double t, double& l, double& b, double& r) {
    startSeries(t);
    const double m1 = setMeanAnomaly(kMercury, 0.4855407, 415.2014314);
    const double m2 = setMeanAnomaly(kVenus, 0.1394222, 162.5490444);
    // These Earth constants differ from sunPosition's. Each series keeps its own set for every
    // body, so constants cannot be shared between the series.
    const double m3 = setMeanAnomaly(kEarth, 0.9937861, 99.9978139);
    const double m5 = setMeanAnomaly(kJupiter, 0.0558417, 8.4298417);
    const double m6 = setMeanAnomaly(kSaturn, 0.8823333, 3.3943333);

    buildOwnTable(m1, -1, 9);
    buildPerturberTable(m2, -5, 0);
    addTerms(kMercuryVenusTerms);
    buildPerturberTable(m3, -4, -1);
    addTerms(kMercuryEarthTerms);
    buildPerturberTable(m5, -3, -1);
    addTerms(kMercuryJupiterTerms);
    // Saturn acts through its double mean anomaly only.
    setPerturberEntry(-2, std::cos(2.0 * m6), -std::sin(2.0 * m6));
    // Entry -2 holds the cosine and sine of -2·m6, since cos(-2m6) = cos 2m6 and sin(-2m6) = -sin
    // 2m6; it takes the place of a built Saturn table.
    addTerms(kMercurySaturnTerms);

    // A constant and a linear term, together 6.0 at t = 1, added with the other longitude
    // corrections before assembly.
    dL_ += 2.8 + 3.2 * t;

    l = assembleLongitude(0.2151379, kMercury, (5601.7 + 1.1 * t) * t);
    // With dB_ = 0 at t = 0 the latitude is -2522.15/3600 ≈ -0.7006 degrees; the perturbations
    // move it from there.
    b = (-2522.15 + (-30.18 + 0.04 * t) * t + dB_) / 3600.0;
    r = 0.3952829 + 0.0000016 * t + dR_ * 1e-6;
}

void SphericalAstro::venusPosition(double t, double& l, double& b, double& r) {
    startSeries(t);
    const double m1 = setMeanAnomaly(kMercury, 0.4861431, 415.2018375);
    const double m2 = setMeanAnomaly(kVenus, 0.1400197, 162.5494552);
    const double m3 = setMeanAnomaly(kEarth, 0.9944153, 99.9982208);
    const double m4 = setMeanAnomaly(kMars, 0.0556297, 53.1674631);
    const double m5 = setMeanAnomaly(kJupiter, 0.0567028, 8.4305083);
    const double m6 = setMeanAnomaly(kSaturn, 0.8830539, 3.3947206);

    buildOwnTable(m2, 0, 8);
    buildPerturberTable(m1, -2, 0);
    addTerms(kVenusMercuryTerms);
    buildPerturberTable(m3, -8, 0);
    addTerms(kVenusEarthTerms);
    buildPerturberTable(m4, -3, -1);
    addTerms(kVenusMarsTerms);
    buildPerturberTable(m5, -3, -1);
    addTerms(kVenusJupiterTerms);
    buildPerturberTable(m6, -1, -1);
    addTerms(kVenusSaturnTerms);

    // Two long-period sines, the larger of amplitude 2.74; the constant and linear term on the
    // next line add 3.7 at t = 1.
    dL_ += 2.74 * longPeriodSine(0.0764, 0.4174) + 0.27 * longPeriodSine(0.9201, 0.3307);
    dL_ += 1.9 + 1.8 * t;

    l = assembleLongitude(0.3654783, kVenus, (5071.2 + 1.1 * t) * t);
    // At t = 0 this is -67.70/3600 ≈ -0.0188 degrees before perturbations.
    b = (-67.70 + (0.04 + 0.01 * t) * t + dB_) / 3600.0;
    r = 0.7233482 - 0.0000002 * t + dR_ * 1e-6;
}

void SphericalAstro::marsPosition(double t, double& l, double& b, double& r) {
    startSeries(t);
    const double m2 = setMeanAnomaly(kVenus, 0.1382208, 162.5482542);
    const double m3 = setMeanAnomaly(kEarth, 0.9926208, 99.9970236);
    const double m4 = setMeanAnomaly(kMars, 0.0538553, 53.1662736);
    const double m5 = setMeanAnomaly(kJupiter, 0.0548944, 8.4290611);
    const double m6 = setMeanAnomaly(kSaturn, 0.8811167, 3.3935250);

    buildOwnTable(m4, -2, 16);
    buildPerturberTable(m2, -2, 0);
    addTerms(kMarsVenusTerms);
    buildPerturberTable(m3, -9, 0);
    addTerms(kMarsEarthTerms);
    buildPerturberTable(m5, -5, -1);
    addTerms(kMarsJupiterTerms);
    buildPerturberTable(m6, -4, -1);
    addTerms(kMarsSaturnTerms);

    // The 52.49 amplitude is the largest long-period term in any of the four series.
    dL_ += 52.49 * longPeriodSine(0.1868, 0.0549) + 0.61 * longPeriodSine(0.9220, 0.3307) +
           0.32 * longPeriodSine(0.4731, 2.1485) + 0.28 * longPeriodSine(0.9467, 0.1133);
    // A quadratic drift that reaches 0.90 at t = 1. It turns down once 0.22 t passes 0.87, near t
    // ≈ 3.95.
    dL_ += 0.14 + 0.87 * t - 0.11 * t * t;

    l = assembleLongitude(0.9334591, kMars, (6615.5 + 1.1 * t) * t);
    // 596.32/3600 ≈ 0.1656 degrees at t = 0 before perturbations.
    b = (596.32 + (-2.92 - 0.10 * t) * t + dB_) / 3600.0;
    // Scaled like the other radii: dR_ = 1000 adds 0.001 AU to the 1.5303352 AU base.
    r = 1.5303352 + 0.0000131 * t + dR_ * 1e-6;
}

}  // namespace astrivo
