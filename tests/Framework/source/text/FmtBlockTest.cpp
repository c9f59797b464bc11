/*
 * Checks a paragraph block as a whole: text goes in, is broken into lines, and is read back as
 * text, heights, hits, rectangles, selections and drawing calls. MakeBlock builds the block from a
 * text and a Format, where a width of 0 means no wrapping, and LineTexts gives the lines back with
 * the paragraph mark shown as a bar. Expected positions are sums of letter, blank and line sizes.
 * The relayout fixture starts from six laid-out lines and a cleared changed area, so what a test
 * then finds changed comes from its own edit.
 */
#include "FmtBlock.h"

#include "ExpectedCheck.h"
#include "FmtTextFixtures.h"
#include "RecordingGraphics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

using namespace fmt_test;
using FmtText::CBlock;
using FmtText::CHit;

namespace {

using Lines = std::vector<std::wstring>;

// Room for five of the letters a and b.
constexpr int32_t kFiveLetters = int32_t(5 * kA);

TEST(FmtBlockTest, AnEmptyParagraphIsOneLineOfItsMarkAsHighAsTheMarksFont)
{
    const CBlock block(Format(0), CFont(false, 4096), kBlack, kWhite);
    EXPECT_EQ(1, block.GetCharCount());
    EXPECT_EQ((Lines { L"|" }), LineTexts(block));
    // The mark's font is twice the 2048 units that kLine is measured at, so the only line is 2 *
    // 2355 units high.
    EXPECT_EQ(2 * kLine, block.GetHeight());
}

TEST(FmtBlockTest, InsertsBeforeTheMarkAndRefusesAfterIt)
{
    auto block = MakeBlock(L"", Format(0));
    // Index 0 is the mark's own place in an empty paragraph. The insert pushes the mark to 1,
    // which makes index 2 the first one behind it.
    EXPECT_TRUE(block->InsertChar(L'x', kUnit, 0));
    EXPECT_EQ(2, block->GetCharCount());
    {
        CExpectedCheck expected("FmtBlock");
        EXPECT_FALSE(block->InsertChar(L'y', kUnit, 2));
    }
    EXPECT_EQ(2, block->GetCharCount());
    EXPECT_EQ(L"x\r\n", block->GetText(0, 2));
}

TEST(FmtBlockTest, TextOverTheMarkEndsInCarriageReturnAndLineFeed)
{
    auto block = MakeBlock(L"abc", Format(0));
    // The end index is exclusive and the mark counts as one character but reads as two, so the
    // three characters from 1 to 4 give a string of four.
    EXPECT_EQ(L"bc\r\n", block->GetText(1, 4));
    EXPECT_EQ(L"b", block->GetText(1, 2));
}

TEST(FmtBlockTest, RangesAcrossLinesJoinTheLinesParts)
{
    auto block = MakeBlock(L"aaaaaaaaaa bb", Format(kFiveLetters));
    ASSERT_EQ((Lines { L"aaaaa", L"aaaaa ", L"bb|" }), LineTexts(*block));
    // The lines start at 0, 5 and 11. The range takes three letters and the blank from the second
    // line and both letters of the third, and stops short of the mark at 13.
    EXPECT_EQ(L"aaa bb", block->GetText(7, 13));
    const FmtText::CCharString chars = block->GetChars(4, 7);
    ASSERT_EQ(3u, chars.size());
    EXPECT_EQ(L'a', chars[0].m_code);
    EXPECT_EQ(L'a', block->GetCharCode(9));
    // FmtText::kSpace is a character code, while the plain kSpace in these tests is the width of a
    // blank.
    EXPECT_EQ(FmtText::kSpace, block->GetCharCode(10));
}

TEST(FmtBlockTest, DeletingTheMarkIsRefused)
{
    auto block = MakeBlock(L"ab", Format(0));
    // The range holds the b and the mark at 2. The deletion is refused as a whole, so the b stays
    // too.
    block->SetSelection(1, 3);
    {
        CExpectedCheck expected("FmtBlock");
        block->DeleteSelection();
    }
    EXPECT_EQ(3, block->GetCharCount());
    EXPECT_EQ(L"ab\r\n", block->GetText(0, 3));
}

TEST(FmtBlockTest, DeletesASelectionAcrossLines)
{
    auto block = MakeBlock(L"aaaaaaaaaa bb", Format(kFiveLetters));
    block->Layout();
    block->SetSelection(3, 11);
    block->DeleteSelection();
    // Eight of fourteen characters go. The five letters left fill the width exactly and the mark
    // hangs past it, so one line is enough.
    EXPECT_EQ(6, block->GetCharCount());
    EXPECT_EQ((Lines { L"aaabb|" }), LineTexts(*block));
}

TEST(FmtBlockTest, UnwrappedAParagraphIsOneLineWhateverItsLength)
{
    auto block = MakeBlock(std::wstring(500, L'a') + L" " + std::wstring(500, L'b'), Format(0));
    EXPECT_EQ(1u, LineTexts(*block).size());
    EXPECT_EQ(kLine, block->GetHeight());
    // The mark adds nothing to the natural width, which ends with the last letter.
    EXPECT_EQ(1000 * kA + kSpace, block->GetNaturalWidth());
}

struct CWrapCase {
    const char* name;
    std::wstring text;
    int32_t wrap;
    // The number of expected lines also gives the expected height of the block.
    Lines lines;
};

class FmtBlockWrapTest : public testing::TestWithParam<CWrapCase> {};

TEST_P(FmtBlockWrapTest, BreaksIntoLines)
{
    auto block = MakeBlock(GetParam().text, Format(GetParam().wrap));
    EXPECT_EQ(GetParam().lines, LineTexts(*block));
    EXPECT_EQ(kLine * static_cast<float>(GetParam().lines.size()), block->GetHeight());
}

// A letter is 1139 wide and a blank 569, so "ab ab " takes 5694 of the 5695 units of kFiveLetters
// and the next word goes down. In a width of 3 * 1139 = 3417, the three blanks behind "ab" end at
// 3985 and still stay on the upper line.
INSTANTIATE_TEST_SUITE_P(
    Rows, FmtBlockWrapTest,
    testing::Values(CWrapCase { "TenLettersInFive", L"aaaaaaaaaa bb", kFiveLetters, { L"aaaaa", L"aaaaa ", L"bb|" } },
                    CWrapCase { "BlanksHangOnTheUpperLine", L"ab   ab", int32_t(3 * kA), { L"ab   ", L"ab|" } },
                    CWrapCase { "WordsMoveWhole", L"ab ab ab ab", kFiveLetters, { L"ab ab ", L"ab ab|" } },
                    CWrapCase { "TheMarkHangsPastTheWidth", L"ab ab", int32_t(4 * kA + kSpace), { L"ab ab|" } }),
    [](const testing::TestParamInfo<CWrapCase>& info) { return info.param.name; });

// A word of a and b in random order, far too long for its lines.
std::wstring LongWord(size_t length)
{
    // The fixed seed gives the same word on each run with one library. The mixed order lets a
    // swapped or lost letter show when lines are compared with the word.
    std::mt19937 random(5);
    std::bernoulli_distribution isA;
    std::wstring word;
    for (size_t i = 0; i < length; ++i)
        word.push_back(isA(random) ? L'a' : L'b');
    return word;
}

TEST(FmtBlockTest, ALongWordBreaksWhereItsLinesAreFullKeepingItsOrder)
{
    constexpr size_t kLength = 20000;
    const std::wstring word = LongWord(kLength);
    auto block = MakeBlock(word, Format(kFiveLetters));
    // Read into one line, then wider and narrower: lines go and come in thousands.
    for (const size_t letters : { 5, 12, 3, 7 }) {
        block->SetFormat(Format(int32_t(static_cast<float>(letters) * kA)));
        const Lines lines = LineTexts(*block);
        // The division rounds up: at 12 letters a line, 20011 / 12 gives 1667 lines. At 5 a line
        // the last line is full, and the mark hangs on it instead of taking a line of its own.
        ASSERT_EQ((kLength + letters - 1) / letters, lines.size()) << letters << " letters";
        // The first wrong line ends the test, since one slip would shift the thousands of lines
        // behind it.
        for (size_t i = 0; i < lines.size(); ++i)
            ASSERT_EQ(word.substr(letters * i, letters) + (i + 1 == lines.size() ? L"|" : L""), lines[i])
                << letters << " letters, line " << i;
        EXPECT_EQ(kLine * static_cast<float>(lines.size()), block->GetHeight());
    }
}

TEST(FmtBlockTest, ALongWordsLinesHoldOnlyTheirOwnCharacters)
{
    // Handing the rest of the word down from line to line left each line with room for all
    // that it once held: memory, and copying, that grow with the square of the length.
    constexpr size_t kLength = 20000;
    auto block = MakeBlock(LongWord(kLength), Format(kFiveLetters));
    block->Layout();
    size_t room = 0;
    for (size_t i = 0; i < block->GetLineCount(); ++i)
        room += block->GetLine(i).GetChars().capacity();
    // The block holds 20001 characters in 4000 lines, so the limit leaves less than two places for
    // each character.
    EXPECT_LT(room, 2 * kLength);
}

TEST(FmtBlockTest, ALongWordPastedIntoAParagraphFlowsOnThroughItsLines)
{
    auto block = MakeBlock(L"ab ab ab ab", Format(kFiveLetters));
    ASSERT_EQ((Lines { L"ab ab ", L"ab ab|" }), LineTexts(*block));
    // Index 3 is the start of the second word, so the new letters join its "ab" to a word of 25,
    // which is five full lines. The word starts on a fresh line and does not fill up the room
    // behind "ab ".
    block->InsertText(std::wstring(23, L'b'), kUnit, 3);
    block->SetSelection(5, 30);
    EXPECT_EQ((Lines { L"ab ", L"bbbbb", L"bbbbb", L"bbbbb", L"bbbbb", L"bbbab ", L"ab ab|" }), LineTexts(*block));
    // Each line holds its part of the selection.
    const std::vector<std::pair<int32_t, int32_t>> selected { { 0, 0 }, { 2, 5 }, { 0, 5 }, { 0, 5 },
                                                              { 0, 5 }, { 0, 6 }, { 0, 1 } };
    for (size_t i = 0; i < selected.size(); ++i) {
        // A line counts its selection from its own start. The second line begins at character 3,
        // so 5 becomes 2; the last begins at 29, so 30 becomes 1.
        EXPECT_EQ(selected[i].first, block->GetLine(i).GetSelectionStart()) << "line " << i;
        EXPECT_EQ(selected[i].second, block->GetLine(i).GetSelectionEnd()) << "line " << i;
    }
}

TEST(FmtBlockTest, ANaturalWidthIsTheVisibleWidthOfOneLineElseTheWrapWidth)
{
    EXPECT_EQ(2 * kA + kSpace + kA, MakeBlock(L"ab a ", Format(kFiveLetters))->GetNaturalWidth());
    // The wider line shows only 5125 units, but once there are two lines the answer is the full
    // 5695.
    EXPECT_EQ(kFiveLetters, MakeBlock(L"ab ab ab", Format(kFiveLetters))->GetNaturalWidth());
}

TEST(FmtBlockTest, AHitPastTheLastLineIsBeforeTheMark)
{
    auto block = MakeBlock(L"ab ab ab ab", Format(kFiveLetters));
    EXPECT_EQ((CHit { 11, false }), block->HitTest({ 100000, kLine + 10 }));
    // A y of exactly kLine belongs to the lower line. This hit and the next share index 6, and
    // only the flag tells the start of the lower line from the end of the upper one.
    EXPECT_EQ((CHit { 6, false }), block->HitTest({ 0, kLine }));
    EXPECT_EQ((CHit { 6, true }), block->HitTest({ 100000, kLine - 1 }));
}

TEST(FmtBlockTest, AHitOutsideTheHeightFallsToTheNearestLine)
{
    auto block = MakeBlock(L"ab ab ab ab", Format(kFiveLetters));
    CExpectedCheck expected("FmtBlock");
    EXPECT_EQ((CHit { 0, false }), block->HitTest({ 0, -50 }));
    // Two lines end at 2 * kLine, so this hit falls to the second line, whose first character is
    // 6. Each of the two hits reports one failed check.
    EXPECT_EQ((CHit { 6, false }), block->HitTest({ 0, 3 * kLine }));
    EXPECT_EQ(2, expected.GetCount());
}

TEST(FmtBlockTest, ACharactersRectangleSpansItsLine)
{
    auto block = MakeBlock(L"ab ab ab ab", Format(kFiveLetters));
    // Character 7 is the b at offset 1 of the second line, which starts at 6.
    EXPECT_EQ(CRect(kA, kLine, 2 * kA, 2 * kLine), block->GetCharRect(7));
    EXPECT_EQ(CRect(2 * kA, 0, 2 * kA + kSpace, kLine), block->GetCharRect(2));
}

// A paragraph of six lines "ab ab " ... "ab ab|", each line a word pair.
class FmtBlockRelayoutTest : public testing::Test {
protected:
    void SetUp() override
    {
        std::wstring text;
        for (int i = 0; i < 6; ++i)
            text += L"ab ab ";
        // Without the last blank there are 35 characters and the mark, so line n starts at
        // character 6 * n. The tests below take their indices from this.
        text.pop_back();
        m_block = MakeBlock(text, Format(kFiveLetters));
        m_block->Layout();
        // A fatal failure in the set-up keeps the test body from running, so the tests can count
        // on six lines.
        ASSERT_EQ(6u, m_block->GetLineCount());
        m_block->ClearChangedRect();
        for (size_t i = 0; i < 6; ++i)
            m_keys.push_back(m_block->GetLine(i).GetKey());
    }

    // Which lines took a new key since the set-up.
    std::vector<bool> Redrawn() const
    {
        std::vector<bool> redrawn;
        // The result has one entry for each line there is now. A line beyond the six recorded keys
        // counts as redrawn.
        for (size_t i = 0; i < m_block->GetLineCount(); ++i)
            redrawn.push_back(i >= m_keys.size() || m_block->GetLine(i).GetKey() != m_keys[i]);
        return redrawn;
    }

    std::unique_ptr<CBlock> m_block;
    std::vector<std::string> m_keys;
};

TEST_F(FmtBlockRelayoutTest, TypingReBreaksOnlyTheLineAndTheOneInFront)
{
    // An i (455 wide) into the fourth line, where it still fits.
    m_block->InsertChar(L'i', kUnit, 19);
    m_block->Layout();
    // The third line is broken again too, because an edit at its neighbour could let a word move
    // up. The edited line now shows 5580 of its 5695 units, so nothing moves down.
    EXPECT_EQ((std::vector<bool> { false, false, true, true, false, false }), Redrawn());
    EXPECT_EQ(CRect(0, 2 * kLine, 4 * kA + 455 + 2 * kSpace, 4 * kLine), m_block->GetChangedRect());
}

TEST_F(FmtBlockRelayoutTest, AWordPushedOnMovesToTheNextLineOnly)
{
    // The fourth line no longer holds its second word, which joins the fifth's: the fifth
    // line now holds "ab ab ab" and too much, and pushes on in turn.
    m_block->InsertText(L"aa", kUnit, 18);
    m_block->Layout();
    EXPECT_EQ((Lines { L"ab ab ", L"ab ab ", L"ab ab ", L"aaab ", L"ab ab ", L"ab ab ", L"ab|" }),
              LineTexts(*m_block));
    // The sixth line in turn hands its last word and the mark to a new seventh line.
    EXPECT_EQ(7 * kLine, m_block->GetHeight());
}

TEST_F(FmtBlockRelayoutTest, ALineThatGoesIsMarkedWhereItWas)
{
    // Deleting the last line's text pulls its mark up onto the fifth line.
    m_block->SetSelection(30, 35);
    m_block->DeleteSelection();
    EXPECT_EQ(5 * kLine, m_block->GetHeight());
    const CRect changed = m_block->GetChangedRect();
    // The block is only five lines high by now, yet the area reaches down to the strip that the
    // sixth line has left.
    EXPECT_EQ(6 * kLine, changed.y1);
    EXPECT_EQ(4 * kLine, changed.y0);
}

TEST(FmtBlockTest, ACleanLinePulledUpIsMarkedWhereItWas)
{
    auto block = MakeBlock(L"ab ab ab ab ab", Format(kFiveLetters));
    ASSERT_EQ((Lines { L"ab ab ", L"ab ab ", L"ab|" }), LineTexts(*block));
    block->ClearChangedRect();
    // The second line shortened: the untouched last line moves up onto it whole.
    block->SetSelection(6, 9);
    block->DeleteSelection();
    EXPECT_EQ((Lines { L"ab ab ", L"ab ab|" }), LineTexts(*block));
    EXPECT_EQ(3 * kLine, block->GetChangedRect().y1);
}

TEST_F(FmtBlockRelayoutTest, LinesMovedByATallerLineAboveAreMarked)
{
    // A slightly larger letter at the start of the second line still fits, but makes the
    // line taller: the four clean lines below it move down, unchanged in themselves.
    m_block->SetCharFont(CFont(false, 2100), 6);
    const float taller = 2100.0f * 2355 / 2048;
    EXPECT_FLOAT_EQ(5 * kLine + taller, m_block->GetHeight());
    // The moved lines keep their keys, so only the changed area tells that they have to be drawn
    // in a new place.
    EXPECT_EQ((std::vector<bool> { true, true, false, false, false, false }), Redrawn());
    const CRect changed = m_block->GetChangedRect();
    EXPECT_EQ(0, changed.y0);
    EXPECT_FLOAT_EQ(5 * kLine + taller, changed.y1);
}

TEST_F(FmtBlockRelayoutTest, SelectingMarksOnlyTheLinesWhoseSelectionChanged)
{
    m_block->SetSelection(13, 15);
    EXPECT_EQ(CRect(0, 2 * kLine, 4 * kA + 2 * kSpace, 3 * kLine), m_block->GetChangedRect());
    m_block->ClearChangedRect();
    m_block->SetSelection(13, 20);
    EXPECT_EQ(CRect(0, 2 * kLine, 4 * kA + 2 * kSpace, 4 * kLine), m_block->GetChangedRect());
    EXPECT_EQ((std::vector<bool> { false, false, true, true, false, false }), Redrawn());
}

TEST_F(FmtBlockRelayoutTest, AFormatChangeLaysEveryLineOutAgain)
{
    CTabStops format = m_block->GetFormat();
    format.SetAlignment(TextAlignment::kRight);
    format.SetAlignWidth(10000);
    m_block->SetFormat(format);
    m_block->Layout();
    EXPECT_EQ(std::vector<bool>(6, true), Redrawn());
    EXPECT_EQ(10000 - 4 * kA - kSpace, m_block->GetLine(0).GetStartX());
    // The area covers the old places as well as the new: the lines used to start at 0, and their
    // trailing blank now hangs kSpace past the right edge at 10000.
    EXPECT_EQ(CRect(0, 0, 10000 + kSpace, 6 * kLine), m_block->GetChangedRect());
}

TEST_F(FmtBlockRelayoutTest, AChangedAreaGivesTheBlockANewKey)
{
    const std::string key = m_block->GetKey();
    m_block->GetChangedRect();
    // Asking for the area when nothing has changed must keep the key.
    EXPECT_EQ(key, m_block->GetKey());
    m_block->SetTextColor(0xFF0000FF);
    m_block->GetChangedRect();
    EXPECT_NE(key, m_block->GetKey());
}

// Where each text landed in the outer frame.
class CPlacedTextRecorder final : public CRecordingGraphics {
public:
    void DrawText(const std::wstring& text, CPoint position) override
    {
        // The position is taken through the current transform and the outer one, so that texts
        // drawn in different subshapes can be compared. The call then goes on to the base class,
        // whose m_texts and m_calls are read as well.
        m_placed.push_back(CTransform(m_outer, GetTransform()).Apply2D(position));
        CRecordingGraphics::DrawText(text, position);
    }

    std::vector<CPoint> m_placed;
};

TEST(FmtBlockTest, DrawsEachLineBelowTheOneBefore)
{
    auto block = MakeBlock(L"ab ab ab", Format(kFiveLetters));
    CPlacedTextRecorder device;
    block->Draw(&device);

    // Neither the blank at the end of the first line nor the mark is drawn.
    EXPECT_EQ((std::vector<std::wstring> { L"ab ab", L"ab" }), device.m_texts);
    EXPECT_EQ((std::vector<CPoint> { { 0, kAscent }, { 0, kLine + kAscent } }), device.m_placed);
    EXPECT_EQ(2, std::count(device.m_calls.begin(), device.m_calls.end(), "Subshape0/0()"));
    EXPECT_EQ(CTransform(), device.GetTransform());
}

}
