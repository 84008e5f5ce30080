#pragma once

#include <array>

#include "core/sky_point.h"
#include "core/sky_state.h"
#include "sky/geometry_types.h"

namespace astrivo {

struct ApparentFrame;

// The frame the map is drawn in. Normally the catalogue's (J2000) frame, in
// which catalogue places are drawn as they are. With precise positions in
// GeoView it is the apparent frame of date of the plot's instant and site:
// catalogue places are carried to it by one rotation (bias, precession and
// nutation) and the aberration of the moving observer, so they stand where
// the horizon frame of date shows them.
class MapFrame {
  public:
    MapFrame() = default;  // the catalogue frame
    explicit MapFrame(const ApparentFrame& frame);

    // True for the apparent frame of date.
    bool ofDate() const { return ofDate_; }
    // A catalogue unit vector, and a catalogue place, on the map.
    Vec3 toMap(const Vec3& catalogue) const;
    SkyPoint toMap(SkyPoint catalogue) const;
    // The direction of toMap, not of unit length (off it by some 1e-8): the
    // few operations a star's projection needs.
    Vec3 toMapDirection(const Vec3& catalogue) const;
    // A map place carried back to the catalogue frame (rotation only; the
    // aberration, at most 21", is left in).
    Vec3 toCatalogueRoughly(const Vec3& map) const;
    // An upper bound of the angle (degrees) by which toMap moves a point
    // about the view centre: the rotation's angle and the aberration.
    double largestShiftDegrees() const { return largestShift_; }
    // An upper bound of what toCatalogueRoughly leaves out (degrees).
    double roughnessDegrees() const { return ofDate_ ? kAberrationBound : 0.0; }
    static constexpr double kAberrationBound = 21.0 / 3600.0;

  private:
    bool ofDate_ = false;
    std::array<std::array<double, 3>, 3> toDate_{};  // rows
    std::array<double, 3> beta_{};
    std::array<double, 3> betaOfDate_{};
    double largestShift_ = 0.0;
};

// The map frame of a prepared sky state (its instant, site and view mode).
MapFrame mapFrameOf(const SkyState& state);

// The apparent frame of the sky state's instant (UT, state.julianDate) and
// site (its latitude and longitude; the program keeps no height: sea level).
ApparentFrame apparentFrameOf(const SkyState& state);

}  // namespace astrivo
