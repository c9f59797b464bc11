/*
 * Draws the caret into a recording graphics object and checks its path, its colour after each
 * blink, and its key. Blinking alternates between two colours, and setting the rectangle starts
 * again at the first one.
 */
#include "RecordingGraphics.h"
#include "TextCaret.h"

#include <gtest/gtest.h>

namespace {

// The fill colour the caret draws with, and its path.
CColor DrawnColour(const CTextCaret& caret, std::vector<std::string>* calls = nullptr)
{
    CRecordingGraphics g;
    caret.Draw(&g);
    if (calls)
        *calls = g.m_calls;
    // With no path drawn the result is 0, which matches neither caret colour, so a caret that
    // draws nothing fails the comparison.
    return g.m_pathStates.empty() ? 0 : g.m_pathStates[0].m_fillColor;
}

TEST(TextCaretTest, BlinksBetweenBlackAndHalfWhite)
{
    CTextCaret caret;
    caret.SetRect({ 1, 2, 3, 12 });
    std::vector<std::string> calls;
    EXPECT_EQ(0xFF000000u, DrawnColour(caret, &calls));
    EXPECT_EQ((std::vector<std::string> { "BeginPath(0,1)", "MoveTo(1,2)", "LineTo(1,12)", "LineTo(3,12)",
                                          "LineTo(3,2)", "ClosePath", "EndPath" }),
              calls);
    caret.Blink();
    EXPECT_EQ(0x80FFFFFFu, DrawnColour(caret));
    caret.Blink();
    EXPECT_EQ(0xFF000000u, DrawnColour(caret));
    // This leaves the caret half white, so the checks below show that SetRect itself returns it to
    // step 0 and black.
    caret.Blink();
    caret.SetRect({ 0, 0, 1, 1 });
    EXPECT_EQ(0u, caret.GetStep());
    EXPECT_EQ(0xFF000000u, DrawnColour(caret));
}

TEST(TextCaretTest, EveryChangeTakesANewKey)
{
    CTextCaret caret;
    std::vector<std::string> keys { caret.GetKey() };
    caret.SetRect({ 1, 2, 3, 12 });
    keys.push_back(caret.GetKey());
    caret.Blink();
    keys.push_back(caret.GetKey());
    // The same rectangle at the same step as the second key must still give a new one, so those
    // two values alone cannot make up the key.
    caret.SetRect({ 1, 2, 3, 12 });
    keys.push_back(caret.GetKey());
    for (size_t i = 0; i < keys.size(); ++i)
        for (size_t j = i + 1; j < keys.size(); ++j)
            EXPECT_NE(keys[i], keys[j]) << i << " " << j;
}

}
