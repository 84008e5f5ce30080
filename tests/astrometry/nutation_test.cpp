/*
 * Checks the nutation term table, the sines and cosines built from the fundamental arguments, and
 * the nutation angles, obliquities and equation of the equinoxes, comparing against ERFA's 1980
 * nutation, 1980 obliquity and 1994 equation of the equinoxes. obliquityAndNutation keeps its
 * results in the shared nutationCache, keyed by date. For that reason the fixture resets the cache
 * before each test, and the cache tests follow its key from call to call.
 */
#include <erfa.h>
#include <gtest/gtest.h>

#include <cmath>

#include "astrometry/novas.h"
#include "astrometry/nutation_terms.h"
#include "astrometry/test_dates.h"

namespace astrivo {
namespace {

using testing::datesFrom1600To2200;
using testing::kArcsecPerRadian;
using testing::kJ2000;

constexpr double kArcsecPerDegree = 3600.0;

// Counts the terms with a nonzero longitude rate, a nonzero obliquity rate and a nonzero obliquity
// coefficient. The table must hold 14, 8 and 64 of these.
TEST(NutationTable, HasThePublishedShape) {
    int lonRates = 0, oblRates = 0, obl = 0;
    double smallest = 1e9;
    for (const NutationTerm& t : kNutationTerms) {
        lonRates += t.longitudeRate != 0.0;
        oblRates += t.obliquityRate != 0.0;
        obl += t.obliquity != 0.0;
        // The smallest magnitude among the nonzero coefficients must be exactly 1.
        smallest = std::fmin(smallest, std::fabs(t.longitude));
        if (t.obliquity != 0.0) smallest = std::fmin(smallest, std::fabs(t.obliquity));
    }
    EXPECT_EQ(lonRates, 14);
    EXPECT_EQ(oblRates, 8);
    EXPECT_EQ(obl, 64);
    EXPECT_EQ(smallest, 1.0);
    // The leading term depends only on the om argument and carries the largest coefficients in the
    // table.
    const NutationTerm& first = kNutationTerms[0];
    EXPECT_EQ(first.om, 1);
    EXPECT_EQ(first.longitude, -171996.0);
    EXPECT_EQ(first.longitudeRate, -174.2);
    EXPECT_EQ(first.obliquity, 92025.0);
    EXPECT_EQ(first.obliquityRate, 8.9);
}

// Each series must be sorted by absolute value, so its sum adds the small terms together before
// the large ones.
template <std::size_t N>
void expectIncreasingSize(const std::array<SeriesCoefficient, N>& series) {
    for (std::size_t i = 1; i < N; ++i) {
        EXPECT_LE(std::fabs(series[i - 1].value), std::fabs(series[i].value)) << i;
    }
}

TEST(NutationTable, SumsAddTheLargestTermLast) {
    expectIncreasingSize(kLongitudeSeries);
    expectIncreasingSize(kLongitudeRateSeries);
    expectIncreasingSize(kObliquitySeries);
    expectIncreasingSize(kObliquityRateSeries);
    // The sort order leaves the largest coefficient of each series in last place.
    EXPECT_EQ(kLongitudeSeries.back().value, -171996.0);
    EXPECT_EQ(kObliquitySeries.back().value, 92025.0);
}

TEST(NutationArguments, AdditionFormulasReproduceEveryTermArgument) {
    Novas novas;
    for (double t : {-4.0, -1.3, 0.0, 0.77, 2.0}) {
        FundamentalArguments args;
        novas.fundamentalArguments(t, args);
        std::array<double, kArgumentSlotCount> sines, cosines;
        // nutationArgumentTrig fills sines and cosines by slot. Each term names its slot and the
        // sign to apply to that slot's sine.
        nutationArgumentTrig(args, sines, cosines);
        for (const NutationTerm& term : kNutationTerms) {
            // Forms the term's argument directly, as its integer multipliers times the five
            // fundamental arguments.
            const double arg = term.l * args[0] + term.lp * args[1] + term.F * args[2] +
                               term.D * args[3] + term.om * args[4];
            // Agreement to 1e-13 for centuries from -4 to 2 bounds the error the addition formulas
            // build up.
            EXPECT_NEAR(term.sineSign * sines[term.slot], std::sin(arg), 1e-13);
            EXPECT_NEAR(cosines[term.slot], std::cos(arg), 1e-13);
        }
    }
}

TEST(FundamentalArguments, LieInOneTurn) {
    Novas novas;
    for (double t : {-6.0, -0.5, 0.0, 3.0}) {
        FundamentalArguments args;
        novas.fundamentalArguments(t, args);
        // Every argument must be reduced into [0, 2π).
        for (double a : args) {
            EXPECT_GE(a, 0.0);
            EXPECT_LT(a, 2.0 * testing::kPi);
        }
    }
}

TEST(NutationAngles, AgreeWithErfaNut80From1600To2200) {
    Novas novas;
    for (double jd : datesFrom1600To2200()) {
        double dpsi = 0.0, deps = 0.0, edpsi = 0.0, edeps = 0.0;
        // nutationAngles takes Julian centuries from J2000 and returns arcseconds, so ERFA's
        // radians are converted before comparing.
        novas.nutationAngles((jd - kJ2000) / 36525.0, dpsi, deps);
        eraNut80(jd, 0.0, &edpsi, &edeps);
        EXPECT_NEAR(dpsi, edpsi * kArcsecPerRadian, 1e-8) << jd;
        EXPECT_NEAR(deps, edeps * kArcsecPerRadian, 1e-8) << jd;
    }
}

// Each test that depends on the cache starts from a known key.
class ObliquityAndNutation : public ::testing::Test {
  protected:
    // The cache persists across calls and tests, and resetting it gives every test the same
    // starting key.
    void SetUp() override { nutationCache() = NutationCache{}; }
    Novas novas;
    double meanObl = 0.0, trueObl = 0.0, ee = 0.0, dpsi = 0.0, deps = 0.0;
};

TEST_F(ObliquityAndNutation, MatchesTheValuesAtJ2000) {
    // The true obliquity is the mean obliquity plus deps in degrees: 23.4392911 - 5.77381/3600 =
    // 23.4376873. The equation of the equinoxes ee is in seconds of time.
    novas.obliquityAndNutation(kJ2000, meanObl, trueObl, ee, dpsi, deps);
    EXPECT_NEAR(dpsi, -13.92339, 0.000005);
    EXPECT_NEAR(deps, -5.77381, 0.000005);
    EXPECT_NEAR(meanObl, 23.4392911, 0.00000005);
    EXPECT_NEAR(trueObl, 23.4376873, 0.00000005);
    EXPECT_NEAR(ee, -0.85149, 0.000005);
}

TEST_F(ObliquityAndNutation, AgreesWithErfaObl80AndEqeq94) {
    for (double jd : datesFrom1600To2200()) {
        novas.obliquityAndNutation(jd, meanObl, trueObl, ee, dpsi, deps);
        double edpsi = 0.0, edeps = 0.0;
        eraNut80(jd, 0.0, &edpsi, &edeps);
        // eraObl80 returns radians, which are converted to arcseconds and then to degrees.
        const double eMean = eraObl80(jd, 0.0) * kArcsecPerRadian / kArcsecPerDegree;
        EXPECT_NEAR(meanObl, eMean, 1e-9) << jd;
        EXPECT_NEAR(trueObl, eMean + edeps * kArcsecPerRadian / kArcsecPerDegree, 1e-9) << jd;
        // Multiplying radians by 86400 / 2π turns ERFA's equation of the equinoxes into seconds of
        // time.
        EXPECT_NEAR(ee, eraEqeq94(jd, 0.0) * 86400.0 / (2.0 * testing::kPi), 1e-9) << jd;
    }
}

TEST_F(ObliquityAndNutation, ReusesTheAnglesWithinAMicroDayOfThePreviousCall) {
    novas.obliquityAndNutation(kJ2000, meanObl, trueObl, ee, dpsi, deps);
    const double firstDpsi = dpsi, firstDeps = deps;
    // A run of calls each 5e-7 day after the previous one drifts far from the
    // first date but never recomputes: the key is the previous call's date.
    double jd = kJ2000;
    // 20000 steps of 5e-7 day move 0.01 day in all, yet each step lies under a micro-day from the
    // one before.
    for (int i = 0; i < 20000; ++i) {
        jd += 5e-7;
        novas.obliquityAndNutation(jd, meanObl, trueObl, ee, dpsi, deps);
        ASSERT_EQ(dpsi, firstDpsi);
        ASSERT_EQ(deps, firstDeps);
    }
    // The cache key has followed every call, so it now holds the last date used.
    EXPECT_EQ(nutationCache().date, jd);
    // A step above the threshold recomputes.
    novas.obliquityAndNutation(jd + 1.0, meanObl, trueObl, ee, dpsi, deps);
    EXPECT_NE(dpsi, firstDpsi);
}

TEST_F(ObliquityAndNutation, FirstCallAtDateZeroReturnsTheCacheStartValues) {
    // A reset cache already holds date 0, so a call at 0 hits the cache. It gets the start values:
    // zero nutation, and a true obliquity equal to the mean.
    novas.obliquityAndNutation(0.0, meanObl, trueObl, ee, dpsi, deps);
    EXPECT_EQ(dpsi, 0.0);
    EXPECT_EQ(deps, 0.0);
    EXPECT_EQ(trueObl, meanObl);
}

}  // namespace
}  // namespace astrivo
