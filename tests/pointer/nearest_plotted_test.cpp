#include "pointer/nearest_plotted.h"

#include <gtest/gtest.h>

#include "solar/body_index.h"

namespace astrivo {
namespace {

class NearestPlottedTest : public ::testing::Test {
  protected:
    int nearest(int x, int y) const { return nearestPlotted(plotted, x, y); }

    PlottedObjectList plotted;
};

TEST_F(NearestPlottedTest, AnEmptyListFindsNothing) {
    EXPECT_EQ(nearest(100, 100), 0);
}

TEST_F(NearestPlottedTest, TheRadiusIsStrictlyBelowTenPixels) {
    plotted.addStar(100, 100, 4711);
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
    EXPECT_EQ(nearest(102, 100), 12);  // a tie goes to the earlier entry
}

TEST_F(NearestPlottedTest, BodiesAreCodedAsMinusIndexPlusTen) {
    plotted.addBody(kSun, 50, 50, 0.0f, 0.0f);
    plotted.addBody(kMoon, 300, 300, 0.0f, 0.0f);
    plotted.addBody(kMars, 400, 100, 0.0f, 0.0f);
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
    EXPECT_EQ(nearest(102, 100), 42);
    EXPECT_EQ(nearest(103, 100), -15);  // the body when it is nearer
}

TEST_F(NearestPlottedTest, ABodyNearerThanEveryStarWins) {
    plotted.addStar(100, 100, 42);
    plotted.addBody(kVenus, 100, 104, 0.0f, 0.0f);
    EXPECT_EQ(nearest(100, 103), -12);
}

// A star found outside the list (past its 3000) at a given distance: it
// wins over the list's stars only when strictly nearer, a body wins over it
// only when strictly nearer, and it counts only within the radius.
TEST_F(NearestPlottedTest, AStarFromOutsideTheListCompetesByItsDistance) {
    plotted.addStar(100, 100, 12);                 // 3 pixels from (103, 100)
    plotted.addBody(kMars, 106, 100, 0.0f, 0.0f);  // 3 pixels from (103, 100)
    const struct {
        float otherDistance;
        int expected;
    } cases[] = {{2.5f, 4242}, {3.0f, 12}, {4.0f, 12}};
    for (const auto& c : cases) {
        EXPECT_EQ(nearestPlotted(plotted, 103, 100, 4242, c.otherDistance), c.expected)
            << c.otherDistance;
    }
    PlottedObjectList bodyOnly;
    bodyOnly.addBody(kMars, 106, 100, 0.0f, 0.0f);
    EXPECT_EQ(nearestPlotted(bodyOnly, 103, 100, 4242, 3.0f), 4242);  // a tie: the star
    EXPECT_EQ(nearestPlotted(bodyOnly, 103, 100, 4242, 3.5f), -(kMars + 10));
    EXPECT_EQ(nearestPlotted(PlottedObjectList{}, 103, 100, 4242, 9.9f), 4242);
    EXPECT_EQ(nearestPlotted(PlottedObjectList{}, 103, 100, 4242, 10.0f), 0);
    EXPECT_EQ(nearestPlotted(PlottedObjectList{}, 103, 100, 0, 1.0f), 0);
}

}  // namespace
}  // namespace astrivo
