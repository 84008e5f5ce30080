/*
 * Tests updateHorizonFrame, which takes a SkyState holding an instant, a site and a requested
 * centre altitude and azimuth, and fills in its Julian date, zenith, centre RA/Dec and rotation.
 * Each test builds the state through geoState and runs the update. It then checks the result
 * against ERFA's sidereal time, against equatorialToAltAz, or by projecting onto an 800 by 600
 * canvas through canvasFor.
 */
#include "sky/horizon_frame.h"

#include <erfa.h>
#include <gtest/gtest.h>

#include <cmath>

#include "sky/projection.h"
#include "sky/sky_geometry.h"
#include "support/sky_state_at.h"

namespace astrivo {
namespace {

constexpr double kPi = 3.141592653589793;

// Folds a - b into -180..180 so that angles across the wrap compare closely; for a = 359.9 and b =
// 0.1, fmod gives 359.8, which becomes -0.2.
double angleDifference(double a, double b) {
    double d = std::fmod(a - b, 360.0);
    if (d > 180.0) d -= 360.0;
    if (d < -180.0) d += 360.0;
    return d;
}

// Every state shares the instant set by skyStateAt; only the site and the requested centre change.
SkyState geoState(float latitude, float longitude, double alt, double az) {
    SkyState s = testing::skyStateAt(2024, 3, 20, 21.0, 30.0);
    s.latitude = latitude;
    s.longitude = longitude;
    s.centreAlt = alt;
    s.centreAz = az;
    return s;
}

// Centres the canvas on the updated state's RA/Dec and rotation, so the zenith's place can be
// checked in pixels.
ViewGeometry canvasFor(const SkyState& s) {
    ViewGeometry g;
    g.setView(s.centreRaDegrees(), s.centreDec, s.rotation, s.viewAngle);
    g.setSize(800, 600);
    return g;
}

class HorizonFrame : public ::testing::Test {
  protected:
};

TEST_F(HorizonFrame, RecomputesTheJulianDateFromTheCalendar) {
    SkyState s = geoState(42.33f, -83.0492f, 45.0, 180.0);
    updateHorizonFrame(s);
    double djm0 = 0.0, djm = 0.0;
    ASSERT_EQ(eraCal2jd(2024, 3, 20, &djm0, &djm), 0);
    // ERFA's two-part modified Julian date plus the 21.0 and 30.0 given to skyStateAt, here 21.5
    // hours as a fraction of a day.
    EXPECT_DOUBLE_EQ(s.julianDate, djm0 + djm + 21.5 / 24.0);
}

TEST_F(HorizonFrame, ZenithIsTheLocalSiderealTimeAndTheLatitude) {
    for (float latitude : {-75.0f, -33.9f, 0.0f, 12.0f, 42.33f, 68.5f}) {
        for (float longitude : {-150.0f, -83.0492f, 0.0f, 139.7f}) {
            SkyState s = geoState(latitude, longitude, 30.0, 100.0);
            updateHorizonFrame(s);
            // Apparent sidereal time in radians; in degrees plus the east longitude it is the
            // zenith's RA.
            const double gast = eraGmst82(s.julianDate, 0.0) + eraEqeq94(s.julianDate, 0.0);
            const double lst = gast * 180.0 / kPi + longitude;
            EXPECT_NEAR(angleDifference(s.zenith.ra, lst), 0.0, 1e-4)
                << latitude << " " << longitude;
            EXPECT_NEAR(s.zenith.dec, latitude, 1e-4);
        }
    }
}

TEST_F(HorizonFrame, CentreAtAltitudeNinetyIsTheZenith) {
    SkyState s = geoState(42.33f, -83.0492f, 90.0, 180.0);
    updateHorizonFrame(s);
    EXPECT_NEAR(angleDifference(s.centreRaDegrees(), s.zenith.ra), 0.0, 1e-3);
    EXPECT_NEAR(s.centreDec, s.zenith.dec, 1e-4);
}

TEST_F(HorizonFrame, CentreHasTheRequestedAltitudeAndAzimuth) {
    SkyState s = geoState(-33.9f, 18.4f, 25.0, 250.0);
    updateHorizonFrame(s);
    double alt, az;
    equatorialToAltAz(s.latitude, s.longitude, s.julianDate, s.centreRaDegrees(), s.centreDec, alt,
                      az);
    EXPECT_NEAR(alt, 25.0, 1e-3);
    EXPECT_NEAR(az, 250.0, 1e-3);
}

TEST_F(HorizonFrame, ZenithIsStraightAboveTheCanvasCentre) {
    // Azimuths 0.01 and 359 straddle the wrap at north, and altitude -10 puts the centre below the
    // horizon.
    for (double az : {0.01, 45.0, 180.0, 271.0, 359.0}) {
        for (double alt : {-10.0, 0.0, 35.0, 80.0}) {
            SkyState s = geoState(51.5f, -0.1f, alt, az);
            updateHorizonFrame(s);
            EXPECT_GE(s.rotation, 0.0f);
            EXPECT_LE(s.rotation, 360.0f);
            const ViewGeometry g = canvasFor(s);
            const PixelPoint zenith = g.skyToPixel(s.zenith);
            EXPECT_NEAR(zenith.x, g.cx, 1) << alt << " " << az;
            // The zenith must have a smaller y than the centre, placing it above the centre on the
            // canvas.
            EXPECT_LT(zenith.y, g.cy) << alt << " " << az;
            // Further round in azimuth at the same altitude lies to the right.
            const SkyPoint later = offsetPosition(s.zenith, static_cast<float>(90.0 - alt),
                                                  static_cast<float>(az + 10.0));
            EXPECT_GT(g.skyToPixel(later).x, g.cx) << alt << " " << az;
        }
    }
}

TEST_F(HorizonFrame, StaysDefinedAtTheGeographicPoles) {
    for (float latitude : {90.0f, -90.0f}) {
        SkyState s = geoState(latitude, 20.0f, 60.0, 120.0);
        updateHorizonFrame(s);
        // At a pole the zenith's RA is not fixed by the site, so only its finiteness is checked;
        // the centre's |dec| must equal the requested altitude of 60.
        EXPECT_NEAR(std::fabs(s.zenith.dec), 90.0f, 1e-4f);
        EXPECT_TRUE(std::isfinite(s.zenith.ra));
        EXPECT_TRUE(std::isfinite(s.rotation));
        EXPECT_TRUE(std::isfinite(s.centreDec));
        EXPECT_NEAR(std::fabs(s.centreDec), 60.0f, 1e-3f);
        EXPECT_TRUE(canvasFor(s).skyToPixel(s.zenith).inside);
    }
}

}  // namespace
}  // namespace astrivo
