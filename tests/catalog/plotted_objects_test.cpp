#include <gtest/gtest.h>

#include "catalog/catalog_store.h"

namespace astrivo {
namespace {

TEST(PlottedObjects, StarsAreNumberedFrom1AndCappedAt3000) {
    CatalogStore store;
    for (int i = 1; i <= 3005; ++i) store.addPlottedStar(i % 600, i % 500, i);
    EXPECT_EQ(store.plottedStarCount(), 3000);
    EXPECT_EQ(store.plottedStar(1).starIndex, 1);
    EXPECT_EQ(store.plottedStar(1).x, 1);
    EXPECT_EQ(store.plottedStar(1).y, 1);
    EXPECT_EQ(store.plottedStar(3000).starIndex, 3000);
    EXPECT_EQ(store.plottedStar(3001).starIndex, 0);
    EXPECT_EQ(store.plottedStar(0).starIndex, 0);
}

TEST(PlottedObjects, BodiesAreCappedAt20) {
    CatalogStore store;
    for (int i = 0; i < 25; ++i) store.addPlottedBody(i % 11, 10 * i, 20 * i, 1.5f * i, -2.5f);
    EXPECT_EQ(store.plottedBodyCount(), 20);
    const PlottedBody moon = store.plottedBody(11);
    EXPECT_EQ(moon.body, 10);
    EXPECT_EQ(moon.x, 100);
    EXPECT_EQ(moon.y, 200);
    EXPECT_EQ(moon.ra, 15.0f);
    EXPECT_EQ(moon.dec, -2.5f);
    EXPECT_EQ(store.plottedBody(21).body, 0);
    EXPECT_EQ(store.plottedBody(-1).x, 0);
}

TEST(PlottedObjects, ClearEmptiesBothListsAndTheyFillAgain) {
    CatalogStore store;
    store.addPlottedStar(1, 2, 3);
    store.addPlottedBody(10, 4, 5, 6.0f, 7.0f);
    store.clearPlotted();
    EXPECT_EQ(store.plottedStarCount(), 0);
    EXPECT_EQ(store.plottedBodyCount(), 0);
    EXPECT_EQ(store.plottedStar(1).starIndex, 0);
    store.addPlottedStar(8, 9, 42);
    EXPECT_EQ(store.plottedStar(1).starIndex, 42);
}

}  // namespace
}  // namespace astrivo
