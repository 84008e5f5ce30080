// Charts of the sky the program ships (the Bright Star catalogue, the
// constellation figures and names, the star names), plotted on recording
// surfaces: in the Modern style no two texts overlap, none leaves the map,
// every one reads on the sky and the ground, the legend stays clear and the
// compass point the view faces is there; in the Classic style the legend is
// drawn last over a cleared box.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "catalog/catalog_set.h"
#include "chart/canvas_rig.h"
#include "chart/label_contrast.h"
#include "chart/label_placement.h"
#include "chart/modern_style.h"
#include "chart/plot_pipeline.h"
#include "chart/shipped_catalog.h"
#include "sky/body_table.h"
#include "support/quiet_plot_host.h"

namespace astrivo {
namespace {

using testing::CanvasRig;

constexpr int kWidth = 600;
constexpr int kHeight = 500;
// A font of the recording surface about as wide and tall as the desktop's.
constexpr double kCharacterWidth = 0.6;
// Each character is taken as 0.6 of the point size wide and each line as 1.5 of it high. textBox
// uses the same factors, so the boxes match what the buffer measures.
constexpr double kLineHeight = 1.5;
// 2026-12-17 00:00 UT, an evening in Detroit with Orion rising.
constexpr double kEvening = 2461391.5;

using testing::QuietHost;

// A chart: its name, the view, and the compass point it faces ("" none).
struct Chart {
    // The name is also used as the start of the test's instance name.
    const char* name;
    ViewMode mode;
    float raHours, raMinutes, dec;  // SkyView centre
    double alt, az;                 // GeoView centre
    float viewAngle;
    // A compass letter, or an empty string when the chart faces no compass point.
    const char* facing;
};

// Three SkyView and three GeoView charts. Each uses only the centre fields of its own mode and
// leaves the other mode's fields at 0.
constexpr Chart kCharts[] = {
    {"DefaultView", ViewMode::Geo, 0, 0, 0, 45.0, 180.0, 90.0f, "S"},
    {"Orion", ViewMode::Sky, 5, 35, -2.0f, 0, 0, 30.0f, ""},
    {"OrionsBelt", ViewMode::Sky, 5, 36, -1.5f, 0, 0, 8.0f, ""},
    {"TaurusAndTheHyades", ViewMode::Sky, 4, 30, 17.0f, 0, 0, 20.0f, ""},
    {"OrionRisingInTheEast", ViewMode::Geo, 0, 0, 0, 15.0, 95.0, 50.0f, "E"},
    {"LookingUpSouth", ViewMode::Geo, 0, 0, 0, 70.0, 180.0, 30.0f, "S"},
};

// Every chart is plotted in each of these four schemes.
constexpr ColourScheme kSchemes[] = {ColourScheme::Normal, ColourScheme::WhiteOnBlack,
                                     ColourScheme::RedOnBlack, ColourScheme::BlackOnWhite};

struct ChartCase {
    Chart chart;
    ColourScheme scheme;
};

// Builds the cross product of charts and schemes: 6 charts × 4 schemes make 24 cases.
std::vector<ChartCase> allCharts() {
    std::vector<ChartCase> cases;
    for (const Chart& chart : kCharts) {
        for (ColourScheme scheme : kSchemes) cases.push_back({chart, scheme});
    }
    return cases;
}

class ShippedChart : public ::testing::TestWithParam<ChartCase> {
  protected:
    void SetUp() override {
        // The shared catalogue must have loaded all 9110 Bright Star lines. Otherwise every check
        // below would run against the wrong sky.
        ASSERT_EQ(catalog_.stars.starCount(), 9110);
        // The buffer is given the same character and line factors that textBox assumes.
        rig.buffer.setCharacterWidth(kCharacterWidth);
        rig.buffer.setLineHeight(kLineHeight);
    }

    // Plots the chart with every name, the legend and the planets on.
    void plot(const Chart& chart, ColourScheme scheme, ChartStyle style) {
        // Every field the chart does not set keeps the value it had from the last plot on this
        // fixture, or its default.
        state.viewMode = chart.mode;
        state.centreRaHours = chart.raHours;
        state.centreRaMinutes = chart.raMinutes;
        state.centreDec = chart.dec;
        state.centreAlt = chart.alt;
        state.centreAz = chart.az;
        state.viewAngle = chart.viewAngle;
        state.colourScheme = scheme;
        state.chartStyle = style;
        state.julianDate = kEvening;
        state.showLegend = 1;
        state.showConNames = 1;
        state.showStarNames = 1;
        state.showPlanets = 1;
        state.showPlanetLabels = 1;
        const SkyScene scene = prepareView(state, catalog_.stars, bodies);
        plotSky({state, catalog_, scene, rig.canvas, rig.stars, host}, PlotTarget::Screen);
    }

    // The box a recorded plain text covers.
    static LabelBox textBox(const SurfaceCall& call) {
        // The width is characters × points × 0.6, rounded up, and the height is points × 1.5,
        // rounded up. For example, "Vega" at 10 points gives a box 24 wide and 15 high.
        const int w = static_cast<int>(
            std::ceil(static_cast<double>(call.text.size()) * call.fontPoints * kCharacterWidth));
        const int h = static_cast<int>(std::ceil(call.fontPoints * kLineHeight));
        // The text's y is its baseline, so the box starts h pixels above it.
        return {call.a, call.b - h, w, h};
    }

    const CatalogSet& catalog_ = testing::shippedCatalog();
    SkyState state;
    BodyTable bodies;
    CanvasRig rig{kWidth, kHeight};
    QuietHost host;
};

TEST_P(ShippedChart, ModernTextsNeverOverlapLeaveTheMapOrFadeIntoTheSky) {
    const ChartCase& c = GetParam();
    plot(c.chart, c.scheme, ChartStyle::Modern);
    const ModernColours& look = modernColours(c.scheme);
    std::vector<std::pair<std::string, LabelBox>> boxes;
    bool facingWritten = false;
    int names = 0;
    // Each plain text must stay inside the 600 × 500 map, must not overlap any text drawn before
    // it, and must meet the label contrast ratio against both the sky and the ground colours.
    for (const SurfaceCall& call : testing::callsOf(rig.buffer, SurfaceOp::PlainText)) {
        const LabelBox box = textBox(call);
        EXPECT_GE(box.x, 0) << call.text;
        EXPECT_GE(box.y, 0) << call.text;
        EXPECT_LE(box.x + box.width, kWidth) << call.text;
        EXPECT_LE(box.y + box.height, kHeight) << call.text;
        for (const auto& [text, other] : boxes) {
            EXPECT_FALSE(overlaps(box, other)) << call.text << " over " << text;
        }
        EXPECT_GE(contrastRatio(call.pen, look.background), kLabelContrast) << call.text;
        EXPECT_GE(contrastRatio(call.pen, look.ground), kLabelContrast) << call.text;
        boxes.emplace_back(call.text, box);
        if (call.text == c.chart.facing) facingWritten = true;
        // Only texts longer than three characters count as names, so compass letters and short
        // labels are not counted.
        if (call.text.size() > 3) ++names;
    }
    EXPECT_GT(names, 2) << "the chart shows names";
    // An empty facing string means there is no compass point to look for.
    if (*c.chart.facing != '\0') {
        EXPECT_TRUE(facingWritten) << c.chart.facing;
    }
}

TEST_P(ShippedChart, ModernLegendIsClearedAndNothingButItIsDrawnInItsBoxAfterwards) {
    const ChartCase& c = GetParam();
    plot(c.chart, c.scheme, ChartStyle::Modern);
    // The legend box depends on the integer magnitude limit.
    const LabelBox legend = rig.canvas.legendBox(static_cast<int>(state.magLimit));
    ASSERT_GT(legend.width, 0);
    const Colour background = modernColours(c.scheme).background;
    const Colour ink = modernColours(c.scheme).legend;
    const std::vector<SurfaceCall>& calls = rig.buffer.calls();
    // Finds the region filled with the background colour whose corners match the legend box. The
    // first ring point is the top-left corner and the third is the bottom-right.
    const auto cleared = std::find_if(calls.begin(), calls.end(), [&](const SurfaceCall& call) {
        if (call.op != SurfaceOp::Region || !(call.brush == background)) return false;
        const std::vector<SurfacePoint>& ring = call.rings.at(0);
        return ring.size() == 4 && ring[0].x == legend.x && ring[0].y == legend.y &&
               ring[2].x == legend.x + legend.width && ring[2].y == legend.y + legend.height;
    });
    ASSERT_NE(cleared, calls.end()) << "the legend's box is cleared";
    int legendTexts = 0;
    // Only calls made after the clearing are checked. Legend discs and texts are allowed in the
    // box, and anything else must stay out of it.
    for (auto call = cleared + 1; call != calls.end(); ++call) {
        LabelBox drawn;
        bool ownsBox = false;
        switch (call->op) {
            case SurfaceOp::Disc: {
                // The disc's radius is rounded up. For example, a value of 2.3 gives r = 3 and a 7
                // × 7 box around the centre.
                const int r = static_cast<int>(std::ceil(call->value));
                drawn = {call->a - r, call->b - r, 2 * r + 1, 2 * r + 1};
                // A disc belongs to the legend if it is in the legend ink on the row at y = 16.
                ownsBox = call->ink == ink && call->b == 16;
                break;
            }
            case SurfaceOp::PlainText:
                drawn = textBox(*call);
                // A text belongs to the legend if it is in the legend ink on the baseline at y =
                // 42.
                ownsBox = call->pen == ink && call->b == 42;
                legendTexts += ownsBox ? 1 : 0;
                break;
            case SurfaceOp::Polylines:
            case SurfaceOp::Region:
                // No point of a line or region may fall inside the box. Since these have no single
                // box, the loop moves on after the check.
                for (const auto& line : call->rings) {
                    for (const SurfacePoint& p : line) {
                        EXPECT_FALSE(p.x >= legend.x && p.x < legend.x + legend.width &&
                                     p.y >= legend.y && p.y < legend.y + legend.height)
                            << "a line or region in the legend";
                    }
                }
                continue;
            default:
                continue;
        }
        // Anything else drawn after the clearing must not touch the legend box.
        if (!ownsBox) {
            EXPECT_FALSE(overlaps(drawn, legend)) << call->text;
        }
    }
    // The legend labels each magnitude from -1 up to the limit. For example, a limit of 6 gives 8
    // texts.
    EXPECT_EQ(legendTexts, static_cast<int>(state.magLimit) + 2) << "-1 to the limit";
}

TEST_P(ShippedChart, ClassicLegendIsDrawnLastOverACleanBox) {
    const ChartCase& c = GetParam();
    plot(c.chart, c.scheme, ChartStyle::Classic);
    const LabelBox legend = rig.canvas.legendBox(static_cast<int>(state.magLimit));
    const std::vector<SurfaceCall>& calls = rig.buffer.calls();
    // In the Classic style the box is cleared with a plain rectangle whose pen and brush are both
    // the scheme's background.
    const auto cleared = std::find_if(calls.begin(), calls.end(), [&](const SurfaceCall& call) {
        return call.op == SurfaceOp::Rectangle && call.a == legend.x && call.b == legend.y &&
               call.c == legend.width && call.d == legend.height;
    });
    ASSERT_NE(cleared, calls.end()) << "the legend's box is cleared";
    EXPECT_EQ(cleared->brush, schemeBackground(c.scheme));
    EXPECT_EQ(cleared->pen, schemeBackground(c.scheme));
    int texts = 0;
    for (auto call = cleared + 1; call != calls.end(); ++call) {
        if (call->op == SurfaceOp::Text) {
            ++texts;
            // Every Classic legend text sits on the baseline at y = 40.
            EXPECT_EQ(call->b, 40) << call->text;
        }
        if (call->op == SurfaceOp::Point || call->op == SurfaceOp::Ellipse) {
            EXPECT_LT(call->a, legend.x + legend.width);
            EXPECT_LT(call->b, legend.y + legend.height);
        }
        // No line may be drawn after the clearing, since it would cross the legend.
        EXPECT_NE(call->op, SurfaceOp::Line) << "no line after the legend";
    }
    // Only the legend's texts come after the clearing, one for each magnitude from -1 to the
    // limit.
    EXPECT_EQ(texts, static_cast<int>(state.magLimit) + 2) << "only the legend after it";
    // The stars are drawn before.
    EXPECT_TRUE(std::any_of(calls.begin(), cleared, [](const SurfaceCall& call) {
        return call.op == SurfaceOp::Ellipse || call.op == SurfaceOp::Point;
    }));
}

INSTANTIATE_TEST_SUITE_P(Charts, ShippedChart, ::testing::ValuesIn(allCharts()),
                         [](const auto& info) {
                             // Each instance is named after the chart and the scheme's integer
                             // value, which keeps all 24 names distinct.
                             return std::string(info.param.chart.name) + "_" +
                                    std::to_string(static_cast<int>(info.param.scheme));
                         });

}  // namespace
}  // namespace astrivo
