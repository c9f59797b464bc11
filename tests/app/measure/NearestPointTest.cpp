/*
 * Checks the search for the point nearest a fixed target: points and axis-parallel segments are
 * offered in turn, and one replaces the best only when its squared distance is smaller.
 */
#include "measure/NearestPoint.h"

#include <gtest/gtest.h>

TEST(NearestPoint, KeepsTheNearestAndTheFirstOfEquals)
{
    CNearestPoint nearest({ 0, 0 });
    EXPECT_FALSE(nearest.HasFound());
    EXPECT_EQ(nearest.GetBest().x, 0);

    nearest.ConsiderPoint(3, 4);
    nearest.ConsiderPoint(-4, 3);
    // The first two are both 5 away, so (3, 4) stays.
    nearest.ConsiderPoint(10, 0);
    EXPECT_TRUE(nearest.HasFound());
    EXPECT_EQ(nearest.GetBest().x, 3);
    EXPECT_EQ(nearest.GetBest().y, 4);
    EXPECT_EQ(nearest.GetBestDistance2(), 25);

    nearest.ConsiderPoint(0, -2);
    EXPECT_EQ(nearest.GetBest().y, -2);
}

TEST(NearestPoint, SegmentsGiveTheirNearestPoint)
{
    CNearestPoint horizontal({ 5, 5 });
    // The ends, 9 and 2, may come in either order.
    horizontal.ConsiderHorizontal(8, 9, 2);
    EXPECT_EQ(horizontal.GetBest().x, 5);
    EXPECT_EQ(horizontal.GetBest().y, 8);

    CNearestPoint vertical({ 5, 5 });
    vertical.ConsiderVertical(1, 20, 7);
    EXPECT_EQ(vertical.GetBest().x, 1);
    EXPECT_EQ(vertical.GetBest().y, 7);
}

TEST(NearestPoint, BeyondOnlyOnceSomethingIsNearer)
{
    CNearestPoint nearest({ 0, 10 });
    EXPECT_FALSE(nearest.IsBeyond(1000));
    nearest.ConsiderPoint(3, 14);
    EXPECT_FALSE(nearest.IsBeyond(15));
    EXPECT_FALSE(nearest.IsBeyond(5));
    // The best is 5 from (0, 10), so heights outside 5 to 15 are beyond.
    EXPECT_TRUE(nearest.IsBeyond(15.5f));
    EXPECT_TRUE(nearest.IsBeyond(4.5f));
}
