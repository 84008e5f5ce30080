// Values no catalogue or settings file should hold, drawn through the plot
// pipeline on recording surfaces: a star with a position or magnitude that
// is not a number, infinite, or beyond single precision is simply not drawn,
// and no such value is ever turned into a pixel.

#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <limits>
#include <string>

#include "catalog/catalog_set.h"
#include "chart/canvas_rig.h"
#include "chart/plot_pipeline.h"
#include "sky/body_table.h"
#include "support/silent_progress.h"

namespace astrivo {
namespace {

using testing::CanvasRig;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

class QuietHost : public PlotHost {
  public:
    void reportStage(std::string_view) override {}
    void reportStarProgress(std::string_view text) override { info = text; }
    void processPendingEvents() override {}
    std::string info;
};

// A SkyView plot centred on (0°, 0°), 90° wide, on a 600 x 500 canvas, of a
// Bright Star store read from condensed lines.
class HostilePlot : public ::testing::Test {
  protected:
    void SetUp() override {
        state.viewMode = ViewMode::Sky;
        state.centreRaHours = 0.0f;
        state.centreRaMinutes = 0.0f;
        state.centreDec = 0.0f;
        state.showConLines = 0;
        state.showPlanets = 0;
        state.showAltAzGrid = 0;
        state.julianDate = 2451545.0;
    }

    void loadLines(const std::string& lines) {
        // One file per process: the tests run side by side.
        const std::string path =
            ::testing::TempDir() + "astrivo_hostile_plot_" + std::to_string(::getpid()) + ".dat";
        std::FILE* out = std::fopen(path.c_str(), "wb");
        ASSERT_NE(out, nullptr);
        std::fputs(lines.c_str(), out);
        std::fclose(out);
        store.files.setFileName(FileName::BrightStarCondensed, path);
        testing::SilentProgress progress;
        store.stars.load(Catalogue::BrightStar, store.files, progress);
        std::remove(path.c_str());
    }

    void plot() {
        const SkyScene scene = prepareView(state, store.stars, bodies);
        result = plotSky({state, store, scene, rig.canvas, rig.stars, host}, PlotTarget::Screen);
        host.info = result.infoText;
    }

    // True when some drawing call got a coordinate that came from an
    // undefined conversion (x86 gives INT_MIN for those) or lies absurdly far.
    bool drewAnUndefinedPixel() const {
        constexpr int kFar = 100000000;
        for (const SurfaceCall& call : rig.buffer.calls()) {
            for (int v : {call.a, call.b, call.c, call.d}) {
                if (v == INT_MIN || v > kFar || v < -kFar) return true;
            }
        }
        return false;
    }

    SkyState state;
    CatalogSet store;
    BodyTable bodies;
    CanvasRig rig{600, 500};
    QuietHost host;
    PlotResult result;
};

struct HostileStar {
    const char* name;
    float ra, dec, mag;
};

class HostileStarValue : public HostilePlot, public ::testing::WithParamInterface<HostileStar> {};

TEST_P(HostileStarValue, IsNotDrawnWhileTheStarBesideItIs) {
    // Two good stars near the centre; the first is then given the value.
    loadLines("   1  3.00  1.00000  1.0000     \n   2  3.00  2.00000  2.0000     \n");
    const HostileStar& s = GetParam();
    store.stars.storeStar(1, 1, s.ra, s.dec, s.mag);
    state.showLegend = 1;
    plot();
    ASSERT_EQ(result.plotted.starCount(), 1);
    EXPECT_EQ(result.plotted.star(1).starIndex, 2);
    EXPECT_EQ(host.info.rfind("Stars Plotted=1\nMaxMag= 3.00\nMinMag= 3.00\n", 0), 0u);
    EXPECT_FALSE(drewAnUndefinedPixel());
}

INSTANTIATE_TEST_SUITE_P(
    Values, HostileStarValue,
    ::testing::Values(HostileStar{"NaNRightAscension", kNaN, 1.0f, 3.0f},
                      HostileStar{"NaNDeclination", 1.0f, kNaN, 3.0f},
                      HostileStar{"NaNMagnitude", 1.0f, 1.0f, kNaN},
                      HostileStar{"InfiniteRightAscension", kInf, 1.0f, 3.0f},
                      HostileStar{"MinusInfiniteRightAscension", -kInf, 1.0f, 3.0f},
                      HostileStar{"InfiniteDeclination", 1.0f, kInf, 3.0f},
                      HostileStar{"MinusInfiniteDeclination", 1.0f, -kInf, 3.0f},
                      HostileStar{"InfiniteMagnitude", 1.0f, 1.0f, kInf},
                      HostileStar{"MinusInfiniteMagnitude", 1.0f, 1.0f, -kInf}),
    [](const auto& info) { return std::string(info.param.name); });

// 1e300 is no single-precision number: a condensed line that holds it in any
// field reads as a star that is never drawn.
class BeyondSinglePrecision : public HostilePlot,
                              public ::testing::WithParamInterface<const char*> {};

TEST_P(BeyondSinglePrecision, LineIsReadAsAStarThatIsNeverDrawn) {
    loadLines(std::string(GetParam()) + "\n   2  3.00  2.00000  2.0000     \n");
    ASSERT_EQ(store.stars.starCount(), 2);
    EXPECT_EQ(store.stars.starRecord(1).mag, kNeverDrawnMagnitude);
    plot();
    ASSERT_EQ(result.plotted.starCount(), 1);
    EXPECT_EQ(result.plotted.star(1).starIndex, 2);
    EXPECT_FALSE(drewAnUndefinedPixel());
}

INSTANTIATE_TEST_SUITE_P(Lines, BeyondSinglePrecision,
                         ::testing::Values("   1 1e300  1.00000  1.0000",
                                           "   1  3.00 1e300  1.0000", "   1  3.00  1.00000 -1e300",
                                           "   1 -1e300  1.00000  1.0000"));

TEST_F(HostilePlot, AMagnitudeLimitBeyondAnyIntDrawsTheLegendToTheCanvasEdge) {
    state.magLimit = 1e30f;
    state.showLegend = 1;
    plot();
    // Labels " -1", " 0", " 1", … every 15 pixels until one would start
    // beyond the 600-pixel canvas.
    const auto labels = testing::callsOf(rig.buffer, SurfaceOp::Text);
    ASSERT_GE(labels.size(), 30u);
    EXPECT_EQ(labels.front().text, "-1");
    EXPECT_EQ(labels[1].text, " 0");
    EXPECT_LT(labels.back().a, 600);
    EXPECT_FALSE(drewAnUndefinedPixel());
}

TEST_F(HostilePlot, AHugeViewAngleRotationAndCentreDrawNoUndefinedPixel) {
    loadLines("   1  3.00  1.00000  1.0000     \n");
    state.showRaDecGrid = 1;
    state.showTarget = 1;
    state.viewAngle = 3e38f;
    state.rotation = -3e38f;
    state.centreDec = 3e38f;
    state.centreRaHours = 3e38f;
    plot();
    EXPECT_FALSE(drewAnUndefinedPixel());
}

}  // namespace
}  // namespace astrivo
