// The border around the margins: one polyline round the drawing area that leaves out the
// ring's own edge wherever a margin is 0.

#include "Preferences.h"
#include "RecordingGraphics.h"
#include "window/RingBorder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The pen's moves and lines as the back end receives them.
std::vector<std::string> PenCalls(const CSubshape& drawable)
{
    CRecordingGraphics graphics;
    graphics.Subshape(&drawable, kAsDrawn, 0);
    std::vector<std::string> calls;
    for (const std::string& call : graphics.m_calls) {
        if (call.rfind("MoveTo", 0) == 0 || call.rfind("LineTo", 0) == 0)
            calls.push_back(call);
    }
    return calls;
}

struct CBorderRow {
    const char* name;
    CRect area;
    std::vector<std::string> calls;
};

class RingBorderTest : public testing::TestWithParam<CBorderRow> {};

// A ring of 1000 x 800.
TEST_P(RingBorderTest, RunsRoundTheAreaFromTheMiddleOfTheRightSide)
{
    EXPECT_EQ(PenCalls(CRingBorder({ 1000, 800 }, GetParam().area, 255)), GetParam().calls);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, RingBorderTest,
    testing::Values(
        CBorderRow { "EveryMargin",
                     { -100, -100, 1100, 900 },
                     { "MoveTo(1100,400)", "LineTo(1100,900)", "LineTo(-100,900)", "LineTo(-100,-100)",
                       "LineTo(1100,-100)", "LineTo(1100,400)" } },
        // The right side lies on the ring's edge from 0 to 800.
        CBorderRow { "NoRightMargin",
                     { -100, -100, 1000, 900 },
                     { "MoveTo(1000,800)", "LineTo(1000,900)", "LineTo(-100,900)", "LineTo(-100,-100)",
                       "LineTo(1000,-100)", "LineTo(1000,0)" } },
        // Only a bottom margin: its three sides, the rest lies on the ring.
        CBorderRow { "OnlyABottomMargin",
                     { 0, 0, 1000, 1000 },
                     { "MoveTo(1000,800)", "LineTo(1000,1000)", "LineTo(0,1000)", "LineTo(0,800)" } }),
    [](const testing::TestParamInfo<CBorderRow>& info) { return std::string(info.param.name); });

TEST(RingBorderColourTest, BlackOrLightGreyAtTheOpacity)
{
    for (const bool light : { false, true }) {
        SetPrefInt(L"PrefShowLightColorGrid", light ? 1 : 0);
        CRecordingGraphics graphics;
        const CRingBorder border({ 1000, 800 }, { -100, -100, 1100, 900 }, 64);
        graphics.Subshape(&border, kAsDrawn, 0);
        ASSERT_EQ(graphics.m_pathStates.size(), 1u);
        EXPECT_EQ(graphics.m_pathStates.front().m_strokeColor, light ? 0x40919191u : 0x40000000u);
        EXPECT_EQ(graphics.m_pathStates.front().m_lineWidth, 20);
    }
    SetPrefInt(L"PrefShowLightColorGrid", 0);
}

}
