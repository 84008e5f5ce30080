// Zones of about two degrees over the sphere, and the stars of each in
// index order, for skipping the stars a narrow view cannot show.

#include "chart/star_zones.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

namespace astrivo {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kDegree = kPi / 180.0;
constexpr int kBands = 90;
constexpr double kBandDegrees = 180.0 / kBands;
// Degrees added to a zone's radius: far beyond any rounding of a star's
// direction or of the zone it is put in.
constexpr double kRadiusMargin = 0.01;
// Points per side of the grid over a zone that finds its radius.
constexpr int kRadiusSamples = 9;

Vec3 direction(double raDegrees, double decDegrees) {
    const double c = std::cos(decDegrees * kDegree);
    return {c * std::cos(raDegrees * kDegree), c * std::sin(raDegrees * kDegree),
            std::sin(decDegrees * kDegree)};
}

double dot(const Vec3& a, const Vec3& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

double degreesBetween(const Vec3& a, const Vec3& b) {
    return std::acos(std::clamp(dot(a, b), -1.0, 1.0)) / kDegree;
}

// Sectors of a band: about two degrees wide along its edge nearer the
// equator; the bands at the poles are caps of one zone.
int sectorsOf(int band) {
    if (band == 0 || band == kBands - 1) return 1;
    const double low = -90.0 + band * kBandDegrees;
    const double edge = std::min(std::fabs(low), std::fabs(low + kBandDegrees));
    return std::max(3,
                    static_cast<int>(std::ceil(360.0 * std::cos(edge * kDegree) / kBandDegrees)));
}

// The farthest, in degrees, that a grid of points over the first sector of
// a band (right ascension 0 to `width`, declination `low` to a band higher)
// lies from the sector's centre.
double zoneRadius(const Vec3& centre, double width, double low) {
    double radius = 0.0;
    for (int i = 0; i < kRadiusSamples; ++i) {
        for (int j = 0; j < kRadiusSamples; ++j) {
            const double ra = i / (kRadiusSamples - 1.0) * width;
            const double dec = low + j * kBandDegrees / (kRadiusSamples - 1.0);
            radius = std::max(radius, degreesBetween(centre, direction(ra, dec)));
        }
    }
    return radius;
}

bool sameView(const ViewGeometry& a, const ViewGeometry& b) {
    return a.centre.ra == b.centre.ra && a.centre.dec == b.centre.dec && a.rotation == b.rotation &&
           a.halfViewAngle == b.halfViewAngle && a.width == b.width && a.height == b.height;
}

}  // namespace

void StarZones::layOutZones() {
    for (int band = 0; band < kBands; ++band) {
        const int sectors = sectorsOf(band);
        bands_.push_back(Band{static_cast<int32_t>(zones_.size()), sectors});
        const double low = -90.0 + band * kBandDegrees;
        const double width = 360.0 / sectors;
        // Every sector of a band is the first turned about the poles: one
        // radius serves them all.
        const Vec3 firstCentre = sectors == 1 ? Vec3{0.0, 0.0, band == 0 ? -1.0 : 1.0}
                                              : direction(width / 2.0, low + kBandDegrees / 2.0);
        const double radius = zoneRadius(firstCentre, width, low) + kRadiusMargin;
        for (int sector = 0; sector < sectors; ++sector) {
            Zone zone{};
            zone.centre = sector == 0 ? firstCentre
                                      : direction((sector + 0.5) * width, low + kBandDegrees / 2.0);
            zone.radiusDegrees = radius;
            zone.cosRadius = std::cos(radius * kDegree);
            zone.sinRadius = std::sin(radius * kDegree);
            zones_.push_back(zone);
        }
    }
    // The stars with no finite direction: marked for every view.
    zones_.push_back(Zone{Vec3{}, 360.0, 1.0, 0.0, 0, 0});
}

int32_t StarZones::zoneOf(const Vec3& v) const {
    const double length = std::sqrt(dot(v, v));
    if (!std::isfinite(length) || length == 0.0) return static_cast<int32_t>(zones_.size()) - 1;
    const double dec = std::asin(std::clamp(v.z / length, -1.0, 1.0)) / kDegree;
    const int band = std::clamp(static_cast<int>((dec + 90.0) / kBandDegrees), 0, kBands - 1);
    const Band& b = bands_[static_cast<std::size_t>(band)];
    double ra = std::atan2(v.y, v.x) / kDegree;
    if (ra < 0.0) ra += 360.0;
    const int sector = std::clamp(static_cast<int>(ra / (360.0 / b.sectors)), 0, b.sectors - 1);
    return b.firstZone + sector;
}

bool StarZones::refresh(const StarVectors& vectors) {
    if (built_ && vectorsGeneration_ == vectors.generation() && count_ == vectors.count()) {
        return true;
    }
    built_ = false;
    everyStar_ = true;
    viewMarked_ = false;
    if (zones_.empty()) layOutZones();
    vectorsGeneration_ = vectors.generation();
    count_ = vectors.count();
    const auto slots = static_cast<std::size_t>(count_) + 1;
    const std::size_t words = slots / 64 + 1;
    if ((members_.size() != slots && !members_.allocate(slots)) ||
        (marks_.size() != words && !marks_.allocate(words))) {
        members_.release();
        marks_.release();
        count_ = 0;
        return false;
    }
    // Counting sort by zone: star indices ascend within every zone.
    for (Zone& zone : zones_) zone.first = zone.end = 0;
    for (int32_t i = 1; i <= count_; ++i)
        ++zones_[static_cast<std::size_t>(zoneOf(vectors[i]))].end;
    int32_t next = 0;
    for (Zone& zone : zones_) {
        zone.first = next;
        next += zone.end;
        zone.end = zone.first;
    }
    for (int32_t i = 1; i <= count_; ++i) {
        Zone& zone = zones_[static_cast<std::size_t>(zoneOf(vectors[i]))];
        members_[static_cast<std::size_t>(zone.end++)] = i;
    }
    built_ = true;
    return true;
}

int32_t StarZones::nextMayReach(int32_t from, int32_t end) const {
    int32_t i = from;
    while (i < end) {
        if (everyStar_ || i < 1 || i > count_) return i;
        const auto word = static_cast<uint32_t>(i) >> 6;
        const uint64_t rest = marks_[word] >> (static_cast<uint32_t>(i) & 63u);
        // Marks never lie past the last star, so a mark found is a star.
        if (rest != 0) return std::min(end, i + static_cast<int32_t>(std::countr_zero(rest)));
        i = static_cast<int32_t>((word + 1) << 6);
    }
    return end;
}

void StarZones::markZone(const Zone& zone) {
    for (int32_t k = zone.first; k < zone.end; ++k) {
        const auto i = static_cast<uint32_t>(members_[static_cast<std::size_t>(k)]);
        marks_[i >> 6] |= uint64_t{1} << (i & 63u);
    }
}

void StarZones::markAll() {
    everyStar_ = true;
    viewMarked_ = false;
}

void StarZones::mark(const StarProjector& projector) {
    const double reachDegrees = projector.reachDegrees();
    if (!built_ || !(reachDegrees < 180.0)) {
        markAll();
        return;
    }
    const ViewGeometry& view = projector.view();
    if (viewMarked_ && sameView(view, markedView_)) return;
    std::memset(marks_.data(), 0, marks_.size() * sizeof(uint64_t));
    const Vec3& centre = projector.centre();
    const double cosReach = std::cos(reachDegrees * kDegree);
    const double sinReach = std::sin(reachDegrees * kDegree);
    for (const Zone& zone : zones_) {
        // A zone may hold a star within the reach when its centre lies
        // within reach + radius: the cosine of that sum by the addition rule.
        if (reachDegrees + zone.radiusDegrees >= 180.0) {
            markZone(zone);
            continue;
        }
        const double cosLimit = cosReach * zone.cosRadius - sinReach * zone.sinRadius;
        if (dot(centre, zone.centre) >= cosLimit &&
            projector.mayShowNear(zone.centre, zone.radiusDegrees)) {
            markZone(zone);
        }
    }
    everyStar_ = false;
    viewMarked_ = true;
    markedView_ = view;
}

}  // namespace astrivo
