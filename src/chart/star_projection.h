#pragma once

#include <cstdint>
#include <optional>

#include "catalog/large_array.h"
#include "catalog/star_store.h"
#include "core/sky_point.h"
#include "sky/geometry_types.h"
#include "sky/projection.h"

namespace astrivo {

// Unit vectors of the stars of a store, computed with skyToVector
// from the stored single-precision angles in double precision, once for each
// state of the store (a load, a stored star, a new star count).
class StarVectors {
  public:
    // Brings the vectors in line with the store's stars 1 to its count;
    // returns false, and holds none, when memory is short.
    bool refresh(const StarStore& store);
    // True when the vectors held are those of the store's present stars.
    bool isCurrentFor(const StarStore& store) const;
    // Number of stars whose vectors are held (indices 1 to this count).
    int32_t count() const { return count_; }
    // Changes whenever the vectors are rebuilt.
    uint32_t generation() const { return generation_; }
    // Unit vector of star `index`, 1 to count(); equatorial frame.
    const Vec3& operator[](int32_t index) const {
        return vectors_[static_cast<std::size_t>(index)];
    }

  private:
    LargeArray<Vec3> vectors_;
    int32_t count_ = 0;
    const StarStore* store_ = nullptr;
    uint32_t version_ = 0;
    uint32_t generation_ = 0;
};

// The projection of ViewGeometry::skyToPixel prepared once for many stars: the
// centre's vector and its north and east directions. A star that cannot reach
// the canvas is rejected with one scalar product before any trigonometry; the
// others get the distance by the same arc-cosine as separationAndAngle and the
// position angle from the star's vector in the centre's basis, so every pixel
// is the one skyToPixel gives, up to a last-bit difference that only shows
// where the exact coordinate lies within 1e-9 of a whole pixel. Stars that
// separationAndAngle settles by its own rules, or that lie near the centre's
// meridian where its arc-cosine loses digits, go through it.
class StarProjector {
  public:
    // Prepares the current view of `view`.
    explicit StarProjector(const ViewGeometry& view);
    // Pixel of star p whose unit vector (from skyToVector) is v; a rejected
    // star is outside with pixel (-1, -1).
    PixelPoint project(SkyPoint p, const Vec3& v) const;
    // Pixel of the place in direction v (of any length) that has no stored
    // angles: the same as project of the angles of v, found from them only
    // where project itself goes through skyToPixel.
    PixelPoint projectDirection(const Vec3& v) const;
    // Unit vector of the view's centre.
    const Vec3& centre() const { return unitCentre_; }
    // Distance in degrees beyond which a star is rejected; 180 or more when
    // none is.
    double reachDegrees() const { return reachDegrees_; }
    // False only when no point within `radiusDegrees` of the unit vector
    // `point` can land on the canvas: the image of that cap lies within a
    // disc around the image of `point`, and the disc misses the canvas.
    bool mayShowNear(const Vec3& point, double radiusDegrees) const;
    // The view prepared.
    const ViewGeometry& view() const { return view_; }

  private:
    // True for the cases that separationAndAngle settles by its own rules:
    // p within 0.0001 degree of the centre in both angles, or on its meridian.
    bool settledByRule(SkyPoint p) const;
    // The pixel of v by the prepared frame, whose cosine with the centre is
    // `cosine`; none where v lies so near the centre's meridian that it
    // must go through skyToPixel.
    std::optional<PixelPoint> preparedPixel(const Vec3& v, double cosine) const;

    ViewGeometry view_;
    Vec3 centre_;
    Vec3 unitCentre_;
    double centreLength_ = 1.0;
    double reachDegrees_ = 180.0;
    Vec3 north_;  // unit vector toward north at the centre
    Vec3 east_;   // unit vector toward increasing right ascension at the centre
    double sinRotation_ = 0.0;
    double cosRotation_ = 1.0;
    double sinWestRotation_ =
        0.0;  // of the rotation plus 360 degrees, for stars west of the centre
    double cosWestRotation_ = 1.0;
    double scale_ = 0.0;
    double rejectBelow_ = -2.0;  // stars whose cosine of distance is lower never reach the canvas
};

}  // namespace astrivo
