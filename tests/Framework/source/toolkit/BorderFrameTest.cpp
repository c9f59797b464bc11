/*
 * Checks that a border frame adds two pixels on each side to its child's ranges, drops the child's
 * stretch and places the child inside that margin. ComputeSizes comes before the ranges are read
 * or a frame is set.
 */
#include "BorderFrame.h"

#include "GeometryPrint.h"
#include "LayoutFakes.h"

#include <gtest/gtest.h>

namespace {

TEST(BorderFrameTest, TwoPixelsRoundTheChildAndNeverStretches)
{
    CFixedControl child({ 60, 100, 0, 1 }, { 30, 50, 0, 1 });
    CBorderFrame frame(&child);
    frame.ComputeSizes();
    // The child's minimum 60 and preference 100 grow by 2 + 2, and its stretch of 1 becomes 0.
    EXPECT_EQ(frame.GetHorizontalRange(), (CSizeRange { 64, 104, 0, 0 }));
    EXPECT_EQ(frame.GetVerticalRange(), (CSizeRange { 34, 54, 0, 0 }));
}

TEST(BorderFrameTest, TheChildSitsInsideTheBevel)
{
    CFixedControl child({ 100, 100, 0, 1 }, { 50, 50, 0, 1 });
    CBorderFrame frame(&child);
    frame.ComputeSizes();
    frame.SetFrame({ 10, 20, 114, 74 });
    EXPECT_EQ(child.GetFrame(), (CRect { 12, 22, 112, 72 }));
}

TEST(BorderFrameTest, FollowsItsChildInSizeDependence)
{
    CFixedControl child({ 10, 10, 0, 0 }, { 10, 10, 0, 0 });
    CBorderFrame frame;
    EXPECT_FALSE(frame.IsSizeDependent());
    frame.SetChild(&child);
    EXPECT_EQ(frame.GetChild(), &child);
    EXPECT_FALSE(frame.IsSizeDependent());
}

}
