/*
 * Exercises the two capped lists of PlottedObjectList. Stars and bodies are read back by a 1-based
 * index, and a read outside the filled range gives a zeroed entry rather than failing. clear
 * empties both lists, so the next add is again index 1.
 */
#include "catalog/plotted_objects.h"

#include <gtest/gtest.h>

namespace astrivo {
namespace {

TEST(PlottedObjects, StarsAreNumberedFrom1AndCappedAt3000) {
    PlottedObjectList plotted;
    // With 3005 adds the last five are dropped. Star 1 comes from i = 1, so x = 1 % 600 = 1 and y
    // = 1 % 500 = 1.
    for (int i = 1; i <= 3005; ++i) plotted.addStar(i % 600, i % 500, i);
    EXPECT_EQ(plotted.starCount(), 3000);
    EXPECT_EQ(plotted.star(1).starIndex, 1);
    EXPECT_EQ(plotted.star(1).x, 1);
    EXPECT_EQ(plotted.star(1).y, 1);
    EXPECT_EQ(plotted.star(3000).starIndex, 3000);
    EXPECT_EQ(plotted.star(3001).starIndex, 0);
    EXPECT_EQ(plotted.star(0).starIndex, 0);
}

TEST(PlottedObjects, BodiesAreCappedAt20) {
    PlottedObjectList plotted;
    for (int i = 0; i < 25; ++i) plotted.addBody(i % 11, 10 * i, 20 * i, 1.5f * i, -2.5f);
    EXPECT_EQ(plotted.bodyCount(), 20);
    // Index 11 is the eleventh add, i = 10: body 10 % 11 = 10, x 100, y 200, ra 1.5 × 10 = 15.
    const PlottedBody moon = plotted.body(11);
    EXPECT_EQ(moon.body, 10);
    EXPECT_EQ(moon.x, 100);
    EXPECT_EQ(moon.y, 200);
    EXPECT_EQ(moon.ra, 15.0f);
    EXPECT_EQ(moon.dec, -2.5f);
    EXPECT_EQ(plotted.body(21).body, 0);
    EXPECT_EQ(plotted.body(-1).x, 0);
}

TEST(PlottedObjects, ClearEmptiesBothListsAndTheyFillAgain) {
    PlottedObjectList plotted;
    plotted.addStar(1, 2, 3);
    plotted.addBody(10, 4, 5, 6.0f, 7.0f);
    plotted.clear();
    EXPECT_EQ(plotted.starCount(), 0);
    EXPECT_EQ(plotted.bodyCount(), 0);
    EXPECT_EQ(plotted.star(1).starIndex, 0);
    plotted.addStar(8, 9, 42);
    EXPECT_EQ(plotted.star(1).starIndex, 42);
}

}  // namespace
}  // namespace astrivo
