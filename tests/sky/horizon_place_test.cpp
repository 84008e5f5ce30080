// Places of the map to altitude and azimuth: with precise positions in
// GeoView the exact inverse of the horizon frame's offsets from the zenith,
// otherwise the series conversion unchanged.
#include "sky/horizon_place.h"

#include <gtest/gtest.h>

#include <cmath>

#include "sky/horizon_frame.h"
#include "sky/sky_geometry.h"
#include "support/sky_state_at.h"

namespace astrivo {
namespace {

SkyState geoViewAt(bool precise, float latitude, float longitude) {
    SkyState s = testing::skyStateAt(2026, 12, 17, 4.0);
    s.latitude = latitude;
    s.longitude = longitude;
    s.precisePositions = precise;
    s.viewMode = ViewMode::Geo;
    updateHorizonFrame(s);
    return s;
}

constexpr struct {
    float latitude, longitude;
} kSites[] = {{42.33f, -83.0492f}, {-33.92f, 18.42f}, {64.15f, -21.94f}, {0.0f, 0.0f}};

constexpr struct {
    double altitude, azimuth;
} kPlaces[] = {{45.0, 180.0}, {0.0, 90.0},    {-0.01, 271.5}, {0.01, 3.0},
               {80.0, 45.0},  {-30.0, 200.0}, {12.5, 359.5},  {89.0, 120.0}};

// A place put at (alt, az) by the offsets from the zenith comes back as
// (alt, az), to the precision of a single-precision place.
TEST(HorizonPlace, FromTheZenithInvertsTheHorizonFramesOffsets) {
    for (const auto& site : kSites) {
        const SkyState s = geoViewAt(true, site.latitude, site.longitude);
        const HorizonConversion conversion = horizonConversionOf(s);
        ASSERT_TRUE(conversion.fromZenith);
        for (const auto& p : kPlaces) {
            SCOPED_TRACE(::testing::Message() << site.latitude << "," << site.longitude << ": "
                                              << p.altitude << "," << p.azimuth);
            const SkyPoint place = offsetPosition(s.zenith, static_cast<float>(90.0 - p.altitude),
                                                  static_cast<float>(p.azimuth));
            const HorizonPlace back = horizonPlace(conversion, place);
            EXPECT_NEAR(back.altitude, p.altitude, 2e-5);
            EXPECT_NEAR(back.azimuth, p.azimuth, 2e-5 / std::cos(p.altitude * kD2r));
        }
        // The view centre the horizon frame placed is at the state's
        // altitude and azimuth.
        const HorizonPlace centre =
            horizonPlace(conversion, SkyPoint{s.centreRaDegrees(), s.centreDec, 0.0f});
        EXPECT_NEAR(centre.altitude, s.centreAlt, 2e-5);
        EXPECT_NEAR(centre.azimuth, s.centreAz, 2e-5);
    }
}

// Without precise positions, and in SkyView, the conversion is the series'
// to the last bit.
TEST(HorizonPlace, OtherwiseIsTheSeriesConversion) {
    for (const bool precise : {false, true}) {
        SkyState s = geoViewAt(precise, 42.33f, -83.0492f);
        if (precise) s.viewMode = ViewMode::Sky;
        const HorizonConversion conversion = horizonConversionOf(s);
        EXPECT_FALSE(conversion.fromZenith);
        for (const SkyPoint p : {SkyPoint{10.0f, 20.0f, 0.0f}, SkyPoint{101.28f, -16.72f, 0.0f},
                                 SkyPoint{359.9f, 89.0f, 0.0f}}) {
            double altitude = 0.0, azimuth = 0.0;
            equatorialToAltAz(s.latitude, s.longitude, s.julianDate, p.ra, p.dec, altitude,
                              azimuth);
            const HorizonPlace place = horizonPlace(conversion, p);
            EXPECT_EQ(place.altitude, altitude);
            EXPECT_EQ(place.azimuth, azimuth);
        }
    }
}

}  // namespace
}  // namespace astrivo
