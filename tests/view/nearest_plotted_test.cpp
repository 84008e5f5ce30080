/*
 * Each test checks nearestPlotted, which looks through a PlottedObjectList for the entry nearest a
 * pixel within a radius just under 10 pixels. It returns the star's own index for a star, a
 * negative code for a solar-system body, and 0 when nothing is near. isPlottedBody and
 * plottedBodyIndex turn that code back into a body index.
 */
#include "view/nearest_plotted.h"

#include <gtest/gtest.h>

#include "solar/body_index.h"

namespace astrivo {
namespace {

class NearestPlottedTest : public ::testing::Test {
  protected:
    int nearest(int x, int y) const { return nearestPlotted(plotted, engine, x, y); }

    PlottedObjectList plotted;
    AstroEngine engine;
};

TEST_F(NearestPlottedTest, AnEmptyListFindsNothing) {
    EXPECT_EQ(nearest(100, 100), 0);
}

TEST_F(NearestPlottedTest, TheRadiusIsStrictlyBelowTenPixels) {
    plotted.addStar(100, 100, 4711);
    // An offset of (6, 8) is exactly 10 pixels and is missed, while (7, 7) is about 9.90 and is
    // found.
    EXPECT_EQ(nearest(106, 108), 0);     // 10.0 px
    EXPECT_EQ(nearest(110, 100), 0);     // 10.0 px
    EXPECT_EQ(nearest(107, 107), 4711);  // 9.90 px
    EXPECT_EQ(nearest(100, 100), 4711);  // on the star
}

TEST_F(NearestPlottedTest, ReturnsTheStarIndexOfTheNearestEntry) {
    plotted.addStar(100, 100, 12);
    plotted.addStar(104, 100, 7);
    plotted.addStar(200, 200, 3);
    EXPECT_EQ(nearest(103, 100), 7);
    EXPECT_EQ(nearest(101, 101), 12);
    // The point at (102, 100) is 2 pixels from both the first and the second star, and the first
    // one is returned.
    EXPECT_EQ(nearest(102, 100), 12);  // a tie goes to the earlier entry
}

TEST_F(NearestPlottedTest, BodiesAreCodedAsMinusIndexPlusTen) {
    plotted.addBody(kSun, 50, 50, 0.0f, 0.0f);
    plotted.addBody(kMoon, 300, 300, 0.0f, 0.0f);
    plotted.addBody(kMars, 400, 100, 0.0f, 0.0f);
    // The expected codes are -10 for the Sun, -20 for the Moon and -14 for Mars.
    EXPECT_EQ(nearest(52, 51), -10);
    EXPECT_EQ(nearest(300, 305), -20);
    EXPECT_EQ(nearest(400, 100), -14);
    EXPECT_TRUE(isPlottedBody(-14));
    EXPECT_EQ(plottedBodyIndex(-14), kMars);
    EXPECT_EQ(plottedBodyIndex(-10), kSun);
}

TEST_F(NearestPlottedTest, AStarBeatsABodyAtTheSameDistance) {
    plotted.addStar(100, 100, 42);
    plotted.addBody(kJupiter, 104, 100, 0.0f, 0.0f);
    // At (102, 100) the star and Jupiter are both 2 pixels away; at (103, 100) Jupiter is 1 pixel
    // away against the star's 3.
    EXPECT_EQ(nearest(102, 100), 42);
    EXPECT_EQ(nearest(103, 100), -15);  // the body when it is nearer
}

TEST_F(NearestPlottedTest, ABodyNearerThanEveryStarWins) {
    plotted.addStar(100, 100, 42);
    plotted.addBody(kVenus, 100, 104, 0.0f, 0.0f);
    EXPECT_EQ(nearest(100, 103), -12);
}

}  // namespace
}  // namespace astrivo
