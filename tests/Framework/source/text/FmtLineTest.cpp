/*
 * Checks a single line of a paragraph: editing, finding the break, trading characters with the
 * next line, alignment, hits, selection and drawing. A line starts dirty, and Reflow lays it out
 * against a format and a next line, which takes what does not fit and gives back what does.
 * Widths, extents, hits and drawing need that step first, so tests call LayOut or Reflow before
 * reading them. Recording devices keep what was drawn, along with the colours and fonts in force
 * at that moment.
 */
#include "FmtLine.h"

#include "ExpectedCheck.h"
#include "FmtTextFixtures.h"
#include "RecordingGraphics.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace fmt_test;
using FmtText::CBreak;
using FmtText::CHit;
using FmtText::CLine;

namespace {

// A line holding the text and the paragraph mark, in the unit font.
CLine MakeLine(const std::wstring& text, CColor textColor = kBlack, CColor background = kWhite)
{
    // The constructor with a font puts the paragraph mark into the line, and inserting at 0 pushes
    // it back. The one without a font, used below, leaves the line empty and without a mark.
    CLine line(textColor, background, kUnit);
    line.InsertText(text, kUnit, 0);
    return line;
}

// Lays the line out on its own, as the last line of its paragraph.
void LayOut(CLine& line, const CTabStops& format)
{
    CLine rest(line.GetTextColor(), line.GetBackgroundColor());
    line.Reflow(format, rest);
    // An empty rest proves that the line kept all its characters, mark included. A failure here
    // leaves only this helper, not the test that called it.
    ASSERT_EQ(0, rest.GetLength());
}

TEST(FmtLineTest, InsertsBeforeTheParagraphMarkOnly)
{
    CLine line = MakeLine(L"ab");
    EXPECT_TRUE(line.InsertChar(L'x', kUnit, 2));
    EXPECT_EQ(L"abx\r\n", line.GetText(0, line.GetLength()));
    CExpectedCheck expected("FmtLine");
    // The mark has moved from 2 to 3, so index 4 is behind it.
    EXPECT_FALSE(line.InsertChar(L'y', kUnit, 4));
    EXPECT_EQ(L"abx\r\n", line.GetText(0, line.GetLength()));
}

struct CRefusedInsert {
    const char* name;
    std::wstring text;
    int32_t index;
    // If set, the first character is selected before the insert, which is enough to have the
    // insert refused.
    bool selected;
};

class FmtLineRefusalTest : public testing::TestWithParam<CRefusedInsert> {};

TEST_P(FmtLineRefusalTest, LeavesTheLineAsItWas)
{
    const CRefusedInsert& row = GetParam();
    CLine line = MakeLine(L"abc");
    if (row.selected)
        line.SetSelection(0, 1);
    {
        CExpectedCheck expected("FmtLine");
        // A text is refused whole: in "x\ny" the x in front of the line feed is not inserted
        // either.
        EXPECT_FALSE(line.InsertText(row.text, kUnit, row.index));
        EXPECT_GE(expected.GetCount(), 1);
    }
    EXPECT_EQ(L"abc\r\n", line.GetText(0, line.GetLength()));
}

INSTANTIATE_TEST_SUITE_P(Rows, FmtLineRefusalTest,
                         testing::Values(CRefusedInsert { "AfterTheMark", L"x", 4, false },
                                         CRefusedInsert { "BeforeTheStart", L"x", -1, false },
                                         CRefusedInsert { "ALineFeed", L"x\ny", 1, false },
                                         CRefusedInsert { "ACarriageReturn", L"\r", 1, false },
                                         CRefusedInsert { "WhileSelected", L"x", 1, true }),
                         [](const testing::TestParamInfo<CRefusedInsert>& info) { return info.param.name; });

TEST(FmtLineTest, DeletesTheSelectionAndSelectsNothing)
{
    CLine line = MakeLine(L"abcd");
    line.SetSelection(1, 3);
    line.DeleteSelection();
    EXPECT_EQ(L"ad\r\n", line.GetText(0, line.GetLength()));
    EXPECT_FALSE(line.HasSelection());
    EXPECT_TRUE(line.IsDirty());
}

TEST(FmtLineTest, ReadsOutsideTheLineGiveNothing)
{
    const CLine line = MakeLine(L"ab");
    CExpectedCheck expected("FmtLine");
    // The line has three characters, the mark at 2. The three reads fail in different ways: an
    // index at the length, an end past it, and an end before the start. Each reports one check.
    EXPECT_EQ(0, line.GetCharCode(3));
    EXPECT_EQ(L"", line.GetText(1, 4));
    EXPECT_TRUE(line.GetChars(2, 1).empty());
    EXPECT_EQ(3, expected.GetCount());
}

struct CBreakCase {
    const char* name;
    std::wstring text;
    int32_t wrap;
    // The end is where the blanks or the mark hanging at the break begin, and nextStart is the
    // first character of the next line. For "ab   cd" broken behind its blanks that is 2 and 5;
    // inside a long word the two are equal.
    CBreak expected;
    float rightEnd;
    // Unlike rightEnd, this leaves out the blanks and the mark that hang at the end.
    float visibleWidth;
};

class FindBreakTest : public testing::TestWithParam<CBreakCase> {};

TEST_P(FindBreakTest, BreaksAfterBlanksAndInsideLongWords)
{
    const CBreakCase& row = GetParam();
    CLine line = MakeLine(row.text);
    const CBreak found = line.FindBreak(Format(row.wrap));
    EXPECT_EQ(row.expected.end, found.end);
    EXPECT_EQ(row.expected.nextStart, found.nextStart);
    // The right end is read before Reflow, so it is the one that FindBreak itself left.
    EXPECT_EQ(row.rightEnd, line.GetRightEnd());
    // Laid out, the line keeps what fits, and its visible width.
    line.Reflow(Format(row.wrap), *std::make_unique<CLine>(kBlack, kWhite));
    EXPECT_EQ(row.visibleWidth, line.GetVisibleWidth());
}

// In the blanks row the width is 4085 and the three blanks end at 3985, so the c, which would end
// at 5124, goes down. In the exact row the words end at 5125, just the width, and the mark hangs
// to 5694. In the tab row, 1139 + 569 = 1708 is still short of the stop at 2000.
INSTANTIATE_TEST_SUITE_P(
    Rows, FindBreakTest,
    testing::Values(
        // Unwrapped: the whole line, the mark hanging as a blank.
        CBreakCase { "NotWrapped", L"aaaa aaaa", 0, { 9, 10 }, 8 * kA + 2 * kSpace, 8 * kA + kSpace },
        // A ten-letter word in room for five letters breaks after the fifth.
        CBreakCase { "LongWordInsideTheWord", L"aaaaaaaaaa bb", int32_t(5 * kA), { 5, 5 }, 5 * kA, 5 * kA },
        // Blanks at the break stay on the line but out of its visible width.
        CBreakCase { "BlanksHang", L"ab   cd", int32_t(2 * kA + 3 * kSpace + 100), { 2, 5 }, 2 * kA + 3 * kSpace, 2 * kA },
        // Words that fit exactly stay; the mark may hang past the width.
        CBreakCase { "ExactFit", L"ab ab", int32_t(4 * kA + kSpace), { 5, 6 }, 4 * kA + 2 * kSpace, 4 * kA + kSpace },
        // A line takes at least one character, however narrow the width.
        CBreakCase { "AtLeastOneCharacter", L"W", 100, { 1, 1 }, 1933, 1933 },
        // A tab advances to the next stop after x plus a space.
        CBreakCase { "TabToTheDefaultStop", L"a\tb", 0, { 3, 4 }, 2000 + kA + kSpace, 2000 + kA }),
    [](const testing::TestParamInfo<CBreakCase>& info) { return info.param.name; });

TEST(FmtLineTest, ATabAdvancesPastXPlusASpace)
{
    // "aa" ends at 2278; with a space that is 2847, past the first stop at 2000.
    CLine line = MakeLine(L"aa\tb");
    LayOut(line, Format(0));
    EXPECT_EQ(4000, line.GetCharExtent(2).right);
    EXPECT_EQ(4000 + kA, line.GetCharExtent(3).right);
}

TEST(FmtLineTest, ReflowGivesWhatDoesNotFitToTheNextLine)
{
    CLine line = MakeLine(L"ab ab ab");
    line.SetSelection(4, 7);
    CLine next(kBlack, kWhite);
    // The room is 6833 units. The a of the third word would just fit, ending at 6833, but its b
    // would not, so the whole word goes down.
    line.Reflow(Format(int32_t(5 * kA + 2 * kSpace)), next);

    EXPECT_EQ(L"ab ab ", line.GetText(0, line.GetLength()));
    EXPECT_EQ(L"ab\r\n", next.GetText(0, next.GetLength()));
    EXPECT_FALSE(line.IsDirty());
    EXPECT_TRUE(next.IsDirty());
    // The selection of the second b, the blank and the third a splits at the break.
    EXPECT_EQ(4, line.GetSelectionStart());
    // The break is at 6. What is selected before it stays on this line, and the rest starts again
    // from 0 on the next.
    EXPECT_EQ(6, line.GetSelectionEnd());
    EXPECT_EQ(0, next.GetSelectionStart());
    EXPECT_EQ(1, next.GetSelectionEnd());
    EXPECT_EQ(3 * kA + kSpace, line.GetHighlightLeft());
    EXPECT_EQ(4 * kA + 2 * kSpace, line.GetHighlightRight());
    EXPECT_EQ(kLine, line.GetLineHeight());
    EXPECT_EQ(kAscent, line.GetAscent());
}

TEST(FmtLineTest, ReflowTakesBackWhatFitsAgainWithItsSelection)
{
    // This line has no mark, as its paragraph goes on in the next line. The mark arrives with the
    // text taken back from there.
    CLine first(kBlack, kWhite);
    first.InsertText(L"ab ", kUnit, 0);
    first.SetSelection(1, 3);
    CLine next = MakeLine(L"ba");
    next.SetSelection(0, 1);
    first.Reflow(Format(0), next);

    EXPECT_EQ(L"ab ba\r\n", first.GetText(0, first.GetLength()));
    EXPECT_EQ(0, next.GetLength());
    EXPECT_EQ(1, first.GetSelectionStart());
    // The two selections meet at the break, 1 to 3 here and 0 to 1 there. The next line's end
    // moves on by the three characters in front of it, giving 1 to 4.
    EXPECT_EQ(4, first.GetSelectionEnd());
}

TEST(FmtLineTest, ReflowReadsTheNextLineOnlyAsFarAsTheBreak)
{
    // Room for five letters: the line takes three letters of a long word on the next line,
    // and holds no room for the rest of it.
    constexpr int32_t kLongWord = 100000;
    CLine line(kBlack, kWhite);
    // No blank follows the "ab", so the word goes on into the next line and may be filled up from
    // it.
    line.InsertText(L"ab", kUnit, 0);
    CLine next = MakeLine(std::wstring(kLongWord, L'b'));
    line.Reflow(Format(int32_t(5 * kA)), next);

    EXPECT_EQ(L"abbbb", line.GetText(0, line.GetLength()));
    // Three letters have gone and the mark is still there, which leaves 99998 characters.
    EXPECT_EQ(kLongWord - 3 + 1, next.GetLength());
    EXPECT_TRUE(next.IsDirty());
    // Copying the whole next line in before looking for the break would need room for 100000
    // characters; the limit is 1000.
    EXPECT_LT(line.GetChars().capacity(), size_t { kLongWord / 100 });
}

TEST(FmtLineTest, RightAlignmentEndsEachTabSegmentAtItsStop)
{
    CTabStops format(2000);
    format.SetAlignment(TextAlignment::kRight);
    format.SetStops({ 10000 });
    format.SetAlignWidth(20000);
    CLine line = MakeLine(L"a\tb");
    LayOut(line, format);

    // The text before the tab ends at the stop, and the text after it at the align width. The line
    // therefore starts at 10000 - 1139 = 8861.
    EXPECT_EQ(10000, line.GetCharExtent(0).right);
    EXPECT_EQ(20000, line.GetCharExtent(2).right);
    EXPECT_EQ(10000 - kA, line.GetStartX());
}

TEST(FmtLineTest, CentringMovesEachTabSegmentByHalfItsGap)
{
    CTabStops format(2000);
    format.SetAlignment(TextAlignment::kCentred);
    format.SetStops({ 10000 });
    format.SetAlignWidth(20000);
    CLine line = MakeLine(L"a\tb");
    LayOut(line, format);

    // Each segment has a gap of 10000 - 1139 before its end.
    const float half = (10000 - kA) / 2;
    EXPECT_EQ(half, line.GetCharExtent(0).left);
    // The second segment begins at the stop, so its half gap is added to 10000 and not to the end
    // of the first text.
    EXPECT_EQ(10000 + half, line.GetCharExtent(2).left);
}

TEST(FmtLineTest, CentringWithoutTabsMovesTheLine)
{
    CTabStops format(2000);
    format.SetAlignment(TextAlignment::kCentred);
    format.SetAlignWidth(10000);
    CLine line = MakeLine(L"ab");
    LayOut(line, format);

    const float offset = (10000 - 2 * kA) / 2;
    EXPECT_EQ(offset, line.GetStartX());
    EXPECT_EQ(offset, line.GetCharExtent(0).left);
    // Only the two letters are centred: 10000 - 2278 leaves 7722, half of it on each side. The
    // mark hangs behind them and does not shift the line.
    EXPECT_EQ(offset + 2 * kA + kSpace, line.GetRightEnd());
    EXPECT_EQ(2 * kA, line.GetVisibleWidth());
}

TEST(FmtLineTest, TheLineIsAsHighAsItsLargestFontTheMarkAside)
{
    CLine line(kBlack, kWhite, CFont(false, 4096));
    line.InsertText(L"a", kUnit, 0);
    // Index 1 lies between the a and the mark. The smaller bold letter must not lower the line,
    // and the mark's double size must not raise it.
    line.InsertText(L"b", CFont(true, 1024.75f), 1);
    LayOut(line, Format(0));
    EXPECT_EQ(kLine, line.GetLineHeight());

    // With no text in the line, the mark's font is the one that counts.
    CLine markOnly(kBlack, kWhite, CFont(false, 4096));
    LayOut(markOnly, Format(0));
    EXPECT_EQ(2 * kLine, markOnly.GetLineHeight());
    EXPECT_EQ(2 * kAscent, markOnly.GetAscent());
}

struct CHitCase {
    const char* name;
    float x;
    CHit expected;
};

class LineHitTest : public testing::TestWithParam<CHitCase> {};

// "ab" and the mark: a from 0 to 1139, b to 2278, the mark to 2847.
TEST_P(LineHitTest, LandsOnTheNearerEdge)
{
    CLine line = MakeLine(L"ab");
    LayOut(line, Format(0));
    EXPECT_EQ(GetParam().expected, line.HitTest(GetParam().x));
}

// The letters' middles are at 569.5 and 1708.5, so 500 and 600 fall on different sides of the a.
// Both halves of the mark give its leading edge, so that a hit never lands behind the mark.
INSTANTIATE_TEST_SUITE_P(Rows, LineHitTest,
                         testing::Values(CHitCase { "LeftOfTheLine", -10, { 0, false } },
                                         CHitCase { "LeadingHalfOfA", 500, { 0, false } },
                                         CHitCase { "TrailingHalfOfA", 600, { 1, true } },
                                         CHitCase { "TrailingHalfOfB", 2000, { 2, true } },
                                         CHitCase { "LeadingHalfOfTheMark", 2400, { 2, false } },
                                         CHitCase { "TrailingHalfOfTheMark", 2700, { 2, false } },
                                         CHitCase { "PastTheMark", 50000, { 2, false } }),
                         [](const testing::TestParamInfo<CHitCase>& info) { return info.param.name; });

TEST(FmtLineTest, AHitPastTheLastGlyphOfAWrappedLineIsItsEnd)
{
    // MakeLine would add a mark, and the hit would then stop in front of it.
    CLine line(kBlack, kWhite);
    line.InsertText(L"ab ", kUnit, 0);
    LayOut(line, Format(0));
    EXPECT_EQ((CHit { 3, true }), line.HitTest(50000));
}

TEST(FmtLineTest, LaidOutValuesOfADirtyLineAreRefused)
{
    CLine line = MakeLine(L"ab");
    CExpectedCheck expected("FmtLine");
    // The value is of no interest here, only the check that it reports. The three reads together
    // make the count below.
    line.GetVisibleWidth();
    EXPECT_EQ(0, line.GetCharExtent(0).right);
    EXPECT_EQ((CHit {}), line.HitTest(100));
    EXPECT_EQ(3, expected.GetCount());
}

TEST(FmtLineTest, SelectingOnACleanLineHighlightsAndTakesANewKey)
{
    CLine line = MakeLine(L"ab");
    LayOut(line, Format(0));
    const std::string key = line.GetKey();
    line.SetSelection(1, 3);
    EXPECT_EQ(kA, line.GetHighlightLeft());
    // The selection takes in the mark, so the highlight runs on for the width of a blank behind
    // the b. No new layout is needed for it.
    EXPECT_EQ(2 * kA + kSpace, line.GetHighlightRight());
    EXPECT_NE(key, line.GetKey());
    // An empty selection puts both edges back to 0, whatever its index.
    line.SetSelection(1, 1);
    EXPECT_EQ(0, line.GetHighlightLeft());
    EXPECT_EQ(0, line.GetHighlightRight());
}

TEST(FmtLineTest, OnlyAChangedColourMakesTheLineDirty)
{
    CLine line = MakeLine(L"ab");
    LayOut(line, Format(0));
    line.SetTextColor(kBlack);
    line.SetBackgroundColor(kWhite);
    // Setting a colour that the line already has keeps its layout.
    EXPECT_FALSE(line.IsDirty());
    line.SetBackgroundColor(0xFF00FF00);
    EXPECT_TRUE(line.IsDirty());
}

// What the line drew: each text with the colours and font it was drawn in.
class CTextRecorder final : public CRecordingGraphics {
public:
    struct CText {
        std::wstring text;
        CPoint at;
        CColor textColor;
        CColor fillColor;
        float size;
        float depth;
    };

    void DrawText(const std::wstring& text, CPoint position) override
    {
        const CDrawingState& state = GetState();
        // The values are copied at the time of the call, since the state may be different for the
        // next text.
        m_drawn.push_back({ text, position, state.m_textColor, state.m_fillColor, state.m_font.GetSize(), state.m_textZ });
        CRecordingGraphics::DrawText(text, position);
    }

    std::vector<CText> m_drawn;
};

TEST(FmtLineTest, DrawsRunsOfOneFontAndOneSelectedStateOnTheBaseline)
{
    CLine line(kBlack, kWhite, kUnit);
    line.InsertText(L"ab\tc", kUnit, 0);
    // The d goes to index 4, in front of the mark. It follows the c without a gap, so only the
    // change of font splits the two into separate runs.
    line.InsertText(L"d ", CFont(true, 2048), 4);
    line.SetSelection(1, 2);
    LayOut(line, Format(0));

    CTextRecorder device;
    line.Draw(&device);
    // The runs are a, the selected b, c and d.
    ASSERT_EQ(4u, device.m_drawn.size());
    EXPECT_EQ(L"a", device.m_drawn[0].text);
    EXPECT_EQ((CPoint { 0, kAscent }), device.m_drawn[0].at);
    EXPECT_EQ(L"b", device.m_drawn[1].text);
    EXPECT_EQ((CPoint { kA, kAscent }), device.m_drawn[1].at);
    // The tab ends the run and is not drawn; c starts at the stop.
    EXPECT_EQ(L"c", device.m_drawn[2].text);
    // The letters before the tab end at 2278, and a blank more makes 2847. That is past the stop
    // at 2000, so the tab goes to 4000.
    EXPECT_EQ((CPoint { 4000, kAscent }), device.m_drawn[2].at);
    // The trailing blank of the bold run is not drawn.
    EXPECT_EQ(L"d", device.m_drawn[3].text);
    // The depth of the bold run is a hundredth of its size of 2048.
    EXPECT_EQ(20.48f, device.m_drawn[3].depth);
}

TEST(FmtLineTest, SelectedBlackTextIsBlackOnTheSelectionColour)
{
    CLine line = MakeLine(L"ab");
    line.SetSelection(0, 1);
    LayOut(line, Format(0));
    CTextRecorder device;
    line.Draw(&device);

    const CColor selection = MakeColor(181, 213, 255);
    // Only the selected run gets a highlight path; the b is drawn without one.
    ASSERT_EQ(1u, device.m_pathStates.size());
    EXPECT_EQ(selection, device.m_pathStates[0].m_fillColor);
    // The highlight spans the selected glyph across the line's height.
    EXPECT_NE(std::find(device.m_calls.begin(), device.m_calls.end(), "LineTo(1139,2355)"), device.m_calls.end());
    ASSERT_EQ(2u, device.m_drawn.size());
    EXPECT_EQ(kBlack, device.m_drawn[0].textColor);
    // The fill colour follows the highlight for the selected run, then goes back to the line's
    // background for the b.
    EXPECT_EQ(selection, device.m_drawn[0].fillColor);
    EXPECT_EQ(kBlack, device.m_drawn[1].textColor);
    EXPECT_EQ(kWhite, device.m_drawn[1].fillColor);
}

TEST(FmtLineTest, SelectedColouredTextIsDrawnInInverseVideo)
{
    const CColor red = MakeColor(255, 0, 0);
    CLine line = MakeLine(L"ab", red, kWhite);
    line.SetSelection(0, 1);
    LayOut(line, Format(0));
    CTextRecorder device;
    line.Draw(&device);

    ASSERT_EQ(1u, device.m_pathStates.size());
    // The highlight takes the text colour and the text takes the background colour. Black text is
    // the other case, tested above, where the text keeps its colour on a pale highlight.
    EXPECT_EQ(red, device.m_pathStates[0].m_fillColor);
    ASSERT_EQ(2u, device.m_drawn.size());
    EXPECT_EQ(kWhite, device.m_drawn[0].textColor);
    EXPECT_EQ(red, device.m_drawn[0].fillColor);
    EXPECT_EQ(red, device.m_drawn[1].textColor);
    EXPECT_EQ(kWhite, device.m_drawn[1].fillColor);
}

TEST(FmtLineTest, ADirtyLineDrawsNothing)
{
    const CLine line = MakeLine(L"ab");
    CTextRecorder device;
    CExpectedCheck expected("FmtLine");
    line.Draw(&device);
    // The line is refused before the device is touched, so not even a change of state is recorded.
    EXPECT_TRUE(device.m_calls.empty());
}

}
