#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "astrometry/apparent_frame.h"
#include "solar/body_index.h"
#include "solar/body_record.h"
#include "solar/spherical_astro.h"

namespace astrivo {

// Capacity of the planet listing text, terminating zero included.
inline constexpr std::size_t kPlanetListingSize = 2048;

// The places of the Sun, the planets, the Earth and the Moon for the instant
// of the last pass, with their listing text, computed by the solar-system
// series it owns. All angles are degrees.
class BodyTable {
  public:
    // Fills the body table (indices 0 Sun .. 10 Moon) and the planet listing for a UT Julian
    // date, equinox frame (0 of date, 1 J2000) and standpoint (0 geocentric, 1 topocentric),
    // given the observer's latitude and longitude and the zenith's ra, dec (degrees).
    void computeBodyPositions(double julianDate, int equinoxFrame, int standpoint, double latitude,
                              double longitude, float zenithRa, float zenithDec);
    // The same table and listing from the precise positions for the instant
    // and site of `frame` (see computePreciseBodies); nothing is computed
    // again when the last pass was one for the same instant, site and codes.
    void computePreciseBodyPositions(const ApparentFrame& frame, int equinoxFrame, int standpoint);
    // Returns the record of body 0..10 from the last pass; a zero record for any other index.
    BodyRecord bodyRecord(int body) const;
    // The name of body 0..10 as the listing gives it, without the spaces
    // that align it there; empty for any other index.
    static std::string_view bodyName(int body);
    // Returns the listing text of the last pass (empty before the first).
    const char* planetListing() const { return planetListing_.data(); }
    // Moon's geocentric ra, dec (degrees, mean equinox of date) and apparent diameter (degrees).
    void moonPlace(double julianDate, double& ra, double& dec, double& diameter) const;
    // The series engine; returns it by reference.
    SphericalAstro& sphericalAstro() { return sphericalAstro_; }

  private:
    void startListing(int equinoxFrame, int standpoint);
    void appendBodyLines(int body);

    // What the last precise pass was for; none after a series pass.
    struct PreciseInputs {
        double utJulianDate, ttJulianDate, latitude, localSidereal;
        int equinoxFrame, standpoint;
        bool operator==(const PreciseInputs&) const = default;
    };
    std::optional<PreciseInputs> lastPrecise_;

    SphericalAstro sphericalAstro_;
    std::array<BodyRecord, kBodyCount> bodyTable_{};
    std::array<char, kPlanetListingSize> planetListing_{};
};

}  // namespace astrivo
