// Fundamental arguments, the 1980 IAU theory of nutation, the obliquity of
// the ecliptic (IAU 1976) and the equation of the equinoxes.

#include <cmath>

#include "astrometry/novas.h"
#include "astrometry/nutation_terms.h"

namespace astrivo {

// Static local, so the cache is built on first use with date 0 and lives for the whole process.
NutationCache& nutationCache() {
    static NutationCache cache;
    return cache;
}

namespace {

// Adds value * trig(slot) over a series, smallest coefficient first.
template <std::size_t N>
double sumSeries(const std::array<SeriesCoefficient, N>& series,
                 const std::array<double, kArgumentSlotCount>& trig) {
    double sum = 0.0;
    for (const SeriesCoefficient& c : series) sum += c.value * trig[c.slot];
    return sum;
}

}  // namespace

// Each argument is a cubic in T, in radians. fmod keeps the sign of its input, so negative
// results, as before J2000, are shifted up by two pi.
void Novas::fundamentalArguments(double t, FundamentalArguments& args) const {
    const double twoPi = constants_.twoPi;
    args[0] = 2.3555483935439407 +
              t * (8328.691422883896 + t * (0.0001517951635553957 + t * 3.1028075591010306e-7));
    args[1] = 6.240035939326023 +
              t * (628.3019560241842 + t * (-2.7973749400020225e-6 - t * 5.817764173314431e-8));
    args[2] = 1.6279019339719611 +
              t * (8433.466158318453 + t * (-0.00006427174970469119 + t * 5.332950492204896e-8));
    args[3] = 5.198469513579922 +
              t * (7771.377146170642 + t * (-0.00003340851076525812 + t * 9.211459941081184e-8));
    args[4] = 2.1824386243609943 +
              t * (-33.75704593375351 + t * (0.00003614285992671591 + t * 3.878509448876288e-8));
    for (double& a : args) {
        a = std::fmod(a, twoPi);
        if (a < 0.0) a += twoPi;
    }
}

void Novas::nutationAngles(double t, double& dpsi, double& deps) const {
    FundamentalArguments args;
    fundamentalArguments(t, args);
    std::array<double, kArgumentSlotCount> sines;
    std::array<double, kArgumentSlotCount> cosines;
    // The sines and cosines are computed once per argument slot and shared by all four series.
    nutationArgumentTrig(args, sines, cosines);

    const double longitude = sumSeries(kLongitudeSeries, sines);
    const double longitudeRate = sumSeries(kLongitudeRateSeries, sines);
    const double obliquity = sumSeries(kObliquitySeries, cosines);
    const double obliquityRate = sumSeries(kObliquityRateSeries, cosines);
    // The rate series are scaled by T and added to the constant series. The sums are divided by
    // 10000 to give arcseconds.
    dpsi = (t * longitudeRate + longitude) / 10000.0;
    deps = (t * obliquityRate + obliquity) / 10000.0;
}

void Novas::obliquityAndNutation(double tjd, double& meanObliquity, double& trueObliquity,
                                 double& equationOfEquinoxes, double& dpsi, double& deps) const {
    NutationCache& cache = nutationCache();
    const double t = (tjd - constants_.j2000) / 36525.0;
    // A call within 1e-6 day (about 0.09 s) of the previous call's date reuses the cached angles
    // instead of summing the series again.
    if (std::fabs(tjd - cache.date) > 1.0e-6) {
        nutationAngles(t, cache.dpsi, cache.deps);
    }
    dpsi = cache.dpsi;
    deps = cache.deps;

    // IAU 1976 mean obliquity in arcseconds: at T = 0 it is 84381.448, or 23.4393 degrees.
    const double meanArcsec = 84381.448 - 46.815 * t - 0.00059 * t * t + 0.001813 * t * t * t;
    meanObliquity = meanArcsec / 3600.0;
    trueObliquity = (meanArcsec + deps) / 3600.0;

    FundamentalArguments args;
    fundamentalArguments(t, args);
    const double node = args[4];
    // dpsi cos(mean obliquity) plus the two terms in the Moon's node gives arcseconds; dividing by
    // 15 gives seconds of time.
    equationOfEquinoxes = (dpsi * std::cos(meanArcsec / constants_.arcsecPerRadian) +
                           0.00264 * std::sin(node) + 0.000063 * std::sin(2.0 * node)) /
                          15.0;
    // The key is the date of this call, whether or not it recomputed.
    cache.date = tjd;
}

}  // namespace astrivo
