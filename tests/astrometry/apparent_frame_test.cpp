// Apparent star places and horizon places of the precise positions against
// ERFA's own chains (eraAtci13, eraAtco13 with refraction off). The stars are
// taken without proper motion or parallax, and at least 10 degrees from the
// Sun: light deflection, which the map leaves out, stays below 0.05" there.
#include "astrometry/apparent_frame.h"

#include <erfa.h>
#include <gtest/gtest.h>

#include <cmath>

namespace astrivo {
namespace {

// Converts degrees to radians.
constexpr double kD2r = M_PI / 180.0;
constexpr double kArcsecond = M_PI / 180.0 / 3600.0;  // radians

struct Star {
    double ra, dec;  // J2000 catalogue place, degrees
};

// Eight catalogue places in both hemispheres, one within a degree of the north celestial pole.
const Star kStars[] = {{101.287, -16.716}, {279.234, 38.784}, {37.955, 89.264},   {213.915, 19.182},
                       {88.793, 7.407},    {310.358, 45.280}, {186.650, -63.099}, {0.5, -0.3}};
// UTC Julian dates; 2451545.0 is the J2000.0 epoch.
const double kUtcDates[] = {2437300.3, 2444239.5, 2451545.0, 2455197.8, 2458849.5, 2461390.9};
// Latitude and longitude (degrees) and height (metres), from a site at sea level to one above 4000
// m and one at latitude 78.
const GeodeticSite kSites[] = {
    {42.33, -83.05, 180.0}, {-33.9, 18.4, 0.0}, {78.2, 15.6, 20.0}, {19.82, -155.47, 4205.0}};

Vector3 unitOf(double ra, double dec) {
    return {std::cos(dec * kD2r) * std::cos(ra * kD2r), std::cos(dec * kD2r) * std::sin(ra * kD2r),
            std::sin(dec * kD2r)};
}

// Takes atan2 of the cross product's length and the dot product, which stays accurate for angles
// of a fraction of an arcsecond, where acos of the dot product loses precision.
double angleBetween(const Vector3& a, const Vector3& b) {
    const double c[3] = {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2],
                         a[0] * b[1] - a[1] * b[0]};
    return std::atan2(std::sqrt(c[0] * c[0] + c[1] * c[1] + c[2] * c[2]),
                      a[0] * b[0] + a[1] * b[1] + a[2] * b[2]);
}

// Degrees between a star and the Sun at a TT date.
double elongationFromSun(const Vector3& star, double tt) {
    double heliocentric[2][3], barycentric[2][3];
    eraEpv00(2451545.0, tt - 2451545.0, heliocentric, barycentric);
    // eraEpv00 gives the Earth's heliocentric position, so the Sun lies along its negative.
    const Vector3 sun{-heliocentric[0][0], -heliocentric[0][1], -heliocentric[0][2]};
    return angleBetween(star, sun) / kD2r;
}

TEST(ApparentFrameTest, StarPlacesOfDateAgreeWithEraAtci13) {
    double largest = 0.0;
    int compared = 0;
    for (double utc : kUtcDates) {
        // Any site will do here: eraAtci13 takes no site.
        const ApparentFrame frame = apparentFrameAt(utc, GeodeticSite{});
        for (const Star& s : kStars) {
            const Vector3 catalogue = unitOf(s.ra, s.dec);
            if (elongationFromSun(catalogue, frame.ttJulianDate) < 10.0) continue;
            double ri, di, eo;
            // Zero proper motion, parallax and radial velocity. The TT date is passed in one part.
            eraAtci13(s.ra * kD2r, s.dec * kD2r, 0.0, 0.0, 0.0, 0.0, frame.ttJulianDate, 0.0, &ri,
                      &di, &eo);
            // CIRS right ascension less the equation of the origins: of the equinox.
            const Vector3 expected = unitOf((ri - eo) / kD2r, di / kD2r);
            const double diff =
                angleBetween(apparentStarDirection(frame, catalogue, false), expected);
            EXPECT_LE(diff, 0.05 * kArcsecond) << s.ra << " " << s.dec << " at " << utc;
            largest = std::fmax(largest, diff);
            ++compared;
        }
    }
    // At most 6 dates × 8 stars = 48 places. This guards against the elongation filter skipping
    // most of them.
    EXPECT_GE(compared, 40);
    std::printf("  apparent places: largest difference %.4f\"\n", largest / kArcsecond);
}

TEST(ApparentFrameTest, HorizonPlacesAgreeWithEraAtco13WithoutRefraction) {
    double largest = 0.0;
    int compared = 0;
    for (double utc : kUtcDates) {
        for (const GeodeticSite& site : kSites) {
            const ApparentFrame frame = apparentFrameAt(utc, site);
            for (const Star& s : kStars) {
                const Vector3 catalogue = unitOf(s.ra, s.dec);
                if (elongationFromSun(catalogue, frame.ttJulianDate) < 10.0) continue;
                double aob, zob, hob, dob, rob, eo;
                // Takes dut1, polar motion, pressure, temperature and humidity as zero; zero
                // pressure turns refraction off. The wavelength is 0.55 micrometres. A nonzero
                // status (a dubious or unacceptable date) stops the test.
                ASSERT_EQ(eraAtco13(s.ra * kD2r, s.dec * kD2r, 0.0, 0.0, 0.0, 0.0, utc, 0.0, 0.0,
                                    site.longitude * kD2r, site.latitude * kD2r, site.height, 0.0,
                                    0.0, 0.0, 0.0, 0.0, 0.55, &aob, &zob, &hob, &dob, &rob, &eo),
                          0);
                double altitude, azimuth;
                horizonOfDate(frame, apparentStarDirection(frame, catalogue, true), altitude,
                              azimuth);
                // ERFA's azimuth runs from north through east. Both azimuths are negated alike, so
                // the two points compare on the sphere; altitude is 90 less the zenith distance.
                const Vector3 expected = unitOf(-aob / kD2r, 90.0 - zob / kD2r);
                const Vector3 actual = unitOf(-azimuth, altitude);
                const double diff = angleBetween(actual, expected);
                EXPECT_LE(diff, 0.1 * kArcsecond) << s.ra << " " << s.dec << " at " << utc;
                largest = std::fmax(largest, diff);
                ++compared;
            }
        }
    }
    // At most 6 × 4 × 8 = 192 places.
    EXPECT_GE(compared, 150);
    std::printf("  horizon places: largest difference %.4f\"\n", largest / kArcsecond);
}

TEST(ApparentFrameTest, TheZenithIsTheLocalSiderealTimeAndTheLatitude) {
    const GeodeticSite site{42.33, -83.05, 0.0};
    const ApparentFrame frame = apparentFrameAt(2461390.9, site);
    double ra, dec;
    // At zero height the zenith's declination equals the geodetic latitude given.
    zenithOfDate(frame, ra, dec);
    double altitude, azimuth;
    horizonOfDate(frame, unitOf(ra, dec), altitude, azimuth);
    EXPECT_NEAR(altitude, 90.0, 1e-9);
    EXPECT_NEAR(dec, 42.33, 1e-12);
    // UT1 is taken as the UTC date, as dut1 is zero above. The zenith's right ascension is the
    // apparent sidereal time plus the east longitude, which eraAnp wraps into 0 to 2π.
    const double gast = eraGst06a(2461390.9, 0.0, frame.ttJulianDate, 0.0);
    EXPECT_NEAR(ra, eraAnp(gast + site.longitude * kD2r) / kD2r, 1e-9);
}

}  // namespace
}  // namespace astrivo
