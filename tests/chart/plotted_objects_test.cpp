/*
 * Checks PlottedObjectList. Its star and body lists start empty, count from 1, stop growing at
 * 3000 stars and 20 bodies, return a zeroed entry for any index outside the list, and start again
 * from 1 after clear().
 */
#include "chart/plotted_objects.h"

#include <gtest/gtest.h>

namespace astrivo {
namespace {

TEST(PlottedObjects, ANewListIsEmpty) {
    const PlottedObjectList list;
    EXPECT_EQ(list.starCount(), 0);
    EXPECT_EQ(list.bodyCount(), 0);
}

TEST(PlottedObjects, StarsAreNumberedFrom1AndCappedAt3000) {
    PlottedObjectList list;
    // The 3005 adds go past the 3000 cap. The calls give x, y and then the star index, so the
    // first entry is (1, 1, 1).
    for (int i = 1; i <= 3005; ++i) list.addStar(i % 600, i % 500, i);
    EXPECT_EQ(list.starCount(), 3000);
    EXPECT_EQ(list.star(1).starIndex, 1);
    EXPECT_EQ(list.star(1).x, 1);
    EXPECT_EQ(list.star(1).y, 1);
    EXPECT_EQ(list.star(3000).starIndex, 3000);
    // Index 3001 is past the cap and index 0 is below the first entry, so both come back zeroed.
    EXPECT_EQ(list.star(3001).starIndex, 0);
    EXPECT_EQ(list.star(0).starIndex, 0);
}

TEST(PlottedObjects, BodiesAreCappedAt20) {
    PlottedObjectList list;
    // The arguments are body, x, y, RA and Dec. Body numbers repeat every 11, and the last five of
    // the 25 adds fall past the cap.
    for (int i = 0; i < 25; ++i) list.addBody(i % 11, 10 * i, 20 * i, 1.5f * i, -2.5f);
    EXPECT_EQ(list.bodyCount(), 20);
    // Entry 11 is the eleventh add, i = 10, which gives body 10, x 100, y 200 and RA 1.5 × 10 =
    // 15.
    const PlottedBody moon = list.body(11);
    EXPECT_EQ(moon.body, 10);
    EXPECT_EQ(moon.x, 100);
    EXPECT_EQ(moon.y, 200);
    EXPECT_EQ(moon.ra, 15.0f);
    EXPECT_EQ(moon.dec, -2.5f);
    EXPECT_EQ(list.body(21).body, 0);
    EXPECT_EQ(list.body(-1).x, 0);
}

TEST(PlottedObjects, ClearEmptiesBothListsAndTheyFillAgain) {
    PlottedObjectList list;
    list.addStar(1, 2, 3);
    list.addBody(10, 4, 5, 6.0f, 7.0f);
    // clear() empties both lists at once, and the next addStar becomes star 1 again.
    list.clear();
    EXPECT_EQ(list.starCount(), 0);
    EXPECT_EQ(list.bodyCount(), 0);
    EXPECT_EQ(list.star(1).starIndex, 0);
    list.addStar(8, 9, 42);
    EXPECT_EQ(list.star(1).starIndex, 42);
}

}  // namespace
}  // namespace astrivo
