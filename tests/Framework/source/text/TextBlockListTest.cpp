/*
 * Checks a list of paragraphs with a cursor that runs over their characters, and the record of
 * what has to be redrawn after edits. One fixture compares the cursor with a plain model of counts
 * and heights; the other edits equal paragraphs and reads the changed rectangle. A paragraph
 * counts one position more than its letters, for its end. The total count is itself a valid index,
 * at which no paragraph is current. Edits go straight to the current paragraph, and the list takes
 * over its new height and changes when it is asked or when the cursor moves away.
 */
#include "TextBlockList.h"

#include "ExpectedCheck.h"
#include "FmtTextFixtures.h"

#include <gtest/gtest.h>

#include <numeric>
#include <random>

using namespace fmt_test;
using FmtText::CBlock;

namespace {

// Appends a paragraph of the text, one line high in a font of that size.
void Append(CTextBlockList& list, const std::wstring& text, float size = 2048, int32_t wrap = 0)
{
    // InsertBlock puts a paragraph before the current one; at the total count there is none, so
    // the new one lands at the end.
    list.MoveTo(list.GetCharCount());
    list.InsertBlock(MakeBlock(text, Format(wrap), CFont(false, size)));
}

// A list of paragraphs beside a plain model of their counts and heights.
class TextBlockListModelTest : public testing::Test {
protected:
    void SetUp() override
    {
        std::mt19937 random(11);
        // These sizes give heights of 1177.5, 2355 and 3532.5, which float and double hold
        // exactly. That is what lets the sums be compared with EXPECT_EQ.
        const float sizes[] = { 1024, 2048, 3072 };
        for (int i = 0; i < 30; ++i) {
            const auto length = static_cast<size_t>(random() % 41);
            const float size = sizes[random() % 3];
            Append(m_list, std::wstring(length, L'a'), size);
            // The paragraph end takes a position, so even an empty paragraph counts 1 and can hold
            // the cursor.
            m_counts.push_back(static_cast<int32_t>(length) + 1);
            // A line is 2355/2048 of its font size high.
            m_heights.push_back(size * 2355 / 2048);
        }
    }

    int32_t Total() const { return std::accumulate(m_counts.begin(), m_counts.end(), 0); }
    // The start value 0.0 makes the sum a double; an integer 0 would cut off the halves at every
    // step.
    double TotalHeight() const { return std::accumulate(m_heights.begin(), m_heights.end(), 0.0); }

    // The cursor against the model: the paragraph that holds the index, its start and top.
    void ExpectCursorAt(int32_t index)
    {
        SCOPED_TRACE(index);
        EXPECT_EQ(index, m_list.GetPosition());
        EXPECT_EQ(Total(), m_list.GetCharCount());
        EXPECT_EQ(TotalHeight(), m_list.GetHeight());
        int32_t start = 0;
        double top = 0;
        size_t block = 0;
        // With <= an index on a boundary belongs to the paragraph that starts there: with counts 4
        // and 3, index 4 is offset 0 of the second. At the total the loop runs off the end,
        // leaving start and top at the totals and the offset at 0.
        while (block < m_counts.size() && start + m_counts[block] <= index) {
            start += m_counts[block];
            top += m_heights[block];
            ++block;
        }
        EXPECT_EQ(block < m_counts.size(), m_list.HasCurrent());
        EXPECT_EQ(start, m_list.GetCurrentStart());
        EXPECT_EQ(index - start, m_list.GetCursorOffset());
        EXPECT_EQ(top, m_list.GetCurrentTop());
        if (block < m_counts.size()) {
            EXPECT_EQ(start + m_counts[block], m_list.GetCurrentEnd());
            EXPECT_EQ(top + m_heights[block], m_list.GetCurrentBottom());
        }
    }

    CTextBlockList m_list;
    std::vector<int32_t> m_counts;
    std::vector<double> m_heights;
};

TEST_F(TextBlockListModelTest, TheCursorFollowsAnyWalkOverTheText)
{
    std::mt19937 random(5);
    // Half of the steps jump and the others move by one character, so single steps are also tried
    // from wherever a jump landed. Steps that would leave the text are skipped.
    for (int step = 0; step < 400; ++step) {
        const int32_t index = m_list.GetPosition();
        switch (random() % 4) {
        case 0:
            if (index < Total()) {
                m_list.MoveNext();
                ExpectCursorAt(index + 1);
            }
            break;
        case 1:
            if (index > 0) {
                m_list.MovePrev();
                ExpectCursorAt(index - 1);
            }
            break;
        default: {
            // The + 1 brings the total count itself into the range, so jumps also reach the place
            // with no current paragraph.
            const auto target = static_cast<int32_t>(random() % static_cast<uint32_t>(Total() + 1));
            m_list.MoveTo(target);
            ExpectCursorAt(target);
        }
        }
    }
}

TEST_F(TextBlockListModelTest, TheTotalCountLeavesNoCurrentParagraph)
{
    m_list.MoveTo(17);
    m_list.MoveTo(Total());
    EXPECT_FALSE(m_list.HasCurrent());
    EXPECT_EQ(0, m_list.GetCursorOffset());
    ExpectCursorAt(Total());
    // GetCurrent, MoveForward and RemoveCurrent raise one check each. The position, offset and top
    // that ExpectCursorAt reads in between must raise none, or the count would be higher than 3.
    CExpectedCheck expected("TextBlockList");
    EXPECT_EQ(nullptr, m_list.GetCurrent());
    m_list.MoveForward();
    ExpectCursorAt(Total());
    EXPECT_EQ(nullptr, m_list.RemoveCurrent());
    EXPECT_EQ(3, expected.GetCount());
}

TEST_F(TextBlockListModelTest, MovingBackFromTheFirstParagraphIsRefused)
{
    m_list.MoveTo(0);
    {
        CExpectedCheck expected("TextBlockList");
        m_list.MoveBack();
    }
    ExpectCursorAt(0);
}

// Both calls still move the cursor: 5 beyond the total lands on the total, and -2 lands on 0.
TEST_F(TextBlockListModelTest, AnIndexOutsideTheTextGoesToTheNearerEnd)
{
    CExpectedCheck expected("TextBlockList");
    m_list.MoveTo(Total() + 5);
    ExpectCursorAt(Total());
    m_list.MoveTo(-2);
    ExpectCursorAt(0);
}

TEST_F(TextBlockListModelTest, AnInsertedParagraphGoesBeforeTheCurrentOne)
{
    const int32_t start = m_counts[0] + m_counts[1];
    m_list.MoveTo(start);
    m_list.InsertBlock(MakeBlock(L"xyz", Format(0)));
    // Three letters and the paragraph end make 4, which is also how far the cursor index moves
    // below.
    m_counts.insert(m_counts.begin() + 2, 4);
    m_heights.insert(m_heights.begin() + 2, kLine);

    // The cursor stays on the character it stood on.
    ExpectCursorAt(start + 4);
    // Four positions read as five characters, because the single position of the paragraph end
    // comes out as "\r\n".
    EXPECT_EQ(L"xyz\r\n", m_list.GetBlockAt(2).GetText(0, 4));
    EXPECT_EQ(31u, m_list.GetBlockCount());
}

TEST_F(TextBlockListModelTest, RemovingGivesTheParagraphBackAndMakesTheNextCurrent)
{
    const int32_t start = m_counts[0];
    // The cursor starts one character inside the paragraph; after the removal it stands at the
    // start of the next one, which now begins at the same index.
    m_list.MoveTo(start + 1);
    // Ownership passes to the caller, so the paragraph can still be read after it has left the
    // list.
    std::unique_ptr<CBlock> removed = m_list.RemoveCurrent();
    ASSERT_NE(nullptr, removed);
    EXPECT_EQ(m_counts[1], removed->GetCharCount());
    m_counts.erase(m_counts.begin() + 1);
    m_heights.erase(m_heights.begin() + 1);
    ExpectCursorAt(start);
}

TEST(TextBlockListTest, AnEmptyListHasNothingAndMovesNowhere)
{
    CTextBlockList list;
    list.MoveTo(0);
    EXPECT_EQ(0, list.GetCharCount());
    EXPECT_EQ(0, list.GetHeight());
    EXPECT_FALSE(list.HasCurrent());
    EXPECT_EQ(CRect(), list.GetChangedRect());
}

// "abc" takes 0 to 3 and "de" 4 to 6. Index 2 lies before the current paragraph and gives 0, 5
// gives 5 - 4 = 1, and 100 gives the paragraph's count of 3, one past its last offset.
TEST(TextBlockListTest, LocalOffsetsAreClampedToTheCurrentParagraph)
{
    CTextBlockList list;
    Append(list, L"abc");
    Append(list, L"de");
    list.MoveTo(5);
    EXPECT_EQ(4, list.GetCurrentStart());
    EXPECT_EQ(0, list.GetLocalOffset(2));
    EXPECT_EQ(1, list.GetLocalOffset(5));
    EXPECT_EQ(3, list.GetLocalOffset(100));
}

// Five one-line paragraphs "ab ab" that wrap at five letters, the changes cleared.
class TextBlockListChangeTest : public testing::Test {
protected:
    void SetUp() override
    {
        for (int i = 0; i < 5; ++i)
            Append(m_list, L"ab ab", 2048, int32_t(5 * kA));
        // Appending counts as a change, so the record is emptied before the tests start. Moving
        // the cursor afterwards adds nothing to it.
        m_list.ClearChangedRect();
        // The cursor into the third paragraph.
        m_list.MoveTo(2 * 6 + 1);
    }

    CTextBlockList m_list;
};

TEST_F(TextBlockListChangeTest, AnEditWithinALineMarksOnlyThatLine)
{
    m_list.GetCurrent()->InsertChar(L'i', kUnit, 1);
    // Moving away folds the paragraph's change in.
    m_list.MoveTo(0);
    // The right edge lies one kSpace beyond the natural width of "aib ab", which has a single
    // space in it.
    EXPECT_EQ(CRect(0, 2 * kLine, 4 * kA + 455 + 2 * kSpace, 3 * kLine), m_list.GetChangedRect());
    // Coming back to the edited paragraph must leave the record as it is.
    m_list.MoveTo(2 * 6);
    EXPECT_EQ(CRect(0, 2 * kLine, 4 * kA + 455 + 2 * kSpace, 3 * kLine), m_list.GetChangedRect());
}

TEST_F(TextBlockListChangeTest, AParagraphThatGrowsMarksEverythingBelowIt)
{
    // "aaab ab" no longer fits the wrap width and takes two lines, so the text grows from 5 lines
    // to 6. The list reports this while the paragraph is still current.
    m_list.GetCurrent()->InsertText(L"aa", kUnit, 1);
    EXPECT_EQ(6 * kLine, m_list.GetHeight());
    const CRect changed = m_list.GetChangedRect();
    EXPECT_EQ(2 * kLine, changed.y0);
    // The two paragraphs below, at their old and their new places.
    EXPECT_EQ(6 * kLine, changed.y1);
    m_list.ClearChangedRect();
    // The change was already folded in when the rectangle was read; leaving the paragraph must not
    // add it again after clearing.
    m_list.MoveTo(0);
    EXPECT_EQ(CRect(), m_list.GetChangedRect());
}

// The text is back to 5 lines, but the rectangle reaches down to 6, since the line given up at the
// bottom has to be redrawn as well.
TEST_F(TextBlockListChangeTest, AParagraphThatShrinksMarksWhereTheTextWas)
{
    m_list.GetCurrent()->InsertText(L"aa", kUnit, 1);
    m_list.ClearChangedRect();
    m_list.GetCurrent()->SetSelection(1, 3);
    m_list.GetCurrent()->DeleteSelection();
    EXPECT_EQ(5 * kLine, m_list.GetHeight());
    const CRect changed = m_list.GetChangedRect();
    EXPECT_EQ(2 * kLine, changed.y0);
    EXPECT_EQ(6 * kLine, changed.y1);
}

TEST_F(TextBlockListChangeTest, InsertingAndRemovingMarkTheParagraphsBelow)
{
    // Inserting here pushes the last paragraph from the fifth line to the sixth, so both lines are
    // marked. The width is that of the pushed "ab ab", not of the narrower new "a".
    m_list.MoveTo(4 * 6);
    m_list.InsertBlock(MakeBlock(L"a", Format(0)));
    EXPECT_EQ(CRect(0, 4 * kLine, 4 * kA + 2 * kSpace, 6 * kLine), m_list.GetChangedRect());
    m_list.ClearChangedRect();

    m_list.MoveTo(0);
    m_list.RemoveCurrent();
    // Removing the first paragraph moves the rest up, so the whole former height of 6 lines is
    // marked though 5 remain.
    EXPECT_EQ(CRect(0, 0, 4 * kA + 2 * kSpace, 6 * kLine), m_list.GetChangedRect());
    EXPECT_EQ(5 * kLine, m_list.GetHeight());
}

TEST_F(TextBlockListChangeTest, TheWidestWidthsKeepOldAndNewValuesUntilCleared)
{
    EXPECT_EQ(0, m_list.GetMaxRight());
    m_list.GetCurrent()->InsertChar(L'i', kUnit, 1);
    EXPECT_EQ(4 * kA + 455 + 2 * kSpace, m_list.GetMaxRight());
    EXPECT_EQ(4 * kA + 455 + kSpace, m_list.GetMaxNaturalWidth());
    m_list.ClearChangedRect();

    // Narrower again: the old width still counts.
    m_list.GetCurrent()->SetSelection(1, 2);
    m_list.GetCurrent()->DeleteSelection();
    EXPECT_EQ(4 * kA + 455 + 2 * kSpace, m_list.GetMaxRight());
    // Clearing resets both widths to 0, not to the current width of the text; they grow again with
    // the next change.
    m_list.ClearChangedRect();
    EXPECT_EQ(0, m_list.GetMaxRight());
    EXPECT_EQ(0, m_list.GetMaxNaturalWidth());
}

}
