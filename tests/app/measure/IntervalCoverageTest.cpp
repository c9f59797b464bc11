/*
 * Checks a sweep that tracks which stretches of a line are free: Add with -1 frees [from, to) at a
 * height, and Add with 1 closes it again at another. Nothing is free at the start, so the tests
 * that add stretches first open [0, 10) at height 0. Strips that end are offered to the
 * CNearestPoint passed in.
 */
#include "measure/IntervalCoverage.h"

#include "ExpectedCheck.h"

#include <gtest/gtest.h>

TEST(IntervalCoverage, EmptyCoverageIsOccupiedEverywhere)
{
    const CIntervalCoverage coverage;
    EXPECT_FALSE(coverage.IsFree(0));
    EXPECT_FALSE(coverage.IsFree(-1e9f));
}

TEST(IntervalCoverage, FreeStretchIncludesItsLeftEndOnly)
{
    CIntervalCoverage coverage;
    CNearestPoint ignored({});
    coverage.Add(0, 10, -1, 0, ignored);
    EXPECT_TRUE(coverage.IsFree(0));
    EXPECT_TRUE(coverage.IsFree(9.5f));
    EXPECT_FALSE(coverage.IsFree(10));
    EXPECT_FALSE(coverage.IsFree(-0.5f));
    EXPECT_FALSE(ignored.HasFound());
}

TEST(IntervalCoverage, ClosingStretchReportsItsStrip)
{
    CIntervalCoverage coverage;
    CNearestPoint ignored({});
    coverage.Add(0, 10, -1, 0, ignored);

    // Free from height 0; a band over [3, 5) closes that part at height 2.
    CNearestPoint nearest({ 4, 5 });
    coverage.Add(3, 5, 1, 2, nearest);
    // The closed strip spans heights 0 to 2 under (4, 5), so the nearest point lies straight
    // below, at (4, 2).
    EXPECT_EQ(nearest.GetBest().x, 4);
    EXPECT_EQ(nearest.GetBest().y, 2);
    EXPECT_FALSE(coverage.IsFree(3));
    EXPECT_TRUE(coverage.IsFree(5));

    // The stretches still open reach up to the height given.
    CNearestPoint open({ 20, 1 });
    coverage.ReportOpenStrips(2, open);
    EXPECT_EQ(open.GetBest().x, 10);
    EXPECT_EQ(open.GetBest().y, 1);
}

TEST(IntervalCoverage, KeepsOnlyTheChanges)
{
    CIntervalCoverage coverage;
    CNearestPoint ignored({});
    coverage.Add(0, 10, -1, 0, ignored);
    coverage.Add(3, 5, 1, 2, ignored);
    coverage.Add(3, 5, -1, 4, ignored);
    // [0, 3) and [5, 10) have been free since 0, [3, 5) since 4.
    EXPECT_EQ(coverage.GetKeyCount(), 4u);
    coverage.StartStrips(6);
    // Restarting at 6 gives both neighbours and [3, 5) one start, leaving only the keys 0 and 10.
    EXPECT_EQ(coverage.GetKeyCount(), 2u);
    coverage.Add(0, 10, 1, 8, ignored);
    EXPECT_EQ(coverage.GetKeyCount(), 0u);
}

TEST(IntervalCoverage, CountBelowZeroFailsACheck)
{
    CIntervalCoverage coverage;
    CNearestPoint ignored({});
    coverage.Add(0, 10, -1, 0, ignored);
    {
        CExpectedCheck expected("IntervalCoverage");
        coverage.Add(2, 4, -1, 1, ignored);
    }
    // The extra -1 fails the check but leaves the stretch free.
    EXPECT_TRUE(coverage.IsFree(3));
}
