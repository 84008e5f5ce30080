#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "astrometry/novas.h"
#include "core/sky_point.h"
#include "solar/body_index.h"
#include "solar/body_record.h"
#include "solar/spherical_astro.h"
#include "view/geometry_types.h"

namespace astrivo {

// Size of the caller buffer that formatHours and formatDegrees fill.
inline constexpr std::size_t kAngleTextSize = 16;
// Capacity of the planet listing text, terminating zero included.
inline constexpr std::size_t kPlanetListingSize = 2048;

// The astronomy bundle owned by the window and by the canvas: the astrometry
// module, the solar-system series and body table, the sexagesimal formatters
// and the spherical geometry of the sky map. All angles are degrees.
class AstroEngine {
  public:
    AstroEngine() = default;
    virtual ~AstroEngine() = default;

    // The astrometry module; returns it by reference.
    const Novas& novas() const { return novas_; }

    // ---- Sexagesimal text (astro_engine_format.cpp) ----

    // Writes a right ascension given in degrees as "hh:mm:ss.ss" (at most size - 1 characters).
    void formatHours(double degrees, char* text, std::size_t size) const;
    // Returns the text formatHours writes.
    std::string formatHours(double degrees) const;
    // Writes a signed angle in degrees as "[-]dd:mm:ss.s" (at most size - 1 characters).
    void formatDegrees(double degrees, char* text, std::size_t size) const;
    // Returns the text formatDegrees writes.
    std::string formatDegrees(double degrees) const;
    // Splits an angle in degrees into hours, minutes and seconds of time.
    void degreesToHms(double degrees, float& hours, float& minutes, float& seconds) const;
    // Splits an angle in degrees into degrees, arcminutes and arcseconds.
    void degreesToDms(double degrees, float& deg, float& minutes, float& seconds) const;

    // ---- Spherical geometry (astro_engine_geometry.cpp) ----

    // Unit vector of longitude lambda and latitude phi (degrees) in the equatorial frame.
    Vec3 skyToVector(double lambda, double phi) const;
    // Unit vector of an altitude and an azimuth (degrees) in the horizon frame.
    Vec3 horizonToVector(double altitude, double azimuth) const;
    // Longitude in [0, 360) and latitude (degrees) of a non-zero vector (x, y, z).
    void vectorToSky(double x, double y, double z, double& lambda, double& phi) const;
    // Scalar product of u and v.
    double dot(const Vec3& u, const Vec3& v) const;
    // Vector product u x v.
    Vec3 cross(const Vec3& u, const Vec3& v) const;
    // Euclidean length of v.
    double vectorLength(const Vec3& v) const;
    // Angular distance (degrees) and position angle ([0, 360) degrees, north
    // through east) of b seen from a. Always finite for finite inputs.
    SkyOffset separationAndAngle(SkyPoint a, SkyPoint b) const;
    // Point a prepared for separationFrom.
    SeparationOrigin separationOrigin(SkyPoint a) const;
    // separationAndAngle of b seen from a prepared point: the same values.
    SkyOffset separationFrom(const SeparationOrigin& a, SkyPoint b) const;
    // The point reached from `from` by moving `distance` degrees along position
    // angle `angle` degrees; its third value is 0.
    SkyPoint offsetPosition(SkyPoint from, float distance, float angle) const;
    // The parts of offsetPosition that depend on one argument each, for many
    // offsets from one point: the unit vector of `from` is skyToVector's;
    // the point `distance` degrees due north of `from`; the turn by the
    // position angle.
    Vec3 offsetNorthPoint(SkyPoint from, float distance) const;
    OffsetTurn offsetTurn(float angle) const;
    // offsetPosition from the prepared parts: the same point.
    SkyPoint offsetPosition(const Vec3& from, const Vec3& northPoint, const OffsetTurn& turn) const;
    // The direction of that point before it becomes angles (unit length to
    // rounding), and the point of a direction as offsetPosition gives it.
    Vec3 offsetVector(const Vec3& from, const Vec3& northPoint, const OffsetTurn& turn) const;
    SkyPoint offsetPoint(const Vec3& direction) const;
    // Altitude and azimuth (degrees, azimuth from north through east) of a
    // true-of-date ra, dec (degrees) at a place (degrees) and UT Julian date.
    void equatorialToAltAz(double latitude, double longitude, double julianDate, double ra,
                           double dec, double& altitude, double& azimuth) const;
    // Euclidean distance in pixels between (x1, y1) and (x2, y2).
    float pixelDistance(int x1, int y1, int x2, int y2) const;

  private:
    Novas novas_;  // first member: the astrometry module, then the series and the body table

  public:
    // ---- Body positions (solar-system series; astro_engine_bodies.cpp) ----

    // Fills the body table (indices 0 Sun .. 10 Moon) and the planet listing for a UT Julian
    // date, equinox frame (0 of date, 1 J2000) and standpoint (0 geocentric, 1 topocentric),
    // given the observer's latitude and longitude and the zenith's ra, dec (degrees).
    void computeBodyPositions(double julianDate, int equinoxFrame, int standpoint, double latitude,
                              double longitude, float zenithRa, float zenithDec);
    // Returns the record of body 0..10 from the last pass; a zero record for any other index.
    BodyRecord bodyRecord(int body) const;
    // Returns the listing text of the last pass (empty before the first).
    const char* planetListing() const { return planetListing_.data(); }
    // Moon's geocentric ra, dec (degrees, mean equinox of date) and apparent diameter (degrees).
    void moonPlace(double julianDate, double& ra, double& dec, double& diameter) const;
    // The series engine; returns it by reference.
    SphericalAstro& sphericalAstro() { return sphericalAstro_; }

  private:
    void appendBodyLines(int body);

    SphericalAstro sphericalAstro_;
    std::array<BodyRecord, kBodyCount> bodyTable_{};
    std::array<char, kPlanetListingSize> planetListing_{};

    // ---- End of body positions ----
};

}  // namespace astrivo
