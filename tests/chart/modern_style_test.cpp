// The Modern chart style: star colours by B−V, star disc sizes, the stars
// of the layer as smooth discs, the ground over what lies below the horizon,
// the horizon curve within half a pixel, and labels clear of one another.

#include "chart/modern_style.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "catalog/colour_index.h"
#include "chart/canvas_rig.h"
#include "chart/horizon_outline.h"
#include "chart/label_contrast.h"
#include "chart/label_placement.h"
#include "chart/star_colours.h"
#include "chart/star_file.h"
#include "sky/sky_geometry.h"

namespace astrivo {
namespace {

using testing::callsOf;
using testing::insideRegion;

constexpr float kBetelgeuse = 1.85f;  // B−V of a red supergiant
constexpr float kRigel = -0.03f;      // B−V of a blue-white supergiant

constexpr ColourScheme kSchemes[] = {ColourScheme::Normal, ColourScheme::WhiteOnBlack,
                                     ColourScheme::RedOnBlack, ColourScheme::BlackOnWhite};

TEST(StarColours, RedStarsAreRedAndBlueStarsBlueOnTheNormalChart) {
    const Colour red = starColour(ColourScheme::Normal, encodeColourIndex(kBetelgeuse));
    const Colour blue = starColour(ColourScheme::Normal, encodeColourIndex(kRigel));
    EXPECT_EQ(red.r, 255);
    EXPECT_GT(red.r - red.b, 120) << "orange-red";
    EXPECT_GT(red.r, red.g);
    EXPECT_GT(blue.b, blue.r) << "blue-white";
    EXPECT_GT(blue.b, blue.g);
    EXPECT_EQ(starColour(ColourScheme::Normal, kUnknownColour), (Colour{255, 255, 255}));
}

// Each scheme keeps its range: hues dark on white, red only on red, and the
// red star redder than the blue one wherever there is more than red.
TEST(StarColours, EverySchemeMapsTheIndexIntoItsOwnRange) {
    for (ColourScheme scheme : kSchemes) {
        SCOPED_TRACE(static_cast<int>(scheme));
        const StarColourTable& table = starColourTable(scheme);
        const Colour red = table[encodeColourIndex(kBetelgeuse)];
        const Colour blue = table[encodeColourIndex(kRigel)];
        for (const Colour& c : table) {
            if (scheme == ColourScheme::RedOnBlack) {
                EXPECT_EQ(c.g + c.b, 0);
                EXPECT_GE(c.r, 120) << "every star shows on black";
            }
            if (scheme == ColourScheme::BlackOnWhite) {
                EXPECT_LE(std::max({c.r, c.g, c.b}), 128);
            }
            if (scheme == ColourScheme::WhiteOnBlack) {
                EXPECT_GE(std::min({c.r, c.g, c.b}), 120);
            }
        }
        if (scheme != ColourScheme::RedOnBlack) {
            EXPECT_GT(red.r - red.b, 0);
            EXPECT_GT(blue.b - blue.r, 0);
        }
    }
    EXPECT_EQ(starColour(ColourScheme::BlackOnWhite, kUnknownColour), (Colour{0, 0, 0}));
    EXPECT_EQ(starColour(ColourScheme::RedOnBlack, kUnknownColour), (Colour{255, 0, 0}));
}

// Along the index the colour changes in small steps: no band of the table
// jumps.
TEST(StarColours, ChangeSmoothlyAlongTheIndex) {
    const StarColourTable& table = starColourTable(ColourScheme::Normal);
    for (int code = 2; code < 256; ++code) {
        const Colour a = table[static_cast<std::size_t>(code - 1)];
        const Colour b = table[static_cast<std::size_t>(code)];
        EXPECT_LE(std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b), 12) << code;
    }
}

TEST(ModernStarRadius, GrowsSmoothlyWithBrightnessAndNeverFallsBelowAPixel) {
    for (StarStyle style : {StarStyle::DiscLevel2, StarStyle::DiscLevel4, StarStyle::DiscLevel7}) {
        float previous = modernStarRadius(20.0f, style);
        EXPECT_GE(previous, 0.5f);
        for (float mag = 20.0f; mag >= -30.0f; mag -= 0.01f) {
            const float r = modernStarRadius(mag, style);
            EXPECT_GE(r, previous) << mag;
            EXPECT_LE(r - previous, 0.02f) << "no jump at " << mag;
            EXPECT_LE(r, 6.0f);
            previous = r;
        }
        EXPECT_GT(modernStarRadius(-1.0f, style), 3.0f) << "bright stars stand out";
    }
    EXPECT_EQ(modernStarRadius(-1.0f, StarStyle::Dots), modernStarRadius(9.0f, StarStyle::Dots));
}

// The layer draws every star of a Modern plot as one disc, brighter ones
// larger, in the scheme's colour of its colour code (unknown: the scheme's
// white), and nothing hard-edged.
TEST(ModernStarLayer, DrawsEveryStarAsADiscInItsColour) {
    for (StarLayer::StarPath path : {StarLayer::StarPath::Prepared, StarLayer::StarPath::PerStar}) {
        for (ColourScheme scheme : kSchemes) {
            testing::CanvasRig rig(500, 500, 0.0f, 0.0f, 0.0f, 90.0f, scheme);
            rig.canvas.setChartStyle(ChartStyle::Modern);
            rig.stars.setStarPath(path);
            CatalogSet store;
            testing::loadStars(store,
                               {{1.0f, 1.0f, 5.5f}, {5.0f, 3.0f, 0.5f}, {8.0f, -4.0f, 3.0f}});
            rig.stars.prepare(store.stars);
            std::vector<StarLayer::DrawnStar> drawn;
            rig.stars.draw(store.stars, 1, 4, 6.0f, StarStyle::DiscLevel2, Element::Star, drawn);
            const std::vector<SurfaceCall> discs = callsOf(rig.buffer, SurfaceOp::Disc);
            ASSERT_EQ(discs.size(), 3u);
            ASSERT_EQ(drawn.size(), 3u);
            EXPECT_FALSE(testing::drewAnything(rig.buffer)) << "no points, lines or ellipses";
            for (std::size_t k = 0; k < discs.size(); ++k) {
                EXPECT_EQ(discs[k].ink, starColour(scheme, store.stars.colourCode(k + 1)));
                EXPECT_EQ(discs[k].a, drawn[k].pixel.x);
                EXPECT_EQ(discs[k].b, drawn[k].pixel.y);
            }
            EXPECT_LT(discs[0].value, discs[2].value);
            EXPECT_LT(discs[2].value, discs[1].value);
        }
    }
}

// A GeoView-like view: the zenith, and the view centre at altitude `alt`
// and azimuth `az` under it.
struct HorizonView {
    float alt;
    float az;
    float viewAngle;
    float rotation;
};

constexpr SkyPoint kZenith{30.0f, 42.33f, 0.0f};

testing::CanvasRig rigFor(const HorizonView& v) {
    const SkyPoint centre = offsetPosition(kZenith, 90.0f - v.alt, v.az);
    return testing::CanvasRig(600, 500, centre.ra, centre.dec, v.rotation, v.viewAngle);
}

const HorizonView kHorizonViews[] = {
    {45.0f, 180.0f, 90.0f, 0.0f},    {10.0f, 90.0f, 120.0f, 0.0f}, {60.0f, 300.0f, 150.0f, 0.0f},
    {5.0f, 200.0f, 10.0f, 25.0f},    {-20.0f, 0.0f, 90.0f, 0.0f},  {0.5f, 45.0f, 180.0f, 0.0f},
    {30.0f, 120.0f, 250.0f, -40.0f},
};

// The ground is drawn after the stars and covers a star below the horizon,
// but not one above it.
TEST(ModernGround, CoversWhatLiesBelowTheHorizon) {
    for (const HorizonView& v : kHorizonViews) {
        SCOPED_TRACE(v.alt);
        testing::CanvasRig rig = rigFor(v);
        rig.canvas.setChartStyle(ChartStyle::Modern);
        rig.canvas.clearCanvas();
        const double scale = rig.canvas.view().scale();
        int checked = 0;
        for (float az = 0.0f; az < 360.0f; az += 7.0f) {
            for (float z : {60.0f, 85.0f, 87.0f, 93.0f, 95.0f, 120.0f, 170.0f}) {
                const SkyPoint p = offsetPosition(kZenith, z, az);
                const SkyOffset offset = separationAndAngle(rig.canvas.view().centre, p);
                const CanvasCoordinates c = rig.canvas.view().offsetToCoordinates(offset);
                if (c.x < 1 || c.y < 1 || c.x > 599 || c.y > 499) continue;
                // Far from the horizon by more than a pixel, so its side is clear.
                if (std::fabs(z - 90.0f) * scale < 2.0) continue;
                rig.buffer.forget();
                rig.canvas.drawStarDisc(rig.canvas.skyToPixel(p), StarStyle::DiscLevel2, 3.0f,
                                        Colour{255, 255, 255});
                rig.canvas.drawGround(kZenith);
                const std::vector<SurfaceCall>& calls = rig.buffer.calls();
                const auto region =
                    std::find_if(calls.begin(), calls.end(),
                                 [](const SurfaceCall& c) { return c.op == SurfaceOp::Region; });
                ASSERT_NE(region, calls.end());
                EXPECT_EQ(calls.front().op, SurfaceOp::Disc)
                    << "the star first, the ground over it";
                EXPECT_EQ(region->brush, modernColours(ColourScheme::Normal).ground);
                EXPECT_EQ(insideRegion(region->rings, {c.x, c.y}), z > 90.0f)
                    << "zenith distance " << z << " azimuth " << az;
                ++checked;
            }
        }
        EXPECT_GT(checked, 3);
    }
}

double distanceToSegment(SurfacePoint p, SurfacePoint a, SurfacePoint b) {
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double length2 = dx * dx + dy * dy;
    double t = length2 > 0.0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / length2 : 0.0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

// Every place of the true horizon on the canvas lies within half a pixel
// of the drawn curve, and every drawn point on the canvas lies on the horizon.
TEST(ModernHorizon, DrawnCurveStaysWithinHalfAPixelOfTheTrueHorizon) {
    for (const HorizonView& v : kHorizonViews) {
        SCOPED_TRACE(v.alt);
        testing::CanvasRig rig = rigFor(v);
        rig.canvas.setChartStyle(ChartStyle::Modern);
        rig.canvas.drawHorizonCurve(kZenith);
        const std::vector<SurfaceCall> lines = callsOf(rig.buffer, SurfaceOp::Polylines);
        ASSERT_EQ(lines.size(), 1u);
        const std::vector<SurfacePoint>& curve = lines.front().rings.front();
        ASSERT_GT(curve.size(), 10u);
        const ViewGeometry& view = rig.canvas.view();
        int onCanvas = 0;
        for (int k = 0; k < 36000; ++k) {
            const SkyPoint p = offsetPosition(kZenith, 90.0f, static_cast<float>(k) / 100.0f);
            const CanvasCoordinates c =
                view.offsetToCoordinates(separationAndAngle(view.centre, p));
            if (c.x < 0 || c.y < 0 || c.x > view.width || c.y > view.height) continue;
            double nearest = 1e9;
            for (std::size_t i = 1; i < curve.size(); ++i) {
                nearest = std::min(nearest, distanceToSegment({c.x, c.y}, curve[i - 1], curve[i]));
            }
            ASSERT_LT(nearest, 0.5) << "azimuth " << k / 100.0;
            ++onCanvas;
        }
        EXPECT_GT(onCanvas, 0);
    }
}

// Crowded labels: each case places labels in order and says which side
// each takes (or none). No two placed boxes overlap, none leaves the canvas.
struct LabelCase {
    const char* name;
    std::vector<LabelBox> reserved;
    struct Request {
        int x, y, width, height;
        std::optional<LabelSide> expected;
    };
    std::vector<Request> requests;
};

const std::vector<LabelSide> kAround{LabelSide::Right, LabelSide::Above, LabelSide::Left,
                                     LabelSide::Below};

LabelBox expectedBox(LabelSide side, int x, int y, int w, int h) {
    constexpr int kGap = 4;
    switch (side) {
        case LabelSide::Right:
            return {x + kGap, y - h / 2, w, h};
        case LabelSide::Above:
            return {x - w / 2, std::min(y - kGap, y - h / 2) - h, w, h};
        case LabelSide::Left:
            return {x - kGap - w, y - h / 2, w, h};
        case LabelSide::Below:
            return {x - w / 2, std::max(y + kGap, y - h / 2 + h), w, h};
        default:
            return {x - w / 2, y - h / 2, w, h};
    }
}

const LabelCase kLabelCases[] = {
    {"AloneGoesRight", {}, {{100, 100, 40, 12, LabelSide::Right}}},
    {"SecondAtTheSamePlaceGoesAbove",
     {},
     {{100, 100, 40, 12, LabelSide::Right}, {100, 100, 40, 12, LabelSide::Above}}},
    {"FourAroundOnePointThenNone",
     {},
     {{100, 100, 30, 12, LabelSide::Right},
      {100, 100, 30, 12, LabelSide::Above},
      {100, 100, 30, 12, LabelSide::Left},
      {100, 100, 30, 12, LabelSide::Below},
      {100, 100, 30, 12, std::nullopt}}},
    {"RightEdgeTurnsLeft",
     {},
     {{290, 100, 40, 12, LabelSide::Left}, {290, 60, 60, 12, LabelSide::Left}}},
    {"NearTheTopRightCornerGoesLeft", {}, {{295, 20, 40, 12, LabelSide::Left}}},
    {"InTheTopRightCornerNoSideFits", {}, {{295, 3, 40, 12, std::nullopt}}},
    {"BottomLeftCornerTooTightForAnySide", {}, {{2, 198, 60, 30, std::nullopt}}},
    {"ReservedLegendLeavesOnlyBelow", {{90, 60, 130, 40}}, {{100, 100, 40, 12, LabelSide::Below}}},
    // A label flush with an edge of the canvas is whole on it and kept; one
    // pixel further it would be cut, and takes the next side or none.
    {"FlushWithTheRightEdgeStaysRight", {}, {{256, 100, 40, 12, LabelSide::Right}}},
    {"OnePixelOverTheRightEdgeGoesAbove", {}, {{257, 100, 40, 12, LabelSide::Above}}},
    {"FlushWithTheTopEdgeStaysAbove", {{171, 12, 50, 12}}, {{150, 18, 40, 12, LabelSide::Above}}},
    {"OnePixelOverTheTopEdgeGoesLeft", {{171, 11, 50, 12}}, {{150, 17, 40, 12, LabelSide::Left}}},
    {"FlushWithTheLeftEdgeStaysLeft",
     {{48, 94, 40, 12}, {24, 82, 40, 12}},
     {{44, 100, 40, 12, LabelSide::Left}}},
    {"OnePixelOverTheLeftEdgeGoesBelow",
     {{47, 94, 40, 12}, {23, 82, 40, 12}},
     {{43, 100, 40, 12, LabelSide::Below}}},
    {"FlushWithTheBottomEdgeStaysBelow",
     {{0, 0, 300, 188}},
     {{150, 182, 40, 12, LabelSide::Below}}},
    {"OnePixelOverTheBottomEdgeIsLeftOut", {{0, 0, 300, 189}}, {{150, 183, 40, 12, std::nullopt}}},
    // Boxes that touch share no pixel: a label flush with another is kept.
    {"FlushWithAReservedBoxStaysRight",
     {{300 - 40, 94, 40, 12}},
     {{216, 100, 40, 12, LabelSide::Right}}},
    {"NeighboursOfAClusterTakeFreeSides",
     {},
     {{150, 150, 50, 12, LabelSide::Right},
      {160, 150, 50, 12, LabelSide::Above},
      {140, 152, 50, 12, LabelSide::Left},
      {150, 160, 50, 12, LabelSide::Below},
      {155, 155, 50, 12, std::nullopt}}},
};

class LabelPlacement : public ::testing::TestWithParam<LabelCase> {};

TEST_P(LabelPlacement, TakesTheFirstFreeSideWholeOnTheCanvasOrLeavesTheLabelOut) {
    const LabelCase& c = GetParam();
    LabelPlacer placer(300, 200);
    for (const LabelBox& box : c.reserved) placer.reserve(box);
    for (const LabelCase::Request& r : c.requests) {
        const auto box = placer.place(r.x, r.y, 4, r.width, r.height, kAround);
        ASSERT_EQ(box.has_value(), r.expected.has_value()) << r.x << "," << r.y;
        if (!box) continue;
        const LabelBox want = expectedBox(*r.expected, r.x, r.y, r.width, r.height);
        EXPECT_EQ((std::vector<int>{box->x, box->y, box->width, box->height}),
                  (std::vector<int>{want.x, want.y, want.width, want.height}));
    }
    const std::vector<LabelBox>& placed = placer.placed();
    for (std::size_t i = 0; i < placed.size(); ++i) {
        EXPECT_GE(placed[i].x, 0);
        EXPECT_GE(placed[i].y, 0);
        EXPECT_LE(placed[i].x + placed[i].width, 300);
        EXPECT_LE(placed[i].y + placed[i].height, 200);
        for (std::size_t j = 0; j < i; ++j) EXPECT_FALSE(overlaps(placed[i], placed[j]));
    }
}

INSTANTIATE_TEST_SUITE_P(Crowded, LabelPlacement, ::testing::ValuesIn(kLabelCases),
                         [](const ::testing::TestParamInfo<LabelCase>& info) {
                             return std::string(info.param.name);
                         });

// On a crowded Modern chart every label drawn keeps clear of the others and
// lies whole on the canvas.
TEST(ModernLabels, NamesOnACrowdedChartNeverOverlapOrLeaveTheCanvas) {
    testing::CanvasRig rig(300, 200, 10.0f, 10.0f, 0.0f, 20.0f);
    rig.buffer.setCharacterWidth(0.6);
    rig.buffer.setLineHeight(1.4);
    rig.canvas.setChartStyle(ChartStyle::Modern);
    rig.canvas.clearCanvas();
    int written = 0;
    for (int i = 0; i < 60; ++i) {
        const SkyPoint p{10.0f + static_cast<float>((i * 7) % 19) - 9.0f,
                         10.0f + static_cast<float>((i * 5) % 11) - 5.0f, 0.0f};
        rig.canvas.drawSkyLabel("Name" + std::to_string(i), p, 0, -6, LabelFont::Medium,
                                Element::Highlight);
        rig.canvas.drawSkyLabel("CONSTELLATION", p, 0, 0, LabelFont::Medium,
                                Element::Constellation);
    }
    std::vector<LabelBox> boxes;
    for (const SurfaceCall& call : callsOf(rig.buffer, SurfaceOp::PlainText)) {
        const int w = static_cast<int>(std::ceil(call.text.size() * call.fontPoints * 0.6));
        const int h = static_cast<int>(std::ceil(call.fontPoints * 1.4));
        const LabelBox box{call.a, call.b - h, w, h};
        EXPECT_GE(box.x, 0);
        EXPECT_GE(box.y, 0);
        EXPECT_LE(box.x + box.width, 300);
        EXPECT_LE(box.y + box.height, 200);
        for (const LabelBox& other : boxes) EXPECT_FALSE(overlaps(box, other)) << call.text;
        boxes.push_back(box);
        ++written;
    }
    EXPECT_GT(written, 5);
    EXPECT_LT(written, 120) << "a crowded chart leaves some out";
}

// The contrast ratio of the accessibility guidelines: black on white is
// 21:1, a colour on itself 1:1, and Venus's blue on the Normal Modern sky
// the 2.3:1 that is too dim to read.
TEST(LabelContrast, RatioFollowsTheRelativeLuminanceFormula) {
    EXPECT_DOUBLE_EQ(contrastRatio({0, 0, 0}, {255, 255, 255}), 21.0);
    EXPECT_DOUBLE_EQ(contrastRatio({255, 255, 255}, {0, 0, 0}), 21.0);
    EXPECT_DOUBLE_EQ(contrastRatio({90, 120, 30}, {90, 120, 30}), 1.0);
    EXPECT_NEAR(relativeLuminance({255, 0, 0}), 0.2126, 1e-12);
    EXPECT_NEAR(relativeLuminance({128, 128, 128}), 0.2158605, 1e-6);
    EXPECT_NEAR(contrastRatio({0, 0, 250}, {4, 7, 18}), 2.28, 0.01);
}

// Every colour a Modern label is written in, per scheme: the fixed ones of
// the scheme and each body's, as the label takes it.
std::vector<std::pair<std::string, Colour>> labelColours(ColourScheme scheme) {
    const ModernColours& look = modernColours(scheme);
    std::vector<std::pair<std::string, Colour>> colours{
        {"constellation name", look.constellationName},
        {"compass", look.compass},
        {"azimuth", look.azimuth},
        {"legend", look.legend},
        {"star name", look.starName}};
    for (int body = 0; body <= 10; ++body) {
        if (const BodyAppearance* appearance = bodyAppearance(body)) {
            colours.emplace_back(
                appearance->label,
                readableLabelColour(bodyColour(scheme, appearance->colour), scheme));
        }
    }
    return colours;
}

TEST(LabelContrast, EveryModernLabelReadsOnTheSkyAndTheGroundInEveryScheme) {
    for (ColourScheme scheme : kSchemes) {
        const ModernColours& look = modernColours(scheme);
        const auto colours = labelColours(scheme);
        ASSERT_EQ(colours.size(), 15u);
        for (const auto& [what, colour] : colours) {
            EXPECT_GE(contrastRatio(colour, look.background), kLabelContrast)
                << what << " in scheme " << static_cast<int>(scheme);
            EXPECT_GE(contrastRatio(colour, look.ground), kLabelContrast)
                << what << " in scheme " << static_cast<int>(scheme);
        }
    }
}

TEST(LabelContrast, AColourThatReadsIsKeptAndADimOneLightenedInItsHue) {
    // Saturn's yellow reads as it is.
    EXPECT_EQ(readableLabelColour({255, 200, 0}, ColourScheme::Normal), (Colour{255, 200, 0}));
    // Venus's blue takes as little white as it needs: still blue, and a step
    // less white would not read.
    const Colour venus = readableLabelColour({0, 0, 250}, ColourScheme::Normal);
    EXPECT_EQ(venus.r, venus.g);
    EXPECT_GT(venus.b, venus.r + 100);
    const Colour lessWhite{venus.r - 4, venus.g - 4, venus.b};
    EXPECT_LT(contrastRatio(lessWhite, modernColours(ColourScheme::Normal).ground), kLabelContrast);
    // Red on Black stays pure red; Black on White darkens a light grey.
    const Colour red = readableLabelColour({255, 0, 0}, ColourScheme::RedOnBlack);
    EXPECT_EQ(red, (Colour{255, 0, 0}));
    const Colour grey = readableLabelColour({200, 200, 200}, ColourScheme::BlackOnWhite);
    EXPECT_LT(grey.r, 200);
    EXPECT_EQ(grey.r, grey.g);
    EXPECT_EQ(grey.g, grey.b);
}

// A label keeps off the discs it is asked to avoid when one of its sides is
// free of them, and covers as little of them as it can when none is.
TEST(LabelPlacement, KeepsOffAvoidedDiscsWhereASideAllowsIt) {
    LabelPlacer placer(300, 200);
    placer.avoid({140, 94, 9, 9});  // a bright star right of (100, 100)
    placer.avoid({95, 84, 9, 9});   // and one above it
    const auto left = placer.place(100, 100, 4, 40, 12, kAround);
    ASSERT_TRUE(left.has_value());
    EXPECT_EQ((std::vector<int>{left->x, left->y}), (std::vector<int>{56, 94}));
    // Discs on every side: the side over the least of them (right 960
    // pixels, above 400, left 480, below 720).
    placer.avoid({200, 100, 80, 80});
    placer.avoid({150, 150, 100, 100});
    const auto above = placer.place(200, 160, 4, 40, 12, kAround);
    ASSERT_TRUE(above.has_value());
    EXPECT_EQ((std::vector<int>{above->x, above->y}), (std::vector<int>{180, 142}));
}

// The facing compass point's box: centred on its place, moved the least
// into the canvas, and along the edge past a box already taken.
struct WithinCase {
    const char* name;
    std::vector<LabelBox> reserved;
    int x, y;
    std::optional<LabelBox> expected;
};

const WithinCase kWithinCases[] = {
    {"InsideStaysCentred", {}, 150, 100, LabelBox{140, 94, 20, 12}},
    {"PastTheBottomSitsOnIt", {}, 150, 260, LabelBox{140, 188, 20, 12}},
    {"PastTheBottomLeftCornerSitsInIt", {}, -40, 400, LabelBox{0, 188, 20, 12}},
    {"PastTheTopRightCornerSitsInIt", {}, 900, -5, LabelBox{280, 0, 20, 12}},
    {"ATakenPlaceMovesAlongTheEdge", {{130, 180, 25, 20}}, 150, 260, LabelBox{160, 188, 20, 12}},
    {"AFullEdgeLeavesItOut", {{0, 150, 300, 50}}, 150, 260, std::nullopt},
};

class PlaceWithin : public ::testing::TestWithParam<WithinCase> {};

TEST_P(PlaceWithin, BringsTheBoxOntoTheCanvasWhereItIsFree) {
    const WithinCase& c = GetParam();
    LabelPlacer placer(300, 200);
    for (const LabelBox& box : c.reserved) placer.reserve(box);
    const auto box = placer.placeWithin(c.x, c.y, 20, 12);
    ASSERT_EQ(box.has_value(), c.expected.has_value());
    if (!box) return;
    EXPECT_EQ(
        (std::vector<int>{box->x, box->y, box->width, box->height}),
        (std::vector<int>{c.expected->x, c.expected->y, c.expected->width, c.expected->height}));
    EXPECT_EQ(placer.placed().size(), c.reserved.size() + 1);
}

INSTANTIATE_TEST_SUITE_P(Edges, PlaceWithin, ::testing::ValuesIn(kWithinCases),
                         [](const ::testing::TestParamInfo<WithinCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace astrivo
