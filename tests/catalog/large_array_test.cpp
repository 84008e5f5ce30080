/*
 * Checks that LargeArray<T> gives zero-filled storage through both operator[] and data(). It
 * checks that allocate(n) returns true with size n, that calling allocate again replaces earlier
 * contents with zeros, and that release() leaves size 0 and a null data().
 */
#include "catalog/large_array.h"

#include <gtest/gtest.h>

#include <cstddef>

#include "core/sky_point.h"

namespace astrivo {
namespace {

class LargeArrayTest : public ::testing::TestWithParam<std::size_t> {};

TEST_P(LargeArrayTest, AllocatesZeroFilledElements) {
    LargeArray<SkyPoint> points;
    ASSERT_TRUE(points.allocate(GetParam()));
    ASSERT_EQ(points.size(), GetParam());
    // Every 997th element is sampled, so the 1,200,000-element case stays quick.
    for (std::size_t i = 0; i < points.size(); i += 997) {
        EXPECT_EQ(points[i].ra, 0.0f);
        EXPECT_EQ(points[i].mag, 0.0f);
    }
    // A size of 0 is skipped here, because GetParam() - 1 would wrap around to the largest size_t.
    if (GetParam() > 0) {
        points[GetParam() - 1].mag = 6.5f;
        EXPECT_EQ(points.data()[GetParam() - 1].mag, 6.5f);
    }
}

// Empty, the Bright Star store, and the Tycho store (huge pages).
INSTANTIATE_TEST_SUITE_P(Sizes, LargeArrayTest, ::testing::Values(0u, 10000u, 1200000u));

TEST(LargeArray, ReallocationReplacesTheContentsWithZeros) {
    LargeArray<int> ids;
    ASSERT_TRUE(ids.allocate(5));
    ids[4] = 42;
    // The second allocate is the same size, so the zero read back at index 4 comes from
    // reallocation, not from a resize.
    ASSERT_TRUE(ids.allocate(5));
    EXPECT_EQ(ids[4], 0);
    ids.release();
    EXPECT_EQ(ids.size(), 0u);
    EXPECT_EQ(ids.data(), nullptr);
}

}  // namespace
}  // namespace astrivo
