/*
 * Checks the lookup of tab stops and the repair of unusable values, then the equality and order of
 * formatted characters. NextStop searches the stored stops first and goes on by multiples of the
 * default width, so the stops have to be sorted and the width at least 1. The character tests
 * depend on the order in which fonts are first used, which is why they need a fresh process.
 */
#include "TabStops.h"

#include "ExpectedCheck.h"
#include "FmtChar.h"
#include "FreshProcess.h"

#include <gtest/gtest.h>

namespace {

struct CNextStopCase {
    const char* name;
    std::vector<int32_t> stops;
    int32_t defaultWidth;
    float x;
    float expected;
};

class NextStopTest : public testing::TestWithParam<CNextStopCase> {};

TEST_P(NextStopTest, GivesTheFirstStopBeyondX)
{
    const CNextStopCase& row = GetParam();
    CTabStops format(row.defaultWidth);
    format.SetStops(row.stops);
    EXPECT_EQ(row.expected, format.NextStop(row.x));
}

// The answer lies strictly beyond x, so standing on 100 gives 200. Past the last stop, multiples
// of the default width count from zero and not from that stop: from 250 the next is 4 * 72 = 288,
// not 200 + 72 = 272.
INSTANTIATE_TEST_SUITE_P(
    Rows, NextStopTest,
    testing::Values(CNextStopCase { "BeforeTheFirstStop", { 100, 200 }, 72, 50, 100 },
                    CNextStopCase { "OnAStopGoesToTheNext", { 100, 200 }, 72, 100, 200 },
                    CNextStopCase { "PastTheStopsByTheDefaultWidth", { 100, 200 }, 72, 250, 288 },
                    CNextStopCase { "NoStopsFromZero", {}, 360, 60, 360 },
                    CNextStopCase { "NoStopsOnAMultiple", {}, 360, 720, 1080 },
                    CNextStopCase { "NoStopsBetweenMultiples", {}, 360, 390, 720 }),
    [](const testing::TestParamInfo<CNextStopCase>& info) { return info.param.name; });

TEST(TabStopsTest, ANewFormatIsLeftAlignedAndUnwrapped)
{
    const CTabStops format(360);
    EXPECT_EQ(TextAlignment::kLeft, format.GetAlignment());
    EXPECT_EQ(0, format.GetWrapWidth());
    EXPECT_EQ(0, format.GetAlignWidth());
    EXPECT_EQ(360, format.GetDefaultTabWidth());
    EXPECT_TRUE(format.GetStops().empty());
}

// The constructor and the setter each raise one check and store 1 instead, hence the count of 2.
// With that width the next multiple after 3.5 is 4.
TEST(TabStopsTest, ADefaultTabWidthBelowOneNeverDividesByZero)
{
    CExpectedCheck expected("TabStops");
    CTabStops format(0);
    EXPECT_EQ(1, format.GetDefaultTabWidth());
    EXPECT_EQ(4, format.NextStop(3.5f));
    format.SetDefaultTabWidth(-5);
    EXPECT_EQ(1, format.GetDefaultTabWidth());
    EXPECT_EQ(2, expected.GetCount());
}

TEST(TabStopsTest, StopsOutOfOrderAreStoredSortedWithoutRepeats)
{
    CTabStops format(360);
    {
        // The inner scope confines the expected check to SetStops; the reads below run without
        // one.
        CExpectedCheck expected("TabStops");
        format.SetStops({ 300, 100, 300, 200 });
    }
    EXPECT_EQ((std::vector<int32_t> { 100, 200, 300 }), format.GetStops());
    EXPECT_EQ(200, format.NextStop(150));
}

TEST(TabStopsTest, StoredAlignmentsOutsideTheRangeGoToTheNearerEnd)
{
    EXPECT_EQ(TextAlignment::kLeft, ClampTextAlignment(-3));
    EXPECT_EQ(TextAlignment::kCentred, ClampTextAlignment(1));
    EXPECT_EQ(TextAlignment::kRight, ClampTextAlignment(2));
    EXPECT_EQ(TextAlignment::kRight, ClampTextAlignment(255));
}

// The font-style table only grows: these run in processes of their own.
TEST(FmtCharTest, EqualFontsShareAStyleWhateverTheOrderOfFirstUse)
{
    // The regular font is interned between the two bold ones, so finding the first style again
    // takes a search and not just a look at the latest entry.
    EXPECT_IN_FRESH_PROCESS({
        const FmtText::CChar boldFirst(L'x', CFont(true, 240));
        const FmtText::CChar regular(L'x', CFont(false, 240));
        const FmtText::CChar boldAgain(L'x', CFont(true, 240));
        EXPECT_EQ(boldFirst, boldAgain);
        EXPECT_NE(boldFirst, regular);
        EXPECT_TRUE(boldAgain.GetFont().IsBold());
        EXPECT_EQ(240, boldAgain.GetFont().GetSize());
    });
}

// The code outranks the font: 'a' at 960 comes before 'b' at 120. A character is never less than
// itself, as a strict ordering requires.
TEST(FmtCharTest, OrdersByCodeThenByFont)
{
    EXPECT_IN_FRESH_PROCESS({
        // Interned large first, so that the style indices run against the font order.
        const FmtText::CChar large(L'b', CFont(false, 480));
        const FmtText::CChar small(L'b', CFont(false, 120));
        const FmtText::CChar earlier(L'a', CFont(false, 960));
        EXPECT_TRUE(small.IsLess(large));
        EXPECT_FALSE(large.IsLess(small));
        EXPECT_TRUE(earlier.IsLess(small));
        EXPECT_FALSE(small.IsLess(small));
    });
}

}
