// The UKC score sheet under the map: its class names, its box and texts, and its key.

#include "ExpectedCheck.h"
#include "RecordingGraphics.h"
#include "shapes/ShellServices.h"
#include "window/UKCFooter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Checks the score sheet drawable without a window. The static class name lookup is asked
// directly, while drawing goes through a recording device whose calls, texts and path states are
// then searched. A footer is built from a class number and a width. Its key is compared between
// separately built footers, so it has to depend on those values and not on the object.
TEST(UKCFooterTest, ClassNamesByNumber)
{
    const std::vector<std::wstring> names { L"I", L"II", L"III", L"Std Beginner", L"Std Intermediate", L"Std Excellent",
                                            L"Hurdles Novice", L"Hurdles Elite", L"Tunnels Novice", L"Tunnels Elite",
                                            L"3oK Novice", L"3oK Elite" };
    // Class numbers start at 1 and the list at 0, so class 7 is names[6], "Hurdles Novice", the
    // name the drawing test below looks for.
    for (int32_t ukcClass = 1; ukcClass <= 12; ++ukcClass)
        EXPECT_EQ(CUKCFooter::GetClassName(ukcClass), names[static_cast<size_t>(ukcClass - 1)]);
    // Both sides of the range fall back to class 1's name. The CExpectedCheck lives inside the
    // loop, so a new one covers each of the three values.
    for (const int32_t outside : { 0, 13, -1 }) {
        const CExpectedCheck check("UKCFooter");
        EXPECT_EQ(CUKCFooter::GetClassName(outside), L"I") << outside;
    }
}

TEST(UKCFooterTest, AWhiteBoxWithTheSheetsTexts)
{
    CRecordingGraphics graphics;
    const CUKCFooter footer(7, 12000);
    graphics.Subshape(&footer, kAsDrawn, 0);

    // The box first: outlined 20 wide in black, white inside, as high as the course allows.
    ASSERT_FALSE(graphics.m_pathStates.empty());
    EXPECT_EQ(graphics.m_pathStates.front().m_lineWidth, 20);
    EXPECT_EQ(graphics.m_pathStates.front().m_fillColor, 0xFFFFFFFFu);
    // The recorder writes coordinates as whole numbers, so the height is cut to an int before the
    // call for the box's corner at full width is put together.
    const float height = UKCFooterHeight(12000);
    EXPECT_NE(std::find(graphics.m_calls.begin(), graphics.m_calls.end(),
                        "LineTo(12000," + std::to_string(static_cast<int>(height)) + ")"),
              graphics.m_calls.end());

    // Every text of the sheet, the class's name and the course value.
    for (const wchar_t* text : { L"Entry #", L"Breed:", L"Agility Class:", L"Hurdles Novice", L"Hgt. Division:",
                                 L"Toy  1   2   3", L"Running Time", L"Course Time", L"Additional Faults",
                                 L"Course Value", L"200", L"Final Score", L"Qual      Non-Qual" })
        EXPECT_NE(std::find(graphics.m_texts.begin(), graphics.m_texts.end(), text), graphics.m_texts.end()) << text;
    // These two labels belong on the sheet twice. A plain search would pass with one of them lost,
    // so they are counted.
    EXPECT_EQ(std::count(graphics.m_texts.begin(), graphics.m_texts.end(), L"Time Faults"), 2);
    EXPECT_EQ(std::count(graphics.m_texts.begin(), graphics.m_texts.end(), L"Total Faults"), 2);
}

TEST(UKCFooterTest, KeysFollowClassAndWidth)
{
    const std::string key = CUKCFooter(3, 12000).GetKey();
    EXPECT_EQ(CUKCFooter(3, 12000).GetKey(), key);
    EXPECT_NE(CUKCFooter(4, 12000).GetKey(), key);
    // One unit of width is enough to need another key, as the width also sets the box's corners.
    EXPECT_NE(CUKCFooter(3, 12001).GetKey(), key);
}

}
