/*
 * Checks the table that gives each different font a small index and gives the font back for an
 * index. The tests intern fonts in a fixed order and compare exact indices, so they hold only
 * while nothing else in the process has interned a font before them.
 */
#include "ErrorLog.h"
#include "ExpectedCheck.h"
#include "FontStyles.h"
#include "FreshProcess.h"

#include <gtest/gtest.h>

// The table only grows: each test starts from an empty one in a process of its own.

TEST(FontStylesTest, EqualFontsShareAnIndex)
{
    // Size alone does not identify a font: the bold 240 gets an index of its own.
    EXPECT_IN_FRESH_PROCESS({
        EXPECT_EQ(0, InternFontStyle(CFont(false, 240)));
        EXPECT_EQ(1, InternFontStyle(CFont(true, 240)));
        EXPECT_EQ(0, InternFontStyle(CFont(false, 240)));
        EXPECT_EQ(1, InternFontStyle(CFont(true, 240)));

        EXPECT_TRUE(GetFontStyle(0).Equals(CFont(false, 240)));
        EXPECT_TRUE(GetFontStyle(1).Equals(CFont(true, 240)));
        EXPECT_FALSE(CErrorLog::HasReported());
    });
}

TEST(FontStylesTest, IndicesFollowFirstUseNotSize)
{
    // A table sorted by size would put 100 before 300. Here 300 keeps index 0, and asking for 100
    // again after 200 was added still gives 1.
    EXPECT_IN_FRESH_PROCESS({
        EXPECT_EQ(0, InternFontStyle(CFont(false, 300)));
        EXPECT_EQ(1, InternFontStyle(CFont(false, 100)));
        EXPECT_EQ(2, InternFontStyle(CFont(true, 100)));
        EXPECT_EQ(3, InternFontStyle(CFont(false, 200)));
        EXPECT_EQ(1, InternFontStyle(CFont(false, 100)));

        EXPECT_EQ(300, GetFontStyle(0).GetSize());
        EXPECT_EQ(100, GetFontStyle(1).GetSize());
        EXPECT_FALSE(GetFontStyle(1).IsBold());
        EXPECT_TRUE(GetFontStyle(2).IsBold());
        EXPECT_EQ(200, GetFontStyle(3).GetSize());
    });
}

TEST(FontStylesTest, UnknownIndexFailsACheckAndGivesTheDefaultFont)
{
    // One font is interned, at index 0, so 1 is the first index without a font.
    EXPECT_IN_FRESH_PROCESS({
        CExpectedCheck expected("FontStyles");
        InternFontStyle(CFont(true, 240));
        EXPECT_TRUE(GetFontStyle(1).Equals(CFont()));
        EXPECT_TRUE(CErrorLog::HasReported());
    });
}

TEST(FontStylesTest, FontsBeyondTheIndexRangeGetTheLastIndex)
{
    // Sizes 1 to 65536 take the indices 0 to 65535, which fills the table without a report; the
    // bold font is the first too many. Size 8 is still found at index 7 afterwards, so a full
    // table goes on serving the fonts it holds. The ASSERT in the loop stops at the first wrong
    // index instead of reporting thousands.
    EXPECT_IN_FRESH_PROCESS({
        CExpectedCheck expected("FontStyles");
        for (int size = 1; size <= 65536; ++size)
            ASSERT_EQ(size - 1, InternFontStyle(CFont(false, static_cast<float>(size))));
        EXPECT_FALSE(CErrorLog::HasReported());

        EXPECT_EQ(65535, InternFontStyle(CFont(true, 1)));
        EXPECT_TRUE(CErrorLog::HasReported());
        // The font that did not fit is not entered: the last index keeps its own font.
        EXPECT_TRUE(GetFontStyle(65535).Equals(CFont(false, 65536)));
        EXPECT_EQ(7, InternFontStyle(CFont(false, 8)));
    });
}
