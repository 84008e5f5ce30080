// The chart style and the ground through the whole window: the display
// preferences set the check marks and the drawing, and a Modern GeoView
// hides a body below the horizon under the ground, its label left out.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "chart/canvas_rig.h"
#include "core/command_ids.h"
#include "sky_fixtures.h"
#include "solar/body_index.h"
#include "window_rig.h"

namespace astrivo {
namespace {

using testing::plotAt;
using testing::WindowRig;

int countOf(const RecordingSurface& surface, SurfaceOp op) {
    return static_cast<int>(std::count_if(surface.calls().begin(), surface.calls().end(),
                                          [op](const SurfaceCall& c) { return c.op == op; }));
}

TEST(ChartStyle, ThePreferencesSetTheCheckMarksAndTheDrawing) {
    struct Case {
        DisplayPreferences preferences;
        bool modern;
    };
    for (const Case& c : {Case{{ChartStyle::Modern, false, false}, true},
                          Case{{ChartStyle::Classic, true, false}, false}}) {
        WindowRig rig;
        rig.start(nullptr, {}, c.preferences);
        rig.buffer.forget();
        plotAt(rig, 1999, 11, 1, 0.0, 0.0);
        EXPECT_EQ(rig.window.isChecked(cmd::ChartStyleModern), c.modern);
        EXPECT_EQ(rig.window.isChecked(cmd::ChartStyleClassic), !c.modern);
        EXPECT_EQ(rig.window.isChecked(cmd::Ground), c.preferences.ground);
        EXPECT_EQ(countOf(rig.buffer, SurfaceOp::Disc) > 100, c.modern);
        EXPECT_EQ(countOf(rig.buffer, SurfaceOp::Ellipse) > 100, !c.modern);
        EXPECT_EQ(countOf(rig.buffer, SurfaceOp::Region), 0) << "no ground: off, or Classic";
    }
}

// On 1999-11-01 at 0h UT from the default place Mercury stands about 8
// degrees below the horizon, on the canvas of a view centred low: the ground, drawn after every
// star and body, covers its pixel, and no label names it; Mars, high in the south-west, keeps its
// label.
TEST(ChartStyle, TheModernGroundHidesABodyBelowTheHorizonAndItsLabel) {
    WindowRig rig;
    rig.start(nullptr, {}, DisplayPreferences{ChartStyle::Modern, true, false});
    rig.buffer.setCharacterWidth(0.6);
    rig.buffer.setLineHeight(1.4);
    rig.buffer.forget();
    rig.sky->state().centreAlt = 25.0f;  // down to 20 degrees below the horizon, in the west
    rig.sky->state().centreAz = 240.0f;
    plotAt(rig, 1999, 11, 1, 0.0, 0.0);
    const std::vector<SurfaceCall>& calls = rig.buffer.calls();
    const auto region = std::find_if(
        calls.begin(), calls.end(), [](const SurfaceCall& c) { return c.op == SurfaceOp::Region; });
    ASSERT_NE(region, calls.end());
    EXPECT_EQ(std::find_if(region, calls.end(),
                           [](const SurfaceCall& c) { return c.op == SurfaceOp::Disc; }),
              calls.end())
        << "every disc lies under the ground";
    bool mercuryDrawn = false;
    const PlottedObjectList& plotted = rig.sky->plotted();
    for (int i = 1; i <= plotted.bodyCount(); ++i) {
        const PlottedBody body = plotted.body(i);
        if (body.body != kMercury) continue;
        mercuryDrawn = true;
        const bool inside = testing::insideRegion(region->rings, {body.x + 0.5, body.y + 0.5});
        EXPECT_TRUE(inside) << "Mercury at " << body.x << "," << body.y;
    }
    EXPECT_TRUE(mercuryDrawn) << "Mercury lies on the canvas, under the ground";
    std::vector<std::string> labels;
    for (const SurfaceCall& c : calls) {
        if (c.op == SurfaceOp::PlainText) labels.push_back(c.text);
    }
    EXPECT_EQ(std::count(labels.begin(), labels.end(), "Mercury"), 0);
    EXPECT_EQ(std::count(labels.begin(), labels.end(), "Mars"), 1);
}

// Printing in the Modern style draws on white: dark star discs, grey lines,
// the ground light; the page's frame and caption stay as in Classic.
TEST(ChartStyle, AModernPrintHasDarkStarsAndGreyLinesOnWhite) {
    WindowRig rig;
    rig.start(nullptr, {}, DisplayPreferences{ChartStyle::Modern, true, false});
    plotAt(rig, 1999, 11, 1, 0.0, 0.0);
    rig.window.issueCommand(cmd::Print);
    const std::vector<SurfaceCall>& calls = rig.printer.page().calls();
    int discs = 0;
    int lines = 0;
    for (const SurfaceCall& c : calls) {
        if (c.op == SurfaceOp::Disc) {
            ++discs;
            EXPECT_LE(std::max({c.ink.r, c.ink.g, c.ink.b}), 128) << "a dark star";
        }
        if (c.op == SurfaceOp::Polylines) {
            ++lines;
            EXPECT_EQ(c.pen.r, c.pen.g);
            EXPECT_EQ(c.pen.g, c.pen.b) << "grey";
            EXPECT_GT(c.pen.r, 60);
            EXPECT_LT(c.pen.r, 240);
        }
        if (c.op == SurfaceOp::Region) {
            EXPECT_GT(c.brush.r, 200) << "a light ground on paper";
        }
    }
    EXPECT_GT(discs, 100);
    EXPECT_GT(lines, 0);
    EXPECT_EQ(std::count_if(calls.begin(), calls.end(),
                            [](const SurfaceCall& c) { return c.op == SurfaceOp::Ellipse; }),
              0);
    // The caption is written as always, with boxed text.
    EXPECT_GT(std::count_if(calls.begin(), calls.end(),
                            [](const SurfaceCall& c) { return c.op == SurfaceOp::Text; }),
              0);
}

// From the shipped data alone, a Modern map of Orion draws Betelgeuse
// (B−V +1.85) orange-red and Rigel (B−V −0.03) blue-white: the published
// catalogue beside the condensed one gives each its colour on the map.
TEST(ChartStyle, ShippedBetelgeuseIsDrawnOrangeRedAndRigelBlueWhite) {
    WindowRig rig(std::vector<std::string>{});
    rig.start(nullptr, {ASTRIVO_DATADIR}, DisplayPreferences{ChartStyle::Modern, true, false});
    rig.window.issueCommand(cmd::SkyView);
    SkyState& s = rig.sky->state();
    s.setCentreRa(83.8f);  // Orion's belt
    s.centreDec = 0.0f;
    s.viewAngle = 30.0f;
    rig.buffer.forget();
    plotAt(rig, 2000, 1, 1, 0.0, 0.0);

    constexpr int kBetelgeuseHr = 2061;
    constexpr int kRigelHr = 1713;
    const auto inkAt = [&rig](int hr) {
        const PlottedObjectList& plotted = rig.sky->plotted();
        for (int entry = 1; entry <= plotted.starCount(); ++entry) {
            const PlottedStar star = plotted.star(entry);
            if (rig.sky->catalog().stars.starId(star.starIndex) != hr) continue;
            for (const SurfaceCall& call : rig.buffer.calls()) {
                if (call.op == SurfaceOp::Disc && call.a == star.x && call.b == star.y) {
                    return std::optional<Colour>(call.ink);
                }
            }
        }
        return std::optional<Colour>();
    };
    const std::optional<Colour> betelgeuse = inkAt(kBetelgeuseHr);
    const std::optional<Colour> rigel = inkAt(kRigelHr);
    ASSERT_TRUE(betelgeuse.has_value()) << "Betelgeuse drawn as a disc";
    ASSERT_TRUE(rigel.has_value()) << "Rigel drawn as a disc";
    EXPECT_GT(betelgeuse->r - betelgeuse->b, 120) << "orange-red";
    EXPECT_GT(rigel->b, rigel->r) << "blue-white";
}

}  // namespace
}  // namespace astrivo
