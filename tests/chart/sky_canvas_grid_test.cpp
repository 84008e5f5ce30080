#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "canvas_rig.h"
#include "sky/sky_geometry.h"

namespace astrivo {
namespace {

using testing::callsOf;
using testing::CanvasRig;
using testing::Quad;
using testing::quadsOf;

// Distance in pixels of (x, y) from the centre of a 500 x 500 canvas.
double fromCentre(int x, int y) {
    return std::hypot(x - 250.0, y - 250.0);
}

TEST(EquatorialGrid, DrawsEverySegmentWhenTheWholeSkyIsInView) {
    // A 360-degree view: every point lies less than the full view angle away.
    CanvasRig rig(500, 500, 0.0f, 0.0f, 0.0f, 360.0f);
    rig.canvas.setElementColour(Element::EquatorialGrid);
    rig.buffer.forget();
    rig.canvas.drawEquatorialGrid();
    // Per meridian: 8 steps north and 8 south of 2 meridian chords and 3
    // parallel chords, then the equator's 3 chords again.
    EXPECT_EQ(callsOf(rig.buffer, SurfaceOp::Line).size(), 24u * (16u * 5u + 3u));
    // The grid keeps the colour its caller chose.
    EXPECT_TRUE(callsOf(rig.buffer, SurfaceOp::SetPen).empty());
    EXPECT_EQ(callsOf(rig.buffer, SurfaceOp::Line)[0].pen, (Colour{0, 0, 255}));
}

// Lines that share an end, drawn again after the view moved or the canvas
// changed size, land where the new view puts them.
TEST(SkyLines, FollowTheViewAndTheCanvasSize) {
    CanvasRig rig(500, 500, 10.0f, 10.0f, 0.0f, 60.0f);
    const SkyPoint a{10.0f, 10.0f, 0.0f};
    const SkyPoint b{14.0f, 12.0f, 0.0f};
    const SkyPoint c{16.0f, 8.0f, 0.0f};
    auto drawAndProject = [&](ViewGeometry view) {
        rig.buffer.forget();
        rig.canvas.drawSkyLine(a, b);
        rig.canvas.drawSkyLine(b, c);
        rig.canvas.drawSkyLine(c, a);
        std::vector<Quad> expected;
        for (auto [p, q] : {std::pair{a, b}, std::pair{b, c}, std::pair{c, a}}) {
            const PixelPoint pp = view.skyToPixel(p);
            const PixelPoint pq = view.skyToPixel(q);
            expected.push_back(Quad{pp.x, pp.y, pq.x, pq.y});
        }
        EXPECT_EQ(quadsOf(rig.buffer, SurfaceOp::Line), expected);
    };
    ViewGeometry view;
    view.setView(10.0f, 10.0f, 0.0f, 60.0f);
    view.setSize(500, 500);
    drawAndProject(view);
    rig.canvas.setView(13.0f, 11.0f, 30.0f, 20.0f, ColourScheme::Normal);
    view.setView(13.0f, 11.0f, 30.0f, 20.0f);
    drawAndProject(view);
    rig.canvas.setSize(300, 200);
    view.setSize(300, 200);
    drawAndProject(view);
}

TEST(EquatorialGrid, FirstSegmentsRunUpTheMeridianAndAlongTheEquator) {
    CanvasRig rig(500, 500, 0.0f, 0.0f, 0.0f, 360.0f);
    rig.canvas.drawEquatorialGrid();
    const auto lines = quadsOf(rig.buffer, SurfaceOp::Line);
    auto pixel = [&](float ra, float dec) { return rig.canvas.skyToPixel(SkyPoint{ra, dec, 0}); };
    ASSERT_GE(lines.size(), 5u);
    const std::vector<std::pair<SkyPoint, SkyPoint>> expected{{{0, 0, 0}, {0, 5, 0}},
                                                              {{0, 5, 0}, {0, 10, 0}},
                                                              {{0, 0, 0}, {5, 0, 0}},
                                                              {{5, 0, 0}, {10, 0, 0}},
                                                              {{10, 0, 0}, {15, 0, 0}}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const PixelPoint a = pixel(expected[i].first.ra, expected[i].first.dec);
        const PixelPoint b = pixel(expected[i].second.ra, expected[i].second.dec);
        EXPECT_EQ(lines[i], (Quad{a.x, a.y, b.x, b.y})) << "segment " << i;
    }
}

TEST(EquatorialGrid, ANarrowViewDrawsOnlyTheNearbySegments) {
    CanvasRig rig(500, 500, 0.0f, 0.0f, 0.0f, 20.0f);
    rig.canvas.drawEquatorialGrid();
    const auto lines = quadsOf(rig.buffer, SurfaceOp::Line);
    EXPECT_GT(lines.size(), 0u);
    EXPECT_LT(lines.size(), 200u);
}

// The zenith used by the horizon layers, and a 200-degree view centred on it
// (s = 2.5 px per degree): the whole horizon lies on the canvas.
constexpr SkyPoint kZenith{100.0f, 40.0f, 0.0f};

CanvasRig zenithRig(float viewAngle = 200.0f) {
    return CanvasRig(500, 500, kZenith.ra, kZenith.dec, 0.0f, viewAngle);
}

TEST(DrawHorizon, DrawsChordsTicksAndTheZenithCrossInGreen) {
    CanvasRig rig = zenithRig();
    rig.canvas.drawHorizon(kZenith);
    const auto lines = callsOf(rig.buffer, SurfaceOp::Line);
    ASSERT_EQ(lines.size(), 36u * 2u + 2u);
    for (const SurfaceCall& line : lines) EXPECT_EQ(line.pen, (Colour{0, 255, 0}));
    for (std::size_t i = 0; i < 72; i += 2) {
        // The horizon chord lies 90 degrees (225 px) from the zenith; the
        // tick runs in to 89 degrees (222.5 px).
        EXPECT_NEAR(fromCentre(lines[i].a, lines[i].b), 225.0, 1.5) << i;
        EXPECT_NEAR(fromCentre(lines[i].c, lines[i].d), 225.0, 1.5) << i;
        EXPECT_NEAR(fromCentre(lines[i + 1].c, lines[i + 1].d), 222.5, 1.5) << i;
    }
    for (std::size_t i = 72; i < 74; ++i) {
        EXPECT_NEAR(fromCentre(lines[i].a, lines[i].b), 2.5, 1.5);
        EXPECT_NEAR(fromCentre(lines[i].c, lines[i].d), 2.5, 1.5);
    }
}

TEST(DrawAltAzGrid, DrawsCirclesAndVerticalsInChordsOfTwoDegrees) {
    CanvasRig rig = zenithRig();
    rig.canvas.drawAltAzGrid(kZenith);
    const auto lines = callsOf(rig.buffer, SurfaceOp::Line);
    ASSERT_EQ(lines.size(), 8u * 36u * 10u);
    for (const SurfaceCall& line : lines) EXPECT_EQ(line.pen, (Colour{0, 180, 0}));
    // The first five chords follow the circle of zenith distance 10 (25 px);
    // the next five run down the vertical at azimuth 0 from 10 to 20 degrees.
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_NEAR(fromCentre(lines[i].a, lines[i].b), 25.0, 1.5);
    }
    EXPECT_NEAR(fromCentre(lines[5].a, lines[5].b), 25.0, 1.5);
    EXPECT_NEAR(fromCentre(lines[9].c, lines[9].d), 50.0, 1.5);
    EXPECT_EQ(lines[5].a, 250);  // azimuth 0 is straight up from the zenith here
    EXPECT_EQ(lines[9].c, 250);
}

// In a view where the zenith lies off the centre and much of the grid falls
// outside, the grid is chord for chord what projecting both ends of every
// chord gives: a chord is drawn exactly when both ends lie less than the
// full view angle from the centre, between the pixels of its ends.
TEST(DrawAltAzGrid, EveryChordIsItsEndsProjected) {
    const SkyPoint centre{30.0f, 20.0f, 0.0f};
    const SkyPoint zenith{80.0f, 42.0f, 0.0f};
    CanvasRig rig(640, 480, centre.ra, centre.dec, 15.0f, 70.0f);
    rig.canvas.drawAltAzGrid(zenith);

    ViewGeometry view;
    view.setView(centre.ra, centre.dec, 15.0f, 70.0f);
    view.setSize(640, 480);
    std::vector<Quad> expected;
    auto chord = [&](float z1, float az1, float z2, float az2) {
        const SkyPoint a = offsetPosition(zenith, z1, az1);
        const SkyPoint b = offsetPosition(zenith, z2, az2);
        if (separationAndAngle(centre, a).distance >= 70.0 ||
            separationAndAngle(centre, b).distance >= 70.0) {
            return;
        }
        const PixelPoint pa = view.skyToPixel(a);
        const PixelPoint pb = view.skyToPixel(b);
        expected.push_back(Quad{pa.x, pa.y, pb.x, pb.y});
    };
    for (int zd = 10; zd <= 80; zd += 10) {
        for (int az = 0; az < 360; az += 10) {
            const float z = static_cast<float>(zd);
            const float a = static_cast<float>(az);
            for (float k = 0.0f; k < 10.0f; k += 2.0f) chord(z, a + k, z, a + k + 2.0f);
            for (float k = 0.0f; k < 10.0f; k += 2.0f) chord(z + k, a, z + k + 2.0f, a);
        }
    }
    ASSERT_GT(expected.size(), 100u);
    ASSERT_LT(expected.size(), 8u * 36u * 10u);
    EXPECT_EQ(quadsOf(rig.buffer, SurfaceOp::Line), expected);
}

struct CompassCase {
    const char* text;
    int x;  // text position: projection of (zenith distance 89, azimuth) moved left
    int y;
};

TEST(DrawCompass, WritesThePointsOfTheCompassAndTheAzimuths) {
    CanvasRig rig = zenithRig();
    rig.canvas.setElementColour(Element::Horizon);
    rig.buffer.forget();
    rig.canvas.drawCompass(kZenith);
    const auto texts = callsOf(rig.buffer, SurfaceOp::Text);
    ASSERT_EQ(texts.size(), 8u + 36u);
    // 89 degrees from the zenith is 222.5 px; with rotation 0 north is up
    // and east to the left. NE lies 157.3 px left of and above the centre.
    const std::vector<CompassCase> points{{"N", 242, 27},  {"NE", 76, 92},  {"E", 19, 250},
                                          {"SE", 76, 407}, {"S", 242, 472}, {"SW", 391, 407},
                                          {"W", 464, 250}, {"NW", 391, 92}};
    for (std::size_t i = 0; i < points.size(); ++i) {
        EXPECT_EQ(texts[i].text, points[i].text);
        EXPECT_NEAR(texts[i].a, points[i].x, 1) << points[i].text;
        EXPECT_NEAR(texts[i].b, points[i].y, 1) << points[i].text;
        EXPECT_EQ(texts[i].fontPoints, 15);
        EXPECT_EQ(texts[i].fontFamily, "Arial");
        EXPECT_EQ(texts[i].pen, (Colour{0, 255, 0}));
    }
    // Azimuths with "%3d", 5 px left of and 16 px below the horizon point.
    EXPECT_EQ(texts[8].text, "  0");
    EXPECT_NEAR(texts[8].a, 245, 1);
    EXPECT_NEAR(texts[8].b, 25 + 16, 1);
    EXPECT_EQ(texts[9].text, " 10");
    EXPECT_EQ(texts[17].text, " 90");
    EXPECT_NEAR(texts[17].a, 25 - 5, 1);
    EXPECT_NEAR(texts[17].b, 250 + 16, 1);
    EXPECT_EQ(texts[43].text, "350");
    for (std::size_t i = 8; i < texts.size(); ++i) EXPECT_EQ(texts[i].fontPoints, 8);
    EXPECT_TRUE(callsOf(rig.buffer, SurfaceOp::SetPen).empty());
}

TEST(DrawCompass, SkipsPointsOutsideTheCanvas) {
    // A 90-degree view centred on the zenith: the horizon lies 500 px out.
    CanvasRig rig = zenithRig(90.0f);
    rig.canvas.drawCompass(kZenith);
    EXPECT_TRUE(callsOf(rig.buffer, SurfaceOp::Text).empty());
}

}  // namespace
}  // namespace astrivo
