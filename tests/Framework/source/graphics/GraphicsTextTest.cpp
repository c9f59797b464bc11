/*
 * Lays out short texts with CGraphics::LayoutText and compares the box, the pen origin and the
 * advances with exact font metrics. The font and the alignment are set first; the layout then
 * shifts the box relative to the given point and puts the origin on the baseline inside it.
 * Invalid sizes and alignments are expected to fail a check.
 */
#include "ErrorLog.h"
#include "ExpectedCheck.h"
#include "RecordingGraphics.h"

#include <gtest/gtest.h>

namespace {

// At size 2048 the metrics are whole: top inset 240, ascent 1854, box height 2288; "Ai" is
// 1366 + 455 wide in the regular face.
constexpr float kWidth = 1821;

// One pair of alignment codes and the corner of the box it gives. The vertical shift of code 2 is
// halfway from the top inset to the baseline, 240 + (1854 - 240) / 2 = 1047; that of code 3 is
// halfway from the inset to the bottom, 240 + (2288 - 240) / 2 = 1264.
struct CAlignCase {
    const char* name;
    uint32_t horizontal;
    uint32_t vertical;
    // The box's left and top for the point (1000, 5000).
    float left;
    float top;
};

void PrintTo(const CAlignCase& c, std::ostream* out) { *out << c.name; }

class GraphicsLayoutTest : public testing::TestWithParam<CAlignCase> {};

TEST_P(GraphicsLayoutTest, PlacesTheBoxByTheAlignment)
{
    const CAlignCase& c = GetParam();
    CRecordingGraphics g;
    g.SetFont(CFont(false, 2048));
    g.SetTextAlignment(c.horizontal, c.vertical);
    CRect box;
    // The 99 has to be gone afterwards: the layout replaces old contents and does not append to
    // them.
    std::deque<float> advances { 99 };
    const CPoint origin = g.LayoutText(L"Ai", { 1000, 5000 }, &box, &advances);
    EXPECT_EQ(c.left, box.x0);
    EXPECT_EQ(c.top, box.y0);
    EXPECT_EQ(c.left + kWidth, box.x1);
    EXPECT_EQ(c.top + 2288, box.y1);
    EXPECT_EQ(c.left, origin.x);
    // The baseline lies one ascent below the top of the box whatever the alignment, so the origin
    // moves with the box.
    EXPECT_EQ(c.top + 1854, origin.y);
    EXPECT_EQ((std::deque<float> { 1366, 455 }), advances);
    EXPECT_FALSE(CErrorLog::HasReported());
}

INSTANTIATE_TEST_SUITE_P(Cases, GraphicsLayoutTest,
                         testing::Values(CAlignCase { "LeftTop", 0, 0, 1000, 5000 },
                                         CAlignCase { "CentreGlyphTop", 1, 1, 1000 - kWidth / 2, 5000 - 240 },
                                         CAlignCase { "RightGlyphMiddle", 2, 2, 1000 - kWidth, 5000 - 1047 },
                                         CAlignCase { "LeftBelowInset", 0, 3, 1000, 5000 - 1264 },
                                         CAlignCase { "LeftBoxMiddle", 0, 4, 1000, 5000 - 1144 },
                                         CAlignCase { "LeftBaseline", 0, 5, 1000, 5000 - 1854 },
                                         CAlignCase { "LeftBottom", 0, 6, 1000, 5000 - 2288 }),
                         [](const testing::TestParamInfo<CAlignCase>& info) { return info.param.name; });

// The height comes from the font and not from the text: the box is still centred on y = 20, so the
// baseline is at 20 - 1144 + 1854 = 730. With no width, right alignment shifts nothing.
TEST(GraphicsTextTest, EmptyTextHasNoWidthAndItsOriginOnTheAlignedBaseline)
{
    CRecordingGraphics g;
    g.SetFont(CFont(true, 2048));
    g.SetTextAlignment(2, 4);
    CRect box;
    const CPoint origin = g.LayoutText(L"", { 10, 20 }, &box, nullptr);
    EXPECT_EQ(10, box.x0);
    EXPECT_EQ(10, box.x1);
    EXPECT_EQ(20 - 1144 + 1854, origin.y);
}

TEST(GraphicsTextTest, BoldFaceUsesItsOwnAdvances)
{
    CRecordingGraphics g;
    g.SetFont(CFont(true, 2048));
    CRect box;
    g.LayoutText(L"Ai", {}, &box, nullptr);
    EXPECT_EQ(1479 + 569, box.x1);
}

// Each case breaks one input: a size of 0, or the first code past the valid ones, which end at 2
// across and 6 down.
struct CBadLayoutCase {
    const char* name;
    float size;
    uint32_t horizontal;
    uint32_t vertical;
};

void PrintTo(const CBadLayoutCase& c, std::ostream* out) { *out << c.name; }

class GraphicsBadLayoutTest : public testing::TestWithParam<CBadLayoutCase> {};

TEST_P(GraphicsBadLayoutTest, FailsACheckAndLeavesThePoint)
{
    CExpectedCheck expected("Graphics");
    const CBadLayoutCase& c = GetParam();
    CRecordingGraphics g;
    g.SetFont(CFont(false, c.size));
    g.SetTextAlignment(c.horizontal, c.vertical);
    CRect box;
    g.LayoutText(L"Ai", { 7, 9 }, &box, nullptr);
    EXPECT_TRUE(CErrorLog::HasReported());
    // A bad alignment code counts as no shift, so the box starts at the point itself. For a size
    // of 0 only the report is checked.
    if (c.size > 0) {
        EXPECT_EQ(7, box.x0);
        EXPECT_EQ(9, box.y0);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, GraphicsBadLayoutTest,
                         testing::Values(CBadLayoutCase { "NoSize", 0, 0, 0 },
                                         CBadLayoutCase { "Horizontal", 2048, 3, 0 },
                                         CBadLayoutCase { "Vertical", 2048, 0, 7 }),
                         [](const testing::TestParamInfo<CBadLayoutCase>& info) { return info.param.name; });

}
