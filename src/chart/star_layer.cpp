#include "chart/star_layer.h"

#include <cmath>

#include "chart/star_colours.h"
#include "sky/sky_geometry.h"

namespace astrivo {
namespace {

// Below this many stars one pass over the whole catalogue costs less than
// finding the sky index's zones that reach the view (some ten thousand
// zones, each tested with a few inverse trigonometric functions), so the
// index is neither built nor marked.
constexpr int32_t kIndexedFromStars = 50000;

}  // namespace

void StarLayer::prepare(const StarStore& store, const MapFrame& map) {
    starInk_ = Element::Current;
    map_ = map;
    starProjector_.emplace(canvas_.view());
    // Short of memory there are no vectors, and draw goes star by star;
    // without the index every star is looked at.
    if (starVectors_.refresh(store) && starVectors_.count() >= kIndexedFromStars &&
        starZones_.refresh(starVectors_)) {
        if (!map_.ofDate()) {
            starZones_.mark(*starProjector_);
            return;
        }
        // The index holds catalogue places: it is marked for the view carried
        // back to the catalogue frame and widened by what the carrying moves.
        ViewGeometry wide = canvas_.view();
        const Vec3 centre = map_.toCatalogueRoughly(skyToVector(wide.centre.ra, wide.centre.dec));
        double ra, dec;
        vectorToSky(centre.x, centre.y, centre.z, ra, dec);
        wide.centre = SkyPoint{static_cast<float>(ra), static_cast<float>(dec), 0.0f};
        const double shift = map_.largestShiftDegrees();
        wide.halfViewAngle =
            static_cast<float>(wide.halfViewAngle * (1.0 + 3.0 * shift * kD2r) + 2.0 * shift);
        starZones_.mark(StarProjector(wide));
    } else {
        starZones_.markAll();
    }
}

PixelPoint StarLayer::projectStar(SkyPoint star, int32_t index) const {
    if (!map_.ofDate()) return starProjector_->project(star, starVectors_[index]);
    return starProjector_->projectDirection(map_.toMapDirection(starVectors_[index]));
}

namespace {

bool drawable(SkyPoint star, float magLimit) {
    // A star with a value that is no finite number (a magnitude of −∞
    // included) is never drawn.
    return star.mag < magLimit && std::isfinite(star.ra) && std::isfinite(star.dec) &&
           std::isfinite(star.mag);
}

// Pixels added to the radius of a search around a pixel: a star's pixel is
// its exact place truncated, less than 1.5 pixels away.
constexpr double kSearchMarginPixels = 2.0;

}  // namespace

void StarLayer::draw(const StarStore& store, int32_t from, int32_t end, float magLimit,
                     StarStyle style, Element colour, std::vector<DrawnStar>& drawn) {
    drawn.clear();
    // The Modern style draws each star in the colour of its colour index.
    const bool modern = canvas_.chartStyle() == ChartStyle::Modern;
    const StarColourTable& colours = starColourTable(canvas_.colourScheme());
    // Star by star when asked, and for stars with no prepared vector (short
    // of memory, or a store changed since prepare).
    if (starPath_ == StarPath::PerStar || from < 1 || end - 1 > starVectors_.count()) {
        for (int32_t i = from; i < end; ++i) {
            const SkyPoint star = map_.toMap(store.starRecord(i));
            if (!drawable(star, magLimit)) continue;
            if (modern) {
                const PixelPoint pixel = canvas_.skyToPixel(star);
                if (!pixel.inside) continue;
                canvas_.drawStarDisc(pixel, style, star.mag, colours[store.colourCode(i)]);
                drawn.push_back(DrawnStar{i, pixel, star.mag});
            } else if (canvas_.drawStar(star, style, colour)) {
                drawn.push_back(DrawnStar{i, canvas_.lastStarPixel(), star.mag});
            }
        }
        return;
    }
    starBatch_.clear();
    for (int32_t i = starZones_.nextMayReach(from, end); i < end;
         i = starZones_.nextMayReach(i + 1, end)) {
        const SkyPoint star = store.starRecord(i);
        if (drawable(star, magLimit)) starBatch_.push_back(BatchStar{i, star, PixelPoint{}});
    }
    for (BatchStar& s : starBatch_) s.pixel = projectStar(s.star, s.index);
    for (const BatchStar& s : starBatch_) {
        if (!s.pixel.inside) continue;
        if (modern) {
            canvas_.drawStarDisc(s.pixel, style, s.star.mag, colours[store.colourCode(s.index)]);
            drawn.push_back(DrawnStar{s.index, s.pixel, s.star.mag});
            continue;
        }
        // The colour only changes the surface's ink: set it once for the layer.
        if (colour != starInk_) {
            if (colour != Element::Current) canvas_.setElementColour(colour);
            starInk_ = colour;
        }
        canvas_.drawStarSymbol(s.pixel, style, Element::Current, s.star.mag);
        drawn.push_back(DrawnStar{s.index, s.pixel, s.star.mag});
    }
}

// The map never shrinks a distance (azimuthal equidistant: true along the
// radius, stretched across it), so a star drawn within `radius` pixels lies
// within (radius + margin) / scale degrees of the sky point under the pixel:
// the stars of the index outside that cap are passed over with one scalar
// product, and only the few inside are projected.
std::optional<StarLayer::NearStar> StarLayer::nearestDrawnStar(const StarStore& store,
                                                               float magLimit, int x, int y,
                                                               float radius) const {
    if (!starProjector_ || !starVectors_.isCurrentFor(store)) return std::nullopt;
    const ViewGeometry& view = starProjector_->view();
    const SkyPoint under = view.pixelToSky(x, y);
    const Vec3 at = map_.toCatalogueRoughly(skyToVector(under.ra, under.dec));
    const double capDegrees =
        (radius + kSearchMarginPixels) / std::fabs(view.scale()) + map_.roughnessDegrees();
    const double cosCap = capDegrees < 180.0 ? std::cos(capDegrees * kD2r) : -2.0;
    std::optional<NearStar> best;
    const int32_t end = starVectors_.count() + 1;
    for (int32_t i = starZones_.nextMayReach(1, end); i < end;
         i = starZones_.nextMayReach(i + 1, end)) {
        if (dot(starVectors_[i], at) < cosCap) continue;
        const SkyPoint star = store.starRecord(i);
        if (!drawable(star, magLimit)) continue;
        const PixelPoint pixel = projectStar(star, i);
        if (!pixel.inside) continue;
        const float d = pixelDistance(x, y, pixel.x, pixel.y);
        if (d < radius && (!best || d < best->distance)) best = NearStar{i, d};
    }
    return best;
}

}  // namespace astrivo
