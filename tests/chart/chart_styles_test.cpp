// The layers of the plot as each chart style draws them: their order on
// the surface, what a layer left out of a style's list leaves undrawn, and
// a layer put into a list drawn in its place.

#include "chart/chart_styles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "chart/canvas_rig.h"
#include "chart/layers/layers.h"
#include "chart/modern_style.h"
#include "chart/plot_pipeline.h"
#include "chart/shipped_catalog.h"
#include "sky/body_table.h"
#include "solar/body_index.h"

namespace astrivo {
namespace {

using testing::CanvasRig;

constexpr int kWidth = 600;
constexpr int kHeight = 500;

// Keeps each stage with the number of calls the buffer had recorded when
// it was reported.
class StageHost : public PlotHost {
  public:
    explicit StageHost(const RecordingSurface& buffer) : buffer_(buffer) {}
    void reportStage(std::string_view text) override {
        stages.push_back({std::string(text), buffer_.calls().size()});
    }
    void reportStarProgress(std::string_view) override {}
    void processPendingEvents() override {}

    struct Stage {
        std::string text;
        std::size_t callsBefore;
    };
    std::vector<Stage> stages;

  private:
    const RecordingSurface& buffer_;
};

// A test layer: a text no other layer writes.
constexpr const char* kMarker = "TEST LAYER";
void markerLayer(const LayerContext& layer) {
    layer.plot.canvas.drawLabel(kMarker, 100, 100, 0, 0, LabelFont::Small, Element::Star);
}

// The default view of the window (GeoView facing south, 90° wide) on an
// evening with Uranus high in the south, with the shipped catalogue and
// every layer of the plot turned on.
class ChartStyles : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(catalog_.stars.starCount(), 9110);
        // Texts of a size, so that Modern places them.
        rig.buffer.setCharacterWidth(0.6);
        rig.buffer.setLineHeight(1.5);
        state.viewMode = ViewMode::Geo;
        state.year = 2026;
        state.month = 12;
        state.day = 17;
        state.hour = 4;
        state.minute = 0.0;
        state.showRaDecGrid = 1;
        state.showAltAzGrid = 1;
        state.showConLines = 1;
        state.showTarget = 1;
        state.showLegend = 1;
        state.showConNames = 1;
        state.showStarNames = 1;
        state.showPlanets = 1;
        state.showPlanetLabels = 1;
    }

    // Plots with the given layers, the buffer's earlier calls forgotten.
    void plot(std::span<const Layer> layers) {
        rig.buffer.forget();
        host.stages.clear();
        const SkyScene scene = prepareView(state, catalog_.stars, bodies);
        plotSky({state, catalog_, scene, rig.canvas, rig.stars, host}, PlotTarget::Screen, layers);
    }
    void plot() { plot(layersOf(state.chartStyle)); }

    const std::vector<SurfaceCall>& calls() const { return rig.buffer.calls(); }

    // The index of the first recorded call from `from` on that `matches`;
    // the number of calls when none does.
    std::size_t firstCall(const std::function<bool(const SurfaceCall&)>& matches,
                          std::size_t from = 0) const {
        for (std::size_t i = from; i < calls().size(); ++i) {
            if (matches(calls()[i])) return i;
        }
        return calls().size();
    }

    const CatalogSet& catalog_ = testing::shippedCatalog();
    SkyState state;
    BodyTable bodies;
    CanvasRig rig{kWidth, kHeight};
    StageHost host{rig.buffer};
};

// What marks a layer on the surface: a stage reported or a kind of call.
struct Mark {
    const char* name;
    const char* stage;  // the stage's text; null for a call
    std::function<bool(const SurfaceCall&, ChartStyle)> call;
};

// The colour in which a style draws the lines of a map element.
Colour lineColour(ChartStyle style, Element element) {
    return style == ChartStyle::Modern ? modernLine(ColourScheme::Normal, element).colour
                                       : elementColour(ColourScheme::Normal, element);
}

Mark linesOf(const char* name, Element element) {
    return {name, nullptr, [element](const SurfaceCall& c, ChartStyle style) {
                return (c.op == SurfaceOp::Line || c.op == SurfaceOp::Polylines) &&
                       c.pen == lineColour(style, element);
            }};
}

Mark text(const char* name, const char* written) {
    return {name, nullptr, [written](const SurfaceCall& c, ChartStyle) {
                return (c.op == SurfaceOp::Text || c.op == SurfaceOp::PlainText) &&
                       c.text == written;
            }};
}

Mark stage(const char* text) {
    return {text, text, nullptr};
}

const Mark kEquatorialGrid = linesOf("equatorial grid", Element::EquatorialGrid);
const Mark kAltAzGrid = linesOf("alt-az grid", Element::AltAzGrid);
const Mark kHorizon = linesOf("horizon", Element::Horizon);
const Mark kConstellationLines = linesOf("constellation lines", Element::Constellation);
const Mark kCompass = text("compass", "S");
const Mark kBodyLabel = text("Uranus's label", "Uranus");
const Mark kConstellationName = text("constellation name", "Orion");
const Mark kStarName = text("star name", "Rigel");
// The target's cross: a short line straight across the centre pixel.
const Mark kTarget{"target", nullptr, [](const SurfaceCall& c, ChartStyle) {
                       return c.op == SurfaceOp::Line && c.b == kHeight / 2 && c.d == c.b &&
                              c.a + c.c == kWidth && c.a != c.c;
                   }};
// A star's symbol: a disc in Modern, a point or a box in the stars' colour in Classic.
const Mark kStar{"star", nullptr, [](const SurfaceCall& c, ChartStyle style) {
                     if (style == ChartStyle::Modern) return c.op == SurfaceOp::Disc;
                     return (c.op == SurfaceOp::Point || c.op == SurfaceOp::Rectangle ||
                             c.op == SurfaceOp::Ellipse) &&
                            c.pen == elementColour(ColourScheme::Normal, Element::Star);
                 }};
// Uranus's symbol in its own colour.
const Mark kBody{"Uranus", nullptr, [](const SurfaceCall& c, ChartStyle style) {
                     const Colour uranus =
                         bodyColour(ColourScheme::Normal, bodyAppearance(kUranus)->colour);
                     if (style == ChartStyle::Modern)
                         return c.op == SurfaceOp::Disc && c.ink == uranus;
                     return (c.op == SurfaceOp::Point || c.op == SurfaceOp::Rectangle ||
                             c.op == SurfaceOp::Ellipse) &&
                            c.pen == uranus;
                 }};
const Mark kGround{"ground", nullptr, [](const SurfaceCall& c, ChartStyle) {
                       return c.op == SurfaceOp::Region &&
                              c.brush == modernColours(ColourScheme::Normal).ground;
                   }};
// The legend's box cleared from the top-left corner.
const Mark kLegend{"legend", nullptr, [](const SurfaceCall& c, ChartStyle style) {
                       if (style == ChartStyle::Modern)
                           return c.op == SurfaceOp::Region &&
                                  c.brush == modernColours(ColourScheme::Normal).background &&
                                  c.rings.at(0).at(0).x == 0.0 && c.rings.at(0).at(0).y == 0.0;
                       return c.op == SurfaceOp::Rectangle && c.a == 0 && c.b == 0 &&
                              c.pen == schemeBackground(ColourScheme::Normal);
                   }};

struct StyleOrder {
    const char* name;
    ChartStyle style;
    bool ground;
    std::vector<Mark> marks;  // in the order they must come
};

TEST_F(ChartStyles, EachStyleDrawsItsLayersInItsOrder) {
    const StyleOrder orders[] = {
        {"Classic",
         ChartStyle::Classic,
         true,
         {stage("Plotting RA Grid"), kEquatorialGrid, stage("Plotting Alt Az Grid"), kHorizon,
          kCompass, kAltAzGrid, stage("Plotting Con Lines"), kConstellationLines, kTarget, kStar,
          kBody, kBodyLabel, kConstellationName, kStarName, kLegend}},
        // Lines under the stars and bodies; the ground over them, edged by
        // the horizon; then the target and every text.
        {"Modern",
         ChartStyle::Modern,
         true,
         {stage("Plotting RA Grid"), kEquatorialGrid, stage("Plotting Alt Az Grid"), kAltAzGrid,
          stage("Plotting Con Lines"), kConstellationLines, kStar, kBody, kGround, kHorizon,
          kTarget, kLegend, kCompass, kBodyLabel, kConstellationName, kStarName}},
        // Without the ground the horizon is drawn with the lines.
        {"Modern without ground",
         ChartStyle::Modern,
         false,
         {stage("Plotting RA Grid"), kEquatorialGrid, stage("Plotting Alt Az Grid"), kAltAzGrid,
          kHorizon, stage("Plotting Con Lines"), kConstellationLines, kStar, kBody, kTarget,
          kLegend, kCompass, kBodyLabel, kConstellationName, kStarName}},
    };
    for (const StyleOrder& order : orders) {
        SCOPED_TRACE(order.name);
        state.chartStyle = order.style;
        state.showGround = order.ground;
        plot();
        // Each stage once, the one the horizon and the alt-az grid share too.
        std::vector<std::string> stages;
        for (const StageHost::Stage& s : host.stages) stages.push_back(s.text);
        EXPECT_EQ(stages, (std::vector<std::string>{"Plotting", "Plotting RA Grid",
                                                    "Plotting Alt Az Grid", "Plotting Con Lines"}));
        // Places on one scale: a stage reported before call i stands at
        // 2i, call i at 2i + 1.
        std::size_t last = 0;
        const char* lastName = "the clearing";
        for (const Mark& mark : order.marks) {
            std::size_t place = 2 * calls().size() + 2;
            if (mark.stage != nullptr) {
                for (const StageHost::Stage& s : host.stages) {
                    if (s.text == mark.stage) place = 2 * s.callsBefore;
                }
            } else {
                const std::size_t i =
                    firstCall([&](const SurfaceCall& c) { return mark.call(c, order.style); },
                              (last + 1) / 2);
                if (i < calls().size()) place = 2 * i + 1;
            }
            if (place > 2 * calls().size()) {
                ADD_FAILURE() << mark.name << " is not drawn after " << lastName;
                continue;
            }
            EXPECT_GT(place, last) << mark.name << " after " << lastName;
            last = place;
            lastName = mark.name;
        }
    }
}

// A layer absent from a style's list draws nothing there: Classic has no
// ground and no layer of body labels, so it fills no region and names
// each body once, as it draws it; Modern without its ground layer draws
// the horizon line with the lines, since no ground edges it.
TEST_F(ChartStyles, ALayerLeftOutOfTheListDrawsNothing) {
    const auto count = [&](const Mark& mark, ChartStyle style) {
        return std::count_if(calls().begin(), calls().end(),
                             [&](const SurfaceCall& c) { return mark.call(c, style); });
    };
    state.showGround = true;

    state.chartStyle = ChartStyle::Classic;
    plot();
    EXPECT_TRUE(testing::callsOf(rig.buffer, SurfaceOp::Region).empty());
    EXPECT_EQ(count(kBodyLabel, ChartStyle::Classic), 1);

    state.chartStyle = ChartStyle::Modern;
    plot();
    EXPECT_EQ(count(kGround, ChartStyle::Modern), 1);
    EXPECT_EQ(count(kBodyLabel, ChartStyle::Modern), 1);
    const std::size_t horizonWithGround =
        firstCall([](const SurfaceCall& c) { return kHorizon.call(c, ChartStyle::Modern); });
    const std::size_t groundAt =
        firstCall([](const SurfaceCall& c) { return kGround.call(c, ChartStyle::Modern); });
    EXPECT_GT(horizonWithGround, groundAt) << "the horizon edges the ground";

    std::vector<Layer> withoutGround;
    for (const Layer layer : layersOf(ChartStyle::Modern)) {
        if (layer != layers::ground) withoutGround.push_back(layer);
    }
    plot(withoutGround);
    EXPECT_EQ(count(kGround, ChartStyle::Modern), 0);
    const std::size_t horizon =
        firstCall([](const SurfaceCall& c) { return kHorizon.call(c, ChartStyle::Modern); });
    const std::size_t firstStar =
        firstCall([](const SurfaceCall& c) { return kStar.call(c, ChartStyle::Modern); });
    EXPECT_LT(horizon, firstStar) << "the horizon is drawn with the lines";
}

// A layer put into a style's list is drawn in its place: inserted before
// the names, after the bodies and before any name; first, right after the
// canvas is cleared; last, after everything else.
TEST_F(ChartStyles, ALayerAddedToAListIsDrawnInItsPlace) {
    for (const ChartStyle style : {ChartStyle::Classic, ChartStyle::Modern}) {
        SCOPED_TRACE(style == ChartStyle::Modern ? "Modern" : "Classic");
        state.chartStyle = style;
        const std::span<const Layer> list = layersOf(style);
        const auto isMarker = [](const SurfaceCall& c) {
            return c.op == SurfaceOp::Text && c.text == kMarker;
        };
        const auto isBody = [&](const SurfaceCall& c) { return kBody.call(c, style); };
        const auto isName = [&](const SurfaceCall& c) {
            if (style == ChartStyle::Modern)
                return c.op == SurfaceOp::PlainText &&
                       c.pen == modernColours(ColourScheme::Normal).constellationName;
            return c.op == SurfaceOp::Text &&
                   c.pen == elementColour(ColourScheme::Normal, Element::Constellation);
        };

        std::vector<Layer> beforeNames(list.begin(), list.end());
        beforeNames.insert(std::find(beforeNames.begin(), beforeNames.end(), layers::names),
                           markerLayer);
        plot(beforeNames);
        const std::size_t marker = firstCall(isMarker);
        ASSERT_LT(marker, calls().size());
        EXPECT_LT(firstCall(isBody), marker);
        EXPECT_GT(firstCall(isName), marker);
        EXPECT_LT(firstCall(isName), calls().size());
        EXPECT_GT(firstCall([](const SurfaceCall& c) { return kConstellationName.call(c, {}); }),
                  marker);

        std::vector<Layer> first{markerLayer};
        first.insert(first.end(), list.begin(), list.end());
        plot(first);
        ASSERT_GT(calls().size(), 2u);
        EXPECT_EQ(calls()[1].op, SurfaceOp::Clear);
        EXPECT_EQ(firstCall(isMarker), firstCall([](const SurfaceCall& c) {
                      return c.op == SurfaceOp::Line || c.op == SurfaceOp::Polylines ||
                             c.op == SurfaceOp::Text || c.op == SurfaceOp::PlainText;
                  }));

        std::vector<Layer> last(list.begin(), list.end());
        last.push_back(markerLayer);
        plot(last);
        ASSERT_LT(firstCall(isMarker), calls().size());
        EXPECT_EQ(calls().back().op, SurfaceOp::Text);
        EXPECT_EQ(calls().back().text, kMarker);
    }
}

}  // namespace
}  // namespace astrivo
