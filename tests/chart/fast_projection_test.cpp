// The prepared star projection against the straightforward one: the same
// pixels for every star of the shipped catalogue and of 100,000 random stars
// in both view modes, except where the exact coordinate lies within 1e-9 of
// a whole pixel; and plots by both star paths that draw the same.

#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "chart/canvas_rig.h"
#include "chart/plot_pipeline.h"
#include "chart/star_file.h"
#include "chart/star_projection.h"
#include "chart/star_zones.h"
#include "core/c_locale_scope.h"
#include "core/sky_state.h"
#include "sky/body_table.h"
#include "sky/horizon_frame.h"
#include "support/quiet_plot_host.h"
#include "support/silent_progress.h"

namespace astrivo {
namespace {

namespace fs = std::filesystem;

constexpr int kRandomStars = 100000;
constexpr double kNearWhole = 1e-9;

using testing::QuietHost;

// A view of either mode: SkyView takes the centre and rotation as given,
// GeoView takes them as altitude and azimuth at 42.33° N on 1999-11-01 0h UT
// and derives the equatorial centre and the rotation by the horizon frame.
struct ViewCase {
    const char* name;
    ViewMode mode;
    double first;    // SkyView: right ascension; GeoView: altitude (degrees)
    double second;   // SkyView: declination; GeoView: azimuth (degrees)
    float rotation;  // SkyView only
    float viewAngle;
    int width;
    int height;
};

std::ostream& operator<<(std::ostream& out, const ViewCase& c) {
    return out << c.name;
}

ViewGeometry viewOf(const ViewCase& c) {
    SkyState s;
    s.viewMode = c.mode;
    s.viewAngle = c.viewAngle;
    if (c.mode == ViewMode::Geo) {
        s.year = 1999;
        s.month = 11;
        s.day = 1;
        s.hour = 0.0;
        s.minute = 0.0;
        s.centreAlt = c.first;
        s.centreAz = c.second;
        updateHorizonFrame(s);
    } else {
        s.setCentreRa(static_cast<float>(c.first));
        s.centreDec = static_cast<float>(c.second);
        s.rotation = c.rotation;
    }
    ViewGeometry view;
    view.setView(s.centreRaDegrees(), s.centreDec, s.rotation, s.viewAngle);
    view.setSize(c.width, c.height);
    return view;
}

// Whether x lies within kNearWhole of a whole number.
bool nearWhole(double x) {
    return std::fabs(x - std::nearbyint(x)) < kNearWhole;
}

// The canvas coordinates of a star before truncation, in long double by
// well-conditioned formulas (arc-tangents of the star's vector in the
// centre's basis), with the map's own degree factor, also in the 360 degrees
// from which a western position angle is taken.
struct ExactPixel {
    double x;
    double y;
};

ExactPixel exactPixel(const ViewGeometry& view, SkyPoint p) {
    using Real = long double;
    const Real d2r = kD2r;
    auto unit = [&](Real ra, Real dec) {
        const Real a = ra * d2r;
        const Real c = (90.0L - std::fabs(dec)) * d2r;
        const Real z = std::cos(c);
        return std::array<Real, 3>{std::cos(a) * std::sin(c), std::sin(a) * std::sin(c),
                                   dec < 0 ? -z : z};
    };
    const auto c = unit(view.centre.ra, view.centre.dec);
    const auto v = unit(p.ra, p.dec);
    const Real ca = view.centre.ra * d2r;
    const Real cd = (90.0L - std::fabs(Real{view.centre.dec})) * d2r;
    // North and east at the centre; at a pole north is taken as the geometry does.
    std::array<Real, 3> north{-std::cos(ca) * std::cos(cd), -std::sin(ca) * std::cos(cd),
                              std::sin(cd)};
    if (view.centre.dec < 0)
        north = {std::cos(ca) * std::cos(cd), std::sin(ca) * std::cos(cd), std::sin(cd)};
    if (std::fabs(view.centre.dec) == 90.0f) {
        const auto toward = unit(view.centre.dec > 0 ? view.centre.ra + 180.0L : view.centre.ra, 0);
        north = toward;
    }
    const std::array<Real, 3> east{north[1] * c[2] - north[2] * c[1],
                                   north[2] * c[0] - north[0] * c[2],
                                   north[0] * c[1] - north[1] * c[0]};
    const Real n = north[0] * v[0] + north[1] * v[1] + north[2] * v[2];
    const Real e = east[0] * v[0] + east[1] * v[1] + east[2] * v[2];
    const Real along = c[0] * v[0] + c[1] * v[1] + c[2] * v[2];
    const Real distance = std::atan2(std::sqrt(n * n + e * e), along) / d2r;
    // West of the centre the angle is 360 degrees less the unsigned one, by the map's factor.
    const Real unsignedAngle = std::atan2(std::fabs(e), n);
    const Real t = view.rotation * d2r + (e < 0 ? 360.0L * d2r - unsignedAngle : unsignedAngle);
    const Real r = static_cast<Real>(view.cy) / static_cast<Real>(view.halfViewAngle) * distance;
    return {static_cast<double>(view.cx - std::sin(t) * r),
            static_cast<double>(view.cy - std::cos(t) * r)};
}

using testing::loadStars;

// Uniform over the sphere, with a few stars on the poles, on the meridians
// of common view centres and at the centres themselves.
std::vector<SkyPoint> randomStars() {
    std::mt19937 random(31415);
    std::uniform_real_distribution<double> uniform(0.0, 1.0);
    std::vector<SkyPoint> stars;
    for (int i = 0; i < kRandomStars; ++i) {
        const double ra = 360.0 * uniform(random);
        const double dec = std::asin(2.0 * uniform(random) - 1.0) * 180.0 / M_PI;
        stars.push_back({static_cast<float>(ra), static_cast<float>(dec),
                         static_cast<float>(13.0 * uniform(random))});
    }
    for (float dec : {90.0f, -90.0f, 0.0f, 45.0f, 89.99f}) {
        for (float ra : {0.0f, 90.0f, 180.0f, 359.99f}) stars.push_back({ra, dec, 5.0f});
    }
    return stars;
}

// Which stars 1 to count the index keeps for the marked view, found by
// stepping from one kept star to the next.
std::vector<bool> keptStars(const StarZones& zones, int32_t count) {
    std::vector<bool> kept(static_cast<std::size_t>(count) + 1, false);
    for (int32_t i = zones.nextMayReach(1, count + 1); i <= count;
         i = zones.nextMayReach(i + 1, count + 1)) {
        kept[static_cast<std::size_t>(i)] = true;
    }
    return kept;
}

class FastProjection : public ::testing::TestWithParam<ViewCase> {
  protected:
    // Projects every star of the store both ways and checks the pixels.
    void expectSamePixels(const CatalogSet& store, int minimumInside) {
        const ViewGeometry view = viewOf(GetParam());
        StarVectors vectors;
        ASSERT_TRUE(vectors.refresh(store.stars));
        ASSERT_EQ(vectors.count(), store.stars.starCount());
        const StarProjector projector(view);
        int inside = 0;
        int nearWholeDifferences = 0;
        for (int32_t i = 1; i <= store.stars.starCount(); ++i) {
            const SkyPoint p = store.stars.starRecord(i);
            const PixelPoint fast = projector.project(p, vectors[i]);
            const PixelPoint plain = view.skyToPixel(p);
            inside += plain.inside ? 1 : 0;
            if (fast.inside == plain.inside &&
                (!plain.inside || (fast.x == plain.x && fast.y == plain.y))) {
                continue;
            }
            const ExactPixel exact = exactPixel(view, p);
            const double x = exact.x;
            const double y = exact.y;
            const bool xExcused =
                fast.x == plain.x || (nearWhole(x) && std::abs(fast.x - plain.x) == 1);
            const bool yExcused =
                fast.y == plain.y || (nearWhole(y) && std::abs(fast.y - plain.y) == 1);
            EXPECT_TRUE(xExcused && yExcused)
                << "star " << i << " at (" << p.ra << ", " << p.dec << "): fast (" << fast.x << ", "
                << fast.y << ", " << fast.inside << "), plain (" << plain.x << ", " << plain.y
                << ", " << plain.inside << "), exact (" << x << ", " << y << ")";
            ++nearWholeDifferences;
        }
        EXPECT_GE(inside, minimumInside);
        EXPECT_LE(nearWholeDifferences, 5);
    }
};

TEST_P(FastProjection, ShippedCatalogueLandsOnTheSamePixels) {
    CatalogSet store;
    store.files.setFileName(FileName::BrightStarCondensed, ASTRIVO_DATADIR "/BS_catalog_cond.dat");
    testing::SilentProgress progress;
    ASSERT_EQ(store.stars.load(Catalogue::BrightStar, store.files, progress), 9110);
    expectSamePixels(store, 0);
}

TEST_P(FastProjection, RandomStarsLandOnTheSamePixels) {
    CatalogSet store;
    loadStars(store, randomStars());
    expectSamePixels(store, 1);
}

// The sky index may skip a star only when the prepared projection would
// not draw it; in a narrow view it skips nearly the whole catalogue, and in
// any view it keeps few of the stars within the reach that miss the canvas.
TEST_P(FastProjection, TheSkyIndexKeepsEveryStarThatReachesTheCanvas) {
    CatalogSet store;
    loadStars(store, randomStars());
    const ViewGeometry view = viewOf(GetParam());
    StarVectors vectors;
    ASSERT_TRUE(vectors.refresh(store.stars));
    StarZones zones;
    ASSERT_TRUE(zones.refresh(vectors));
    const StarProjector projector(view);
    zones.mark(projector);
    const std::vector<bool> kept = keptStars(zones, store.stars.starCount());
    int drawn = 0;
    int skipped = 0;
    int keptOffCanvas = 0;
    for (int32_t i = 1; i <= store.stars.starCount(); ++i) {
        const bool inside = projector.project(store.stars.starRecord(i), vectors[i]).inside;
        drawn += inside ? 1 : 0;
        if (kept[static_cast<std::size_t>(i)]) {
            keptOffCanvas += inside ? 0 : 1;
            continue;
        }
        ++skipped;
        EXPECT_FALSE(inside) << "star " << i << " skipped but drawn";
    }
    EXPECT_GT(drawn, 0);
    if (GetParam().viewAngle <= 10.0f) {
        EXPECT_GT(skipped, store.stars.starCount() * 9 / 10);
    }
    // Zones two degrees wide reach a little past the edges; the circle
    // around the canvas's corners would keep about as many again as drawn.
    if (projector.reachDegrees() < 180.0 && drawn > 1000) {
        EXPECT_LT(keptOffCanvas, drawn / 3);
    }
}

// The same over many random views of every width, centres near the poles
// and the zero meridian included.
TEST(SkyIndex, KeepsEveryStarThatReachesTheCanvasOfRandomViews) {
    CatalogSet store;
    loadStars(store, randomStars());
    StarVectors vectors;
    ASSERT_TRUE(vectors.refresh(store.stars));
    StarZones zones;
    ASSERT_TRUE(zones.refresh(vectors));
    std::mt19937 random(2718);
    std::uniform_real_distribution<double> uniform(0.0, 1.0);
    for (int k = 0; k < 40; ++k) {
        ViewGeometry view;
        const float dec =
            k % 4 == 0 ? (k % 8 == 0 ? 89.5f : -89.95f)
                       : static_cast<float>(std::asin(2.0 * uniform(random) - 1.0) * 180.0 / M_PI);
        const float ra = k % 5 == 0 ? 359.9f : static_cast<float>(360.0 * uniform(random));
        const float angle = static_cast<float>(std::pow(10.0, -0.5 + 2.5 * uniform(random)));
        view.setView(ra, dec, static_cast<float>(360.0 * uniform(random)), angle);
        view.setSize(200 + static_cast<int>(1400 * uniform(random)),
                     200 + static_cast<int>(1000 * uniform(random)));
        const StarProjector projector(view);
        zones.mark(projector);
        const std::vector<bool> kept = keptStars(zones, store.stars.starCount());
        int wronglySkipped = 0;
        for (int32_t i = 1; i <= store.stars.starCount(); ++i) {
            if (!kept[static_cast<std::size_t>(i)] &&
                projector.project(store.stars.starRecord(i), vectors[i]).inside) {
                ++wronglySkipped;
            }
        }
        EXPECT_EQ(wronglySkipped, 0)
            << "view at " << ra << ", " << dec << " of " << angle << " degrees";
    }
}

// Indices of the stars StarLayer::draw draws from the store's first star to its last.
std::vector<int32_t> drawnIndices(StarLayer& stars, const CatalogSet& store) {
    std::vector<StarLayer::DrawnStar> drawn;
    stars.draw(store.stars, 1, store.stars.starCount() + 1, 15.0f, StarStyle::DiscLevel2,
               Element::Star, drawn);
    std::vector<int32_t> indices;
    for (const StarLayer::DrawnStar& star : drawn) indices.push_back(star.index);
    return indices;
}

TEST(SkyIndex, FollowsAStarStoredAfterThePreviousPlot) {
    testing::CanvasRig rig(500, 500, 350.0f, 20.0f, 0.0f, 5.0f);
    CatalogSet store;
    loadStars(store, {{10.0f, 10.0f, 5.0f}, {20.0f, -5.0f, 5.0f}});
    rig.stars.prepare(store.stars);
    EXPECT_TRUE(drawnIndices(rig.stars, store).empty());  // neither star is near
    store.stars.storeStar(1, 1, 350.0f, 20.0f, 5.0f);
    rig.stars.prepare(store.stars);
    EXPECT_EQ(drawnIndices(rig.stars, store), std::vector<int32_t>{1});
}

// Stars whose values are no finite numbers, or that are not brighter than
// the limit, are never drawn; the rest are drawn in index order with their
// magnitudes, by either path.
TEST(FastStarLayer, DrawsOnlyFiniteStarsBrighterThanTheLimit) {
    const float nan = std::nanf("");
    const float inf = std::numeric_limits<float>::infinity();
    for (StarLayer::StarPath path : {StarLayer::StarPath::Prepared, StarLayer::StarPath::PerStar}) {
        testing::CanvasRig rig(500, 500, 0.0f, 0.0f, 0.0f, 90.0f);
        rig.stars.setStarPath(path);
        CatalogSet store;
        loadStars(store, {{1.0f, 1.0f, 3.0f},
                          {nan, 1.0f, 3.0f},
                          {2.0f, inf, 3.0f},
                          {3.0f, 1.0f, -inf},
                          {4.0f, 1.0f, 6.0f},
                          {5.0f, 2.0f, 5.99f},
                          {6.0f, 1.0f, nan}});
        rig.stars.prepare(store.stars);
        std::vector<StarLayer::DrawnStar> drawn;
        rig.stars.draw(store.stars, 1, store.stars.starCount() + 1, 6.0f, StarStyle::DiscLevel2,
                       Element::Star, drawn);
        ASSERT_EQ(drawn.size(), 2u);
        EXPECT_EQ(drawn[0].index, 1);
        EXPECT_EQ(drawn[1].index, 6);
        EXPECT_FLOAT_EQ(drawn[1].mag, 5.99f);
        EXPECT_EQ(rig.canvas.lastStarPixel().x, drawn[1].pixel.x);
        EXPECT_EQ(rig.canvas.lastStarPixel().y, drawn[1].pixel.y);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Views, FastProjection,
    ::testing::Values(
        ViewCase{"DefaultGeoView", ViewMode::Geo, 45.0, 180.0, 0.0f, 90.0f, 600, 500},
        ViewCase{"GeoViewZenith", ViewMode::Geo, 90.0, 0.01, 0.0f, 90.0f, 1600, 1200},
        ViewCase{"GeoViewNorthLow", ViewMode::Geo, 10.0, 0.01, 0.0f, 10.0f, 800, 600},
        ViewCase{"GeoViewEastNarrow", ViewMode::Geo, 30.0, 95.0, 0.0f, 2.0f, 600, 500},
        ViewCase{"SkyViewEquinox", ViewMode::Sky, 0.0, 0.0, 0.0f, 90.0f, 600, 500},
        ViewCase{"SkyViewRotated", ViewMode::Sky, 123.4, -35.2, 37.5f, 60.0f, 700, 500},
        ViewCase{"SkyViewNorthPole", ViewMode::Sky, 0.0, 90.0, 0.0f, 40.0f, 600, 500},
        ViewCase{"SkyViewNearSouthPole", ViewMode::Sky, 200.0, -89.9, 300.0f, 10.0f, 600, 500},
        ViewCase{"SkyViewWholeSky", ViewMode::Sky, 90.0, 45.0, 90.0f, 360.0f, 600, 500},
        ViewCase{"SkyViewNarrow", ViewMode::Sky, 359.99, 0.5, 180.0f, 2.0f, 600, 500}),
    [](const ::testing::TestParamInfo<ViewCase>& info) { return std::string(info.param.name); });

// The calls of a plot that put pixels on the surface, with their colours.
std::vector<SurfaceCall> drawingCalls(const RecordingSurface& surface) {
    std::vector<SurfaceCall> drawn;
    for (const SurfaceCall& call : surface.calls()) {
        switch (call.op) {
            case SurfaceOp::Point:
            case SurfaceOp::Line:
            case SurfaceOp::Ellipse:
            case SurfaceOp::Rectangle:
            case SurfaceOp::Text:
                drawn.push_back(call);
                break;
            default:
                break;
        }
    }
    return drawn;
}

TEST(FastStarLayer, PlotsTheSameStarsAndSymbolsAsThePerStarPath) {
    struct LayerCase {
        ViewMode mode;
        float viewAngle;
        std::size_t plotted;   // at least this many stars are plotted
        bool precise = false;  // precise positions (in 2026: stars carried 0.36 degree)
    };
    for (const LayerCase& c :
         {LayerCase{ViewMode::Sky, 60.0f, 3000}, LayerCase{ViewMode::Geo, 60.0f, 3000},
          LayerCase{ViewMode::Sky, 8.0f, 50}, LayerCase{ViewMode::Geo, 8.0f, 50},
          LayerCase{ViewMode::Geo, 60.0f, 3000, true}, LayerCase{ViewMode::Geo, 8.0f, 50, true}}) {
        const ViewMode mode = c.mode;
        SCOPED_TRACE(std::to_string(static_cast<int>(mode)) + " " + std::to_string(c.viewAngle) +
                     " " + std::to_string(c.precise));
        testing::CanvasRig rig(800, 600);
        CatalogSet store;
        loadStars(store, randomStars());
        SkyState state;
        state.viewMode = mode;
        state.magLimit = 13.0f;
        state.viewAngle = c.viewAngle;
        state.showConLines = 0;
        state.showPlanets = 0;
        state.precisePositions = c.precise;
        if (c.precise) state.year = 2026;
        BodyTable bodies;
        QuietHost host;
        SkyScene scene;
        PlotContext plot{state, store, scene, rig.canvas, rig.stars, host};

        auto plotBy = [&](StarLayer::StarPath path) {
            rig.stars.setStarPath(path);
            rig.buffer.forget();
            scene = prepareView(state, store.stars, bodies);
            const PlotResult result = plotSky(plot, PlotTarget::Screen);
            std::vector<PlottedStar> list;
            for (int i = 1; i <= result.plotted.starCount(); ++i)
                list.push_back(result.plotted.star(i));
            return std::make_pair(list, drawingCalls(rig.buffer));
        };
        const auto plain = plotBy(StarLayer::StarPath::PerStar);
        const auto fast = plotBy(StarLayer::StarPath::Prepared);
        ASSERT_GE(plain.first.size(), c.plotted);
        ASSERT_EQ(fast.first.size(), plain.first.size());
        // With precise positions the per-star path draws the place of date
        // rounded to single precision, as places are stored, and the prepared
        // path the exact one: a star within that rounding of a pixel's edge
        // may land one pixel over. A handful at most.
        const int slack = c.precise ? 1 : 0;
        int overs = 0;
        for (std::size_t i = 0; i < plain.first.size(); ++i) {
            EXPECT_EQ(fast.first[i].starIndex, plain.first[i].starIndex) << i;
            EXPECT_LE(std::abs(fast.first[i].x - plain.first[i].x), slack) << i;
            EXPECT_LE(std::abs(fast.first[i].y - plain.first[i].y), slack) << i;
            overs += fast.first[i].x != plain.first[i].x || fast.first[i].y != plain.first[i].y;
        }
        EXPECT_LE(overs, 5);
        ASSERT_EQ(fast.second.size(), plain.second.size());
        for (std::size_t i = 0; i < plain.second.size(); ++i) {
            const SurfaceCall& a = fast.second[i];
            const SurfaceCall& b = plain.second[i];
            EXPECT_TRUE(a.op == b.op && std::abs(a.a - b.a) <= slack &&
                        std::abs(a.b - b.b) <= slack && std::abs(a.c - b.c) <= slack &&
                        std::abs(a.d - b.d) <= slack && a.pen == b.pen && a.brush == b.brush)
                << "call " << i << ": op " << static_cast<int>(a.op) << "/"
                << static_cast<int>(b.op) << " at " << a.a << "," << a.b << "/" << b.a << "," << b.b
                << " pen " << int(a.pen.r) << "," << int(a.pen.g) << "," << int(a.pen.b) << "/"
                << int(b.pen.r) << "," << int(b.pen.g) << "," << int(b.pen.b);
        }
    }
}

TEST(FastStarLayer, SeesAStarStoredAfterThePreviousPlot) {
    testing::CanvasRig rig(500, 500, 0.0f, 0.0f, 0.0f, 90.0f);
    CatalogSet store;
    loadStars(store, {{10.0f, 10.0f, 5.0f}, {20.0f, -5.0f, 5.0f}});
    rig.stars.prepare(store.stars);
    std::vector<StarLayer::DrawnStar> drawn;
    rig.stars.draw(store.stars, 1, 2, 15.0f, StarStyle::DiscLevel2, Element::Star, drawn);
    ASSERT_EQ(drawn.size(), 1u);
    const PixelPoint before = drawn[0].pixel;

    store.stars.storeStar(1, 1, 350.0f, 20.0f, 5.0f);
    rig.stars.prepare(store.stars);
    rig.stars.draw(store.stars, 1, 2, 15.0f, StarStyle::DiscLevel2, Element::Star, drawn);
    ASSERT_EQ(drawn.size(), 1u);
    const PixelPoint after = rig.canvas.lastStarPixel();
    const PixelPoint expected = rig.canvas.skyToPixel(store.stars.starRecord(1));
    EXPECT_NE(after.x, before.x);
    EXPECT_EQ(after.x, expected.x);
    EXPECT_EQ(after.y, expected.y);
}

}  // namespace
}  // namespace astrivo
