// The scheme shared by the Sun and planet perturbation series of Montenbruck &
// Pfleger: mean anomalies, tables of multiple angles and the summation of
// the periodic terms.
#include <cmath>

#include "solar/solar_constants.h"
#include "solar/spherical_astro.h"

namespace astrivo {

void SphericalAstro::startSeries(double t) {
    t_ = t;
    dL_ = 0.0;
    dR_ = 0.0;
    dB_ = 0.0;
}

double SphericalAstro::setMeanAnomaly(int planet, double a, double b) {
    meanAnomaly_[planet] = kTwoPi * frac(a + b * t_);
    return meanAnomaly_[planet];
}

double SphericalAstro::longPeriodSine(double a, double b) const {
    return std::sin(kTwoPi * (a + b * t_));
}

double SphericalAstro::assembleLongitude(double l0, int planet, double secular) const {
    return 360.0 * frac(l0 + meanAnomaly_[planet] / kTwoPi + (secular + dL_) / 1296000.0);
}

void SphericalAstro::buildOwnTable(double m, int pMin, int pMax) {
    ownCos(0) = 1.0;
    ownSin(0) = 0.0;
    if (multipleAngles_ == MultipleAngles::DirectTrig) {
        for (int k = 1; k <= pMax; ++k) {
            ownCos(k) = std::cos(k * m);
            ownSin(k) = std::sin(k * m);
        }
    } else {
        ownCos(1) = std::cos(m);
        ownSin(1) = std::sin(m);
        for (int k = 2; k <= pMax; ++k) {
            addAngles(ownCos(k - 1), ownSin(k - 1), ownCos(1), ownSin(1), ownCos(k), ownSin(k));
        }
    }
    for (int k = 1; k <= -pMin; ++k) {
        ownCos(-k) = ownCos(k);
        ownSin(-k) = -ownSin(k);
    }
}

void SphericalAstro::buildPerturberTable(double m, int qMin, int qMax) {
    perturberCos(0) = 1.0;
    perturberSin(0) = 0.0;
    if (multipleAngles_ == MultipleAngles::DirectTrig) {
        for (int q = qMin; q <= qMax; ++q) {
            if (q != 0) setPerturberEntry(q, std::cos(q * m), std::sin(q * m));
        }
        return;
    }
    // Downwards from the cosine and sine of -M; the few positive entries
    // mirror -M and add it to itself.
    setPerturberEntry(-1, std::cos(m), -std::sin(m));
    for (int q = -1; q > qMin; --q) {
        addAngles(perturberCos(q), perturberSin(q), perturberCos(-1), perturberSin(-1),
                  perturberCos(q - 1), perturberSin(q - 1));
    }
    if (qMax >= 1) setPerturberEntry(1, perturberCos(-1), -perturberSin(-1));
    if (qMax >= 2) {
        addAngles(perturberCos(1), perturberSin(1), perturberCos(1), perturberSin(1),
                  perturberCos(2), perturberSin(2));
    }
}

void SphericalAstro::setPerturberEntry(int q, double c, double s) {
    perturberCos(q) = c;
    perturberSin(q) = s;
}

void SphericalAstro::addTerm(const SeriesTerm& term) {
    if (term.k == 0) {
        addAngles(ownCos(term.p), ownSin(term.p), perturberCos(term.q), perturberSin(term.q), u_,
                  v_);
    } else {
        // The T^k part of the row before: its argument times T once more.
        u_ *= t_;
        v_ *= t_;
    }
    dL_ += term.dLc * u_ + term.dLs * v_;
    dR_ += term.dRc * u_ + term.dRs * v_;
    dB_ += term.dBc * u_ + term.dBs * v_;
}

void SphericalAstro::addTerms(std::span<const SeriesTerm> terms) {
    for (const SeriesTerm& term : terms) addTerm(term);
}

}  // namespace astrivo
