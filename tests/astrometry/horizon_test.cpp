/*
 * Checks the conversion of right ascension and declination to zenith distance and azimuth at a
 * site, together with the refraction it can apply. Fixed geometric cases, a comparison with ERFA
 * at random sites and dates, and values from Bennett's formula exercise three refraction options.
 * Option 0 applies none. Option 1 uses a standard atmosphere scaled by height. Option 2 uses the
 * site's temperature and pressure.
 */
#include <erfa.h>
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "astrometry/novas.h"
#include "astrometry/test_dates.h"

namespace astrivo {
namespace {

using testing::kJ2000;
using testing::kPi;

constexpr double kD2r = kPi / 180.0;

// The outputs start at -1, so any value left unwritten shows up in a failing check.
struct Horizon {
    double zd = -1.0, az = -1.0, ra = -1.0, dec = -1.0;
};

// The three arguments after the date are zero in every call here.
Horizon toHorizon(const Novas& novas, const SiteLocation& site, double jd, double raHours,
                  double decDegrees, std::int16_t option) {
    Horizon h;
    novas.equatorialToHorizon(jd, 0.0, 0.0, 0.0, site, raHours, decDegrees, option, h.zd, h.az,
                              h.ra, h.dec);
    return h;
}

// The fields are latitude 40, longitude -75, height 0, temperature 10 and pressure 1010, in the
// order the refraction tests rely on.
const SiteLocation kPhiladelphia{40.0, -75.0, 0.0, 10.0, 1010.0};
// The sidereal tests give 18.697138 h of apparent sidereal time at J2000. Longitude -75 degrees is
// -5 h, which leaves 13.697138 h, so an object at this right ascension sits on the local meridian.
constexpr double kLocalSiderealTime = 13.697138;  // hours, at J2000 for longitude -75

TEST(EquatorialToHorizon, PutsAMeridianObjectSouthOfTheZenith) {
    Novas novas;
    // At latitude 40 a meridian object at declination 20 is 20 degrees from the zenith, due south
    // at azimuth 180.
    const Horizon h = toHorizon(novas, kPhiladelphia, kJ2000, kLocalSiderealTime, 20.0, 0);
    EXPECT_NEAR(h.zd, 20.0, 1e-5);
    EXPECT_NEAR(h.az, 180.0, 1e-4);
    EXPECT_EQ(h.ra, kLocalSiderealTime);  // no refraction: the inputs come back
    EXPECT_EQ(h.dec, 20.0);
}

TEST(EquatorialToHorizon, PutsARisingEquatorObjectEastAndRefractsIt) {
    Novas novas;
    // Adding six hours of right ascension makes the hour angle -6 h, which puts an object on the
    // equator on the eastern horizon.
    const double ra = kLocalSiderealTime + 6.0;
    const Horizon plain = toHorizon(novas, kPhiladelphia, kJ2000, ra, 0.0, 0);
    EXPECT_NEAR(plain.zd, 90.0, 1e-5);
    EXPECT_NEAR(plain.az, 90.0, 1e-5);
    const Horizon refracted = toHorizon(novas, kPhiladelphia, kJ2000, ra, 0.0, 1);
    // Option 1 lifts the object by about 0.48 degrees, and the returned declination moves from 0
    // to about 0.31 degrees to match.
    EXPECT_NEAR(refracted.zd, 89.518, 0.0005);
    EXPECT_NEAR(refracted.dec, 0.310, 0.0005);
}

TEST(EquatorialToHorizon, GivesAFiniteAzimuthAtTheZenith) {
    Novas novas;
    // At the pole the zenith has declination 90, where azimuth has no single value, but the result
    // must still fall in [0, 360).
    const SiteLocation pole{90.0, 0.0, 0.0, 10.0, 1010.0};
    const Horizon h = toHorizon(novas, pole, kJ2000, 5.0, 90.0, 0);
    EXPECT_NEAR(h.zd, 0.0, 1e-12);
    EXPECT_GE(h.az, 0.0);
    EXPECT_LT(h.az, 360.0);
}

TEST(EquatorialToHorizon, AgreesWithErfaHd2aeAtRandomPlacesAndDates) {
    Novas novas;
    std::mt19937 rng(2024);
    std::uniform_real_distribution<double> jd(2305447.5, 2524593.5), lat(-89.0, 89.0),
        lon(-180.0, 180.0), ra(0.0, 24.0), dec(-90.0, 90.0);
    int azimuthsChecked = 0;
    for (int i = 0; i < 300; ++i) {
        const double date = i == 0 ? kJ2000 : jd(rng);
        const SiteLocation site{lat(rng), lon(rng), 0.0, 10.0, 1010.0};
        const double raHours = ra(rng), decDegrees = dec(rng);
        const Horizon h = toHorizon(novas, site, date, raHours, decDegrees, 0);

        // Hour angle is apparent sidereal time plus east longitude minus right ascension, all in
        // radians. Sidereal time comes from ERFA's 1982 GMST plus its 1994 equation of the
        // equinoxes.
        const double gast = eraGmst82(date, 0.0) + eraEqeq94(date, 0.0);
        const double hourAngle = gast + site.longitude * kD2r - raHours * 15.0 * kD2r;
        double az = 0.0, el = 0.0;
        eraHd2ae(hourAngle, decDegrees * kD2r, site.latitude * kD2r, &az, &el);
        // ERFA gives elevation, which is 90 degrees minus the zenith distance.
        EXPECT_NEAR(90.0 - h.zd, el / kD2r, 1e-7) << i;
        if (h.zd > 0.1) {  // the azimuth is ill-conditioned at the zenith
            // Adding 540 keeps the fmod argument positive, and subtracting 180 maps the difference
            // into [-180, 180). For example, azimuths of 359.9 and 0.1 compare as -0.2.
            double diff = std::fmod(h.az - az / kD2r + 540.0, 360.0) - 180.0;
            EXPECT_NEAR(diff, 0.0, 1e-7) << i;
            ++azimuthsChecked;
        }
        EXPECT_GE(h.az, 0.0);
        EXPECT_LT(h.az, 360.0);
    }
    // At least 200 of the 300 cases must lie away from the zenith, so the azimuth check cannot
    // quietly drop out.
    EXPECT_GE(azimuthsChecked, 200);
}

struct RefractionCase {
    double zd;
    double expected;
    double tolerance;
};

class RefractionAngle : public ::testing::TestWithParam<RefractionCase> {};

TEST_P(RefractionAngle, FollowsBennettsFormulaAtSeaLevel) {
    Novas novas;
    const RefractionCase c = GetParam();
    EXPECT_NEAR(novas.refractionAngle(kPhiladelphia, 1, c.zd), c.expected, c.tolerance);
}

// Near the zenith (0.05 degrees) and below the horizon (91.5 degrees) the angle is exactly zero.
// At 45 degrees it is about 0.0166 degrees, and it grows quickly towards and past the horizon.
INSTANTIATE_TEST_SUITE_P(EdgeCases, RefractionAngle,
                         ::testing::Values(RefractionCase{0.05, 0.0, 0.0},
                                           RefractionCase{91.5, 0.0, 0.0},
                                           RefractionCase{45.0, 0.0166, 0.00005},
                                           RefractionCase{90.0, 0.574, 0.0005},
                                           RefractionCase{91.0, 0.830, 0.0005}));

TEST(RefractionAngle, UsesTheSiteWeatherOnlyWithOptionTwo) {
    Novas novas;
    const SiteLocation cold{0.0, 0.0, 3000.0, -20.0, 1040.0};
    const double standard = novas.refractionAngle(kPhiladelphia, 1, 80.0);
    // Option 2 scales the option 1 value by pressure over absolute temperature: (1040/253) /
    // (1010/283), where -20 °C is 253 K and 10 °C is 283 K.
    EXPECT_NEAR(novas.refractionAngle(cold, 2, 80.0),
                standard * (1040.0 / 253.0) / (1010.0 / 283.0), 1e-12);
    // Option 1 ignores the weather and scales by exp(-height / 9100), here with a height of 3000.
    EXPECT_NEAR(novas.refractionAngle(cold, 1, 80.0), standard * std::exp(-3000.0 / 9100.0), 1e-12);
}

TEST(EquatorialToHorizon, RefractionLoopEndsWithAnExtremeAtmosphere) {
    Novas novas;
    // A dense, cold atmosphere makes the fixed-point iteration oscillate; the
    // loop must still stop and give finite numbers.
    const SiteLocation extreme{40.0, -75.0, 0.0, -270.0, 5000.0};
    // Temperature -270 and pressure 5000 with option 2, near the horizon where refraction is
    // largest.
    const Horizon h = toHorizon(novas, extreme, kJ2000, kLocalSiderealTime + 5.9, 0.0, 2);
    EXPECT_TRUE(std::isfinite(h.zd));
    EXPECT_TRUE(std::isfinite(h.az));
}

}  // namespace
}  // namespace astrivo
