#pragma once

#include <cstdint>
#include <vector>

#include "catalog/large_array.h"
#include "chart/star_projection.h"
#include "sky/geometry_types.h"

namespace astrivo {

// A sky index of the stars: the sphere cut into zones of about two degrees
// (declination bands, each cut into right-ascension sectors, a cap at each
// pole), each holding its stars in index order. For a view it marks the
// stars of every zone that may reach the canvas, so that a narrow view skips
// the rest of the catalogue with one bit test per star while the stars it
// keeps are still visited in index order.
class StarZones {
  public:
    // Brings the index in line with the vectors (rebuilt when they changed);
    // false, with no index held, when memory is short.
    bool refresh(const StarVectors& vectors);
    // Marks the stars of the zones that may reach the canvas of the
    // projector's view: within its reach of the centre, and with an image
    // that may touch the canvas (every star when the reach covers the sphere
    // or no index is held). Marking the same view again costs nothing.
    void mark(const StarProjector& projector);
    // Marks every star.
    void markAll();
    // The first index from `from` up to `end` (excluded) that may reach the
    // canvas of the last marked view, or `end` when there is none; skips 64
    // stars a step. A star passed over lies farther from the centre than the
    // reach.
    int32_t nextMayReach(int32_t from, int32_t end) const;

  private:
    struct Zone {
        Vec3 centre;  // unit vector at the middle of the zone
        // No point of the zone lies farther from the centre than this radius
        // (degrees, with a margin); its cosine and sine.
        double radiusDegrees;
        double cosRadius;
        double sinRadius;
        int32_t first;  // its stars: members_[first] up to members_[end - 1]
        int32_t end;
    };
    struct Band {
        int32_t firstZone;
        int32_t sectors;
    };

    // Cuts the sphere into the zones, none holding a star yet; done by the
    // first refresh, so an index never built costs nothing.
    void layOutZones();
    // Zone of a unit vector, or the zone of every view for one that is no
    // finite direction.
    int32_t zoneOf(const Vec3& v) const;
    void markZone(const Zone& zone);

    std::vector<Band> bands_;
    std::vector<Zone> zones_;  // the last one holds the stars with no direction
    LargeArray<int32_t> members_;
    LargeArray<uint64_t> marks_;
    int32_t count_ = 0;
    uint32_t vectorsGeneration_ = 0;
    bool everyStar_ = true;
    bool built_ = false;
    bool viewMarked_ = false;
    ViewGeometry markedView_;
};

}  // namespace astrivo
