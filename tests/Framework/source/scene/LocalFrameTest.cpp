/*
 * Checks the mapping between a frame's local coordinates and the world, for points, which take the
 * origin into account, and for vectors, which do not. The cases cover a scaled direction, a round
 * trip, the default frame and a zero direction.
 */
#include "ErrorLog.h"
#include "ExpectedCheck.h"
#include "LocalFrame.h"

#include <gtest/gtest.h>

TEST(LocalFrameTest, LocalYRunsAlongTheDirection)
{
    CLocalFrame frame({ 0, 0 }, { 3, 4 });
    EXPECT_EQ(5, frame.dirLength);
    CPoint along = frame.LocalToWorldVector({ 0, 1 });
    EXPECT_FLOAT_EQ(0.6f, along.x);
    EXPECT_FLOAT_EQ(0.8f, along.y);
    // Local x is the unit direction (0.6, 0.8) turned to (0.8, -0.6).
    CPoint across = frame.LocalToWorldVector({ 1, 0 });
    EXPECT_FLOAT_EQ(0.8f, across.x);
    EXPECT_FLOAT_EQ(-0.6f, across.y);
}

TEST(LocalFrameTest, WorldToLocalUndoesLocalToWorld)
{
    CLocalFrame frame({ 10, -20 }, { -2, 7 });
    for (CPoint p : { CPoint { 0, 0 }, CPoint { 3, -1 }, CPoint { -40, 25 } }) {
        CPoint there = frame.LocalToWorld(p);
        CPoint back = frame.WorldToLocal(there);
        // The direction's length is the root of 53, so the round trip is only approximate.
        EXPECT_NEAR(p.x, back.x, 1e-4);
        EXPECT_NEAR(p.y, back.y, 1e-4);
    }
    CPoint origin = frame.LocalToWorld({ 0, 0 });
    EXPECT_EQ(10, origin.x);
    EXPECT_EQ(-20, origin.y);
}

TEST(LocalFrameTest, DefaultFrameIsTheIdentity)
{
    CLocalFrame frame;
    CPoint p = frame.LocalToWorld({ 3, -7 });
    EXPECT_EQ(3, p.x);
    EXPECT_EQ(-7, p.y);
    EXPECT_FALSE(CErrorLog::HasReported());
}

TEST(LocalFrameTest, ZeroDirectionFailsAndPassesVectorsThrough)
{
    CExpectedCheck expected("LocalFrame");
    CLocalFrame frame({ 1, 2 }, { 0, 0 });
    CPoint v = frame.WorldToLocalVector({ 3, 4 });
    EXPECT_TRUE(CErrorLog::HasReported());
    EXPECT_EQ(3, v.x);
    EXPECT_EQ(4, v.y);
    CPoint p = frame.LocalToWorld({ 3, 4 });
    // The vector (3, 4) passes unchanged and the origin (1, 2) is still added, giving (4, 6).
    EXPECT_EQ(4, p.x);
    EXPECT_EQ(6, p.y);
}
