/*
 * Pins the shared list of automatic colours: its first five in order, its whole contents, how an
 * index steps on and what an index outside gives. The contents are looked up in the palette, so a
 * change to those palette entries shows here too.
 */
#include "colours/AutoColourList.h"
#include "colours/Palette.h"

#include "ExpectedCheck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

TEST(AutoColourList, BeginsWithTheColoursFarthestApart)
{
    const CAutoColourList& list = GetAutoColourList();
    ASSERT_GE(list.GetCount(), 5);
    EXPECT_EQ(list.GetColor(0), MakeColor(192, 64, 255));
    EXPECT_EQ(list.GetColor(1), MakeColor(0, 255, 255));
    EXPECT_EQ(list.GetColor(2), MakeColor(0, 0, 255));
    EXPECT_EQ(list.GetColor(3), MakeColor(128, 255, 128));
    EXPECT_EQ(list.GetColor(4), MakeColor(128, 0, 128));
}

TEST(AutoColourList, HoldsTheThirtyBluishSwatchColours)
{
    const std::vector<int32_t> entries { 2,  4,  8,  12, 14, 18, 22, 24, 28, 32, 34, 38, 42, 44,  48,
                                         52, 54, 58, 64, 68, 72, 78, 82, 84, 88, 92, 102, 104, 108, 112 };
    std::vector<CColor> expected;
    for (int32_t index : entries)
        expected.push_back(GetPalette().GetColor(index));
    std::vector<CColor> colours = GetAutoColourList().GetColors().GetColors();
    // Sorting both sides leaves the order out of this test, while a missing or doubled colour
    // still fails it.
    std::ranges::sort(expected);
    std::ranges::sort(colours);
    EXPECT_EQ(colours, expected);
}

TEST(AutoColourList, NextWrapsToTheFirst)
{
    const CAutoColourList& list = GetAutoColourList();
    EXPECT_EQ(list.Next(0), 1);
    EXPECT_EQ(list.Next(28), 29);
    EXPECT_EQ(list.Next(29), 0);
    // Both -1 and 30 lie outside the thirty entries and lead to the first, with no failed check
    // expected.
    EXPECT_EQ(list.Next(-1), 0);
    EXPECT_EQ(list.Next(30), 0);
}

TEST(AutoColourList, IndexOutsideGivesTheFirstColour)
{
    CExpectedCheck expected("AutoColourList");
    EXPECT_EQ(GetAutoColourList().GetColor(30), MakeColor(192, 64, 255));
}
