// Perturbation series of Jupiter, Saturn, Uranus, Neptune and Pluto after
// Montenbruck & Pfleger, "Astronomy on the Personal Computer" (JUP200,
// SAT200, URA200, NEP200, PLU200): radius terms in 1e-5 AU.
#include <cmath>

#include "solar/body_index.h"
#include "solar/planet_series_terms.h"
#include "solar/solar_constants.h"
#include "solar/spherical_astro.h"

namespace astrivo {

// Resets the accumulators, then sets the mean anomalies as radians of the fractional revolutions a
// + bT. Each perturber table is rebuilt just before the addTerms call that reads it, because every
// buildPerturberTable overwrites the shared table. The own table covers multiples -1 to 5 of M5.
void SphericalAstro::jupiterPosition(double t, double& l, double& b, double& r) {
    startSeries(t);
    // Stored in meanAnomaly_ as well as returned, because assembleLongitude at the end reads
    // Jupiter's entry. At T = 0, m5 = 2π·0.0565314 ≈ 0.3552 rad.
    const double m5 = setMeanAnomaly(kJupiter, 0.0565314, 8.4302963);
    const double m6 = setMeanAnomaly(kSaturn, 0.8829867, 3.3947688);
    const double m7 = setMeanAnomaly(kUranus, 0.3969537, 1.1902586);

    buildOwnTable(m5, -1, 5);
    buildPerturberTable(m6, -10, 0);
    addTerms(kJupiterSaturnTerms);
    buildPerturberTable(m7, -2, -1);
    addTerms(kJupiterUranusTerms);

    // Jupiter-Saturn-Uranus terms of argument 2M5 - 6M6 + 3M7 (+ M5).
    const double phi = 2.0 * m5 - 6.0 * m6 + 3.0 * m7;
    double x = std::cos(phi);
    double y = std::sin(phi);
    dL_ += -0.8 * x + 8.5 * y;
    dR_ += -0.1 * x;
    // Advances the argument by M5, since ownCos(1) and ownSin(1) hold M5. x and y can be both
    // input and output because addAngles computes both sums before assigning them.
    addAngles(x, y, ownCos(1), ownSin(1), x, y);
    dL_ += 0.4 * x + 0.5 * y;
    dR_ += -0.7 * x + 0.5 * y;
    dB_ += -0.1 * x;

    // Gives 360·frac(l0 + M5/2π + (secular + dL_)/1296000), where 1296000 is the number of
    // arcseconds in a revolution. At T = 0 with dL_ = 0, 0.0388910 + 0.0565314 = 0.0954224 gives
    // 34.352°.
    l = assembleLongitude(0.0388910, kJupiter, (5025.2 + 0.8 * t) * t);
    // dB_ and the constant are in arcseconds; dividing by 3600 gives degrees.
    b = (227.3 - 0.3 * t + dB_) / 3600.0;
    // dR_ is in units of 1e-5 AU for the outer planets, hence the scaling.
    r = 5.208873 + 0.000041 * t + dR_ * 1e-5;
}

void SphericalAstro::saturnPosition(double t, double& l, double& b, double& r) {
    startSeries(t);
    const double m5 = setMeanAnomaly(kJupiter, 0.0565314, 8.4302963);
    const double m6 = setMeanAnomaly(kSaturn, 0.8829867, 3.3947688);
    const double m7 = setMeanAnomaly(kUranus, 0.3969537, 1.1902586);
    const double m8 = setMeanAnomaly(kNeptune, 0.7208473, 0.6068623);

    // Own multiples run 0 to 11, so no negative entries are mirrored.
    buildOwnTable(m6, 0, 11);
    buildPerturberTable(m5, -6, 1);
    addTerms(kSaturnJupiterTerms);
    buildPerturberTable(m7, -5, -1);
    addTerms(kSaturnUranusTerms);
    buildPerturberTable(m8, -2, -1);
    addTerms(kSaturnNeptuneTerms);

    // Jupiter-Saturn-Uranus terms of argument -2M5 + 5M6 - 3M7 (+ M6, + 2M6).
    const double phi = -2.0 * m5 + 5.0 * m6 - 3.0 * m7;
    double x = std::cos(phi);
    double y = std::sin(phi);
    dL_ += -0.8 * x - 0.1 * y;
    dR_ += -0.2 * x + 1.8 * y;
    dB_ += 0.3 * x + 0.5 * y;
    // The first step moves the argument to +M6. The repeat at 67 moves it to +2M6, and that second
    // stage carries T-dependent longitude coefficients.
    addAngles(x, y, ownCos(1), ownSin(1), x, y);
    dL_ += (2.4 - 0.7 * t) * x + (27.8 - 0.4 * t) * y;
    dR_ += 2.1 * x - 0.2 * y;
    addAngles(x, y, ownCos(1), ownSin(1), x, y);
    dL_ += 0.1 * x + 1.6 * y;
    dR_ += -3.6 * x + 0.3 * y;
    dB_ += -0.2 * x + 0.6 * y;

    l = assembleLongitude(0.2561136, kSaturn, (5018.6 + 1.9 * t) * t);
    b = (175.1 - 10.2 * t + dB_) / 3600.0;
    r = 9.557584 - 0.000186 * t + dR_ * 1e-5;
}

void SphericalAstro::uranusPosition(double t, double& l, double& b, double& r) {
    startSeries(t);
    const double m5 = setMeanAnomaly(kJupiter, 0.0564472, 8.4302889);
    const double m6 = setMeanAnomaly(kSaturn, 0.8829611, 3.3947583);
    const double m7 = setMeanAnomaly(kUranus, 0.3967117, 1.1902849);
    const double m8 = setMeanAnomaly(kNeptune, 0.7216833, 0.6068528);

    // Own table from -2 to 7; buildOwnTable mirrors entries -1 and -2 from +1 and +2.
    buildOwnTable(m7, -2, 7);
    buildPerturberTable(m5, -2, 0);
    addTerms(kUranusJupiterTerms);
    buildPerturberTable(m6, -4, -1);
    addTerms(kUranusSaturnTerms);
    buildPerturberTable(m8, -8, 0);
    addTerms(kUranusNeptuneTerms);

    // Jupiter and Saturn together: entry q holds the angle 2M5 + qM6, q = -4..-6.
    setPerturberEntry(-1, std::cos(m6), -std::sin(m6));
    const double combined = 2.0 * m5 - 4.0 * m6;
    setPerturberEntry(-4, std::cos(combined), std::sin(combined));
    // Runs for q = -4 and -5. It fills entry -5 with 2M5 - 5M6 and entry -6 with 2M5 - 6M6, either
    // directly or by adding -M6 to the entry before.
    for (int q = -4; q > -6; --q) {
        if (multipleAngles_ == MultipleAngles::DirectTrig) {
            const double angle = 2.0 * m5 + (q - 1) * m6;
            setPerturberEntry(q - 1, std::cos(angle), std::sin(angle));
        } else {
            addAngles(perturberCos(q), perturberSin(q), perturberCos(-1), perturberSin(-1),
                      perturberCos(q - 1), perturberSin(q - 1));
        }
    }
    addTerms(kUranusJupiterSaturnTerms);

    l = assembleLongitude(0.4734843, kUranus, (5082.3 + 34.2 * t) * t);
    b = (-130.61 + (-0.54 + 0.04 * t) * t + dB_) / 3600.0;
    r = 19.211991 + (-0.000333 - 0.000005 * t) * t + dR_ * 1e-5;
}

void SphericalAstro::neptunePosition(double t, double& l, double& b, double& r) {
    startSeries(t);
    const double m5 = setMeanAnomaly(kJupiter, 0.0563867, 8.4298907);
    const double m6 = setMeanAnomaly(kSaturn, 0.8825086, 3.3957748);
    const double m7 = setMeanAnomaly(kUranus, 0.3965358, 1.1902851);
    const double m8 = setMeanAnomaly(kNeptune, 0.7214906, 0.6068526);

    // Own multiples 0 to 6.
    buildOwnTable(m8, 0, 6);
    buildPerturberTable(m5, -2, 0);
    addTerms(kNeptuneJupiterTerms);
    buildPerturberTable(m6, -2, 0);
    addTerms(kNeptuneSaturnTerms);
    buildPerturberTable(m7, -6, 0);
    addTerms(kNeptuneUranusTerms);

    l = assembleLongitude(0.1254046, kNeptune, (4982.8 - 21.3 * t) * t);
    b = (54.77 + (0.26 + 0.06 * t) * t + dB_) / 3600.0;
    r = 30.072984 + (0.001234 + 0.000003 * t) * t + dR_ * 1e-5;
}

void SphericalAstro::plutoPosition(double t, double& l, double& b, double& r) {
    startSeries(t);
    const double m5 = setMeanAnomaly(kJupiter, 0.0565314, 8.4302963);
    const double m6 = setMeanAnomaly(kSaturn, 0.8829867, 3.3947688);
    const double m9 = setMeanAnomaly(kPluto, 0.0385795, 0.4026667);

    buildOwnTable(m9, 0, 6);
    // qMax = 2 makes buildPerturberTable fill entries +1 and +2 as well.
    buildPerturberTable(m5, -2, 2);
    addTerms(kPlutoJupiterTerms);
    buildPerturberTable(m6, -2, 1);
    addTerms(kPlutoSaturnTerms);

    // Jupiter-Saturn terms of argument M5 - M6 (+ M9).
    double x = std::cos(m5 - m6);
    double y = std::sin(m5 - m6);
    dL_ += -9.11 * x + 0.12 * y;
    dR_ += -3.4 * x - 3.3 * y;
    dB_ += 0.81 * x + 0.78 * y;
    // Shifts the argument by M9.
    addAngles(x, y, ownCos(1), ownSin(1), x, y);
    dL_ += 5.92 * x + 0.25 * y;
    dR_ += 2.3 * x - 3.8 * y;
    dB_ += -0.67 * x - 0.51 * y;

    // The series refers to the ecliptic and equinox of B1950.
    l = assembleLongitude(0.6232469, kPluto, 0.0);
    b = -3.909434 + dB_ / 3600.0;
    r = 40.7247248 + dR_ * 1e-5;
    plutoPrecession(t, l, b);
}

void SphericalAstro::plutoPrecession(double t, double& l, double& b) {
    // Ecliptic precession from B1950 (T = -0.5) to the equinox of T.
    constexpr double kDegreesPerRadian = 57.2957795;
    // d counts Julian centuries from B1950. bigPi, smallPi and p are in radians. At T = 0, d = 0.5
    // and p ≈ 0.0121895 rad ≈ 0.698°.
    const double d = t + 0.5;
    const double lr = l / kDegreesPerRadian;
    const double br = b / kDegreesPerRadian;
    const double bigPi = 3.044;
    const double smallPi = 0.000228 * d;
    const double p = (0.0243764 + 0.00000539 * d) * d;
    const double c1 = std::cos(smallPi);
    const double c2 = std::cos(br);
    const double c3 = std::cos(bigPi - lr);
    const double s1 = std::sin(smallPi);
    const double s2 = std::sin(br);
    const double s3 = std::sin(bigPi - lr);
    const double x = c2 * c3;
    const double y = c1 * c2 * s3 - s1 * s2;
    const double z = s1 * c2 * s3 + c1 * s2;
    // z is the sine of the new latitude, so this is asin(z). The factored form (1 - z)(1 + z)
    // gives 1 - z².
    b = kDegreesPerRadian * std::atan(z / std::sqrt((1.0 - z) * (1.0 + z)));
    const double turns = (bigPi + p - std::atan(y / x)) / kTwoPi;
    // atan(y/x) covers only half a turn, so half a turn is added when x ≤ 0 to reach the right
    // quadrant. frac then wraps the result, so turns = -0.1 with x > 0 gives 0.9, which is 324°.
    l = 360.0 * frac(x > 0.0 ? turns : turns + 0.5);
}

}  // namespace astrivo
