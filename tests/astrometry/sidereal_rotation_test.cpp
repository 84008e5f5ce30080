/*
 * Checks sidereal time, precession, nutation, polar motion and the chain from Earth-fixed to J2000
 * coordinates, against ERFA and against the separate steps. siderealTime takes a date split into
 * two parts and an equation of the equinoxes in seconds of time, and returns hours in [0, 24).
 * Passing zero gives mean sidereal time, while the ee from obliquityAndNutation gives apparent
 * time. earthFixedToSpace applies polar motion, rotation by sidereal time, inverse nutation and
 * precession to J2000, and one test rebuilds that chain from the single steps.
 */
#include <erfa.h>
#include <gtest/gtest.h>

#include <cmath>

#include "astrometry/novas.h"
#include "astrometry/test_dates.h"

namespace astrivo {
namespace {

using testing::datesFrom1600To2200;
using testing::kJ2000;
using testing::kPi;

constexpr double kHoursPerRadian = 12.0 / kPi;

// Difference of two times of day in hours, across the 24 h wrap.
double hourDifference(double a, double b) {
    // fmod keeps the sign of a - b, so d lies in (-24, 24), and folding by 24 brings it into [-12,
    // 12]. For example, 23.9 h against 0.1 h gives -0.2 h.
    double d = std::fmod(a - b, 24.0);
    if (d > 12.0) d -= 24.0;
    if (d < -12.0) d += 24.0;
    return d;
}

TEST(SiderealTime, MatchesTheValuesAtJ2000) {
    Novas novas;
    // 67310.54841 s is mean sidereal time at J2000 noon, and dividing by 3600 gives 18.697374558
    // h.
    EXPECT_NEAR(novas.siderealTime(kJ2000, 0.0, 0.0), 67310.54841 / 3600.0, 1e-12);
    EXPECT_NEAR(novas.siderealTime(kJ2000, 0.0, 0.0), 18.697374558, 1e-9);
    // Resetting the cache makes obliquityAndNutation compute J2000 afresh.
    nutationCache() = NutationCache{};
    double meanObl, trueObl, ee, dpsi, deps;
    novas.obliquityAndNutation(kJ2000, meanObl, trueObl, ee, dpsi, deps);
    // ee of -0.85149 s is -0.00023653 h, so apparent time is 18.697374558 - 0.00023653 = 18.697138
    // h.
    EXPECT_NEAR(novas.siderealTime(kJ2000, 0.0, ee), 18.697138, 0.0000005);
}

TEST(SiderealTime, AgreesWithErfaGmst82AndEqeq94From1600To2200) {
    Novas novas;
    for (double jd : datesFrom1600To2200()) {
        const double gmst = novas.siderealTime(jd, 0.0, 0.0);
        EXPECT_GE(gmst, 0.0);
        EXPECT_LT(gmst, 24.0);
        // Comparing through hourDifference lets two values on either side of the 0/24 wrap agree.
        EXPECT_NEAR(hourDifference(gmst, eraGmst82(jd, 0.0) * kHoursPerRadian), 0.0, 1e-9) << jd;

        double meanObl, trueObl, ee, dpsi, deps;
        novas.obliquityAndNutation(jd, meanObl, trueObl, ee, dpsi, deps);
        const double gast = novas.siderealTime(jd, 0.0, ee);
        // ERFA's radians become hours through the factor 12/π.
        const double erfaGast = (eraGmst82(jd, 0.0) + eraEqeq94(jd, 0.0)) * kHoursPerRadian;
        EXPECT_NEAR(hourDifference(gast, erfaGast), 0.0, 1e-9) << jd;
    }
}

TEST(SiderealTime, SplitDateGivesTheSameTime) {
    Novas novas;
    // The two date parts are summed: 2451545.0 + 123.25 = 2451668.25.
    EXPECT_NEAR(novas.siderealTime(2451545.0, 123.25, 0.0),
                novas.siderealTime(2451668.25, 0.0, 0.0), 1e-9);
}

double length(const NovasVector& v) {
    return std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
}

void expectVectorNear(const NovasVector& a, const NovasVector& b, double tol) {
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(a[i], b[i], tol) << "component " << i;
}

// 0.09 + 0.25 + 0.66 = 1, so the tolerances below act as absolute errors.
const NovasVector kSample = {0.3, -0.5, 0.812403840463596};  // a unit vector

TEST(Precess, IsTheIdentityForEqualDates) {
    Novas novas;
    NovasVector out;
    novas.precess(kJ2000, kSample, kJ2000, out);
    expectVectorNear(out, kSample, 1e-16);
}

TEST(Precess, AgreesWithErfaPmat76) {
    Novas novas;
    for (double jd : datesFrom1600To2200(40)) {
        double r[3][3];
        // eraPmat76 carries J2000 mean coordinates to the mean coordinates of the date, so its
        // product with kSample is what precess must give.
        eraPmat76(jd, 0.0, r);
        NovasVector expected;
        for (int i = 0; i < 3; ++i) {
            expected[i] = r[i][0] * kSample[0] + r[i][1] * kSample[1] + r[i][2] * kSample[2];
        }
        NovasVector out;
        novas.precess(kJ2000, kSample, jd, out);
        expectVectorNear(out, expected, 1e-12);
    }
}

TEST(ApplyNutation, AgreesWithErfaNumatAndReturnsThroughTheInverse) {
    Novas novas;
    for (double jd : datesFrom1600To2200(40)) {
        double dpsi = 0.0, deps = 0.0, r[3][3];
        eraNut80(jd, 0.0, &dpsi, &deps);
        eraNumat(eraObl80(jd, 0.0), dpsi, deps, r);
        NovasVector expected;
        for (int i = 0; i < 3; ++i) {
            expected[i] = r[i][0] * kSample[0] + r[i][1] * kSample[1] + r[i][2] * kSample[2];
        }
        NovasVector trueOfDate, back;
        // Direction 0 goes from mean to true coordinates, as eraNumat does, and direction 1
        // applies the inverse.
        novas.applyNutation(jd, 0, kSample, trueOfDate);
        expectVectorNear(trueOfDate, expected, 1e-13);
        novas.applyNutation(jd, 1, trueOfDate, back);
        expectVectorNear(back, kSample, 1e-15);
    }
}

TEST(EarthFixedToSpace, WithNoDateTimeOrPoleReturnsTheInput) {
    Novas novas;
    NovasVector out;
    // With zero date, sidereal time and pole offsets, the output must equal the input exactly.
    novas.earthFixedToSpace(0.0, 0.0, 0.0, 0.0, kSample, out);
    EXPECT_EQ(out, kSample);
}

TEST(EarthFixedToSpace, WithOnlySiderealTimeRotatesAboutTheAxis) {
    Novas novas;
    // 7.5 h times 15 degrees per hour is 112.5 degrees.
    const double gast = 7.5;  // hours: 112.5 degrees
    NovasVector out;
    novas.earthFixedToSpace(0.0, gast, 0.0, 0.0, kSample, out);
    const double a = 112.5 * kPi / 180.0;
    // The expected result is a counterclockwise rotation about the z axis by 112.5 degrees, with z
    // unchanged.
    expectVectorNear(out,
                     {std::cos(a) * kSample[0] - std::sin(a) * kSample[1],
                      std::sin(a) * kSample[0] + std::cos(a) * kSample[1], kSample[2]},
                     1e-15);
}

TEST(EarthFixedToSpace, WithADateCarriesTrueOfDateToJ2000) {
    Novas novas;
    const double jd = 2460000.5;
    NovasVector out, meanOfDate, expected;
    novas.earthFixedToSpace(jd, 3.0, 0.1, -0.2, kSample, out);
    // Each step is a rotation, so the vector's length must stay 1.
    EXPECT_NEAR(length(out), 1.0, 1e-12);
    // Rebuild the chain by hand: pole, rotation, nutation (true to mean), precession.
    NovasVector wobbled, rotated;
    novas.applyPolarMotion(0.1, -0.2, kSample, wobbled);
    novas.rotateBySiderealTime(3.0, wobbled, rotated);
    double tt, tdbMinusTt;
    novas.ttFromTdb(jd, tt, tdbMinusTt);
    // tdbMinusTt is in seconds, so dividing by 86400 turns it into days, which are added to reach
    // TDB for nutation and precession.
    const double tdb = jd + tdbMinusTt / 86400.0;
    novas.applyNutation(tdb, 1, rotated, meanOfDate);
    novas.precess(tdb, meanOfDate, kJ2000, expected);
    expectVectorNear(out, expected, 1e-16);
    // Precessing back to the date undoes the precession step.
    NovasVector back;
    novas.precess(kJ2000, out, tdb, back);
    // Precessing from J2000 back to TDB recovers the mean-of-date vector.
    expectVectorNear(back, meanOfDate, 1e-9);
}

TEST(ApplyPolarMotion, TiltsByTheSmallAngles) {
    Novas novas;
    NovasVector out;
    // 206264.80624709636e-6 arcseconds is 1e-6 radian, so the pole vector tilts by -1e-6 along x.
    novas.applyPolarMotion(206264.80624709636e-6, 0.0, {0.0, 0.0, 1.0}, out);
    expectVectorNear(out, {-1e-6, 0.0, 1.0}, 1e-18);
}

}  // namespace
}  // namespace astrivo
