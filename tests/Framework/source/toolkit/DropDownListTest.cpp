// The list box's rows: their order, the keys and the type-ahead that move the selection.

#include "DropDownList.h"

#include "ExpectedCheck.h"
#include "Panel.h"
#include "ScrollBar.h"
#include "SystemFont.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

// A list of the texts, laid out (not created) so that its panel shows `rowsInView` rows.
struct CLaidOutList {
    // Sizes are computed before the frame is set, as in a real layout. No native window is made,
    // so the tests need no screen.
    CLaidOutList(std::initializer_list<const wchar_t*> texts, bool sorted, int rowsInView = 5) : list(sorted)
    {
        for (const wchar_t* text : texts)
            list.AddItem(text);
        list.ComputeSizes();
        // The border takes its thickness at the top and again at the bottom. What is left is
        // exactly rowsInView rows, 5 by default, and a page key moves the selection by that many.
        list.SetFrame({ 0, 0, 200, CBorderFrame::kThickness * 2 + rowsInView * CDropDownList::GetRowHeight() });
    }

    // The texts of the rows, top to bottom.
    std::vector<std::wstring> Rows() const
    {
        std::vector<std::wstring> rows;
        // The display order holds item indices, not texts. For b, a, B sorted it is 2, 1, 0, and
        // each index is looked up in the items, which stay in the order of adding.
        for (int32_t item : list.GetPopup().GetDisplayOrder())
            rows.push_back(list.GetItems()[static_cast<size_t>(item)]);
        return rows;
    }

    void Key(char32_t character, bool shift = false)
    {
        // The key goes straight to the popup panel. Function keys and typed letters travel the
        // same way, each as a single character.
        CPanel::CNativeKey key;
        key.characters = { character };
        key.modifiers.shift = shift;
        list.GetPopup().NativeKey(key, false);
    }

    CDropDownList list;
};

}

TEST(DropDownList, SortedRowsPutUpperCaseFirstAndKeepItemIndices)
{
    CLaidOutList sorted({ L"b", L"a", L"B" }, true);
    // The order is by case first, so B comes before a.
    EXPECT_EQ(sorted.Rows(), (std::vector<std::wstring> { L"B", L"a", L"b" }));
    // The first row holds item 2, and the row below it, showing "a", item 1.
    sorted.Key(FunctionKey::Home);
    // Home moves to the first row, but the selection is reported as an item index: B was added
    // third, hence 2 and not 0.
    EXPECT_EQ(sorted.list.GetSelection(), 2);
    sorted.Key(FunctionKey::Down);
    EXPECT_EQ(sorted.list.GetSelection(), 1);
}

TEST(DropDownList, ShorterTextSortsBeforeTheLongerOneItBegins)
{
    CLaidOutList sorted({ L"ab", L"a", L"abc", L"Z", L"" }, true);
    // The empty text is a beginning of every other text, so it takes the first row.
    EXPECT_EQ(sorted.Rows(), (std::vector<std::wstring> { L"", L"Z", L"a", L"ab", L"abc" }));
}

TEST(DropDownList, UnsortedRowsKeepTheOrderOfAdding)
{
    CLaidOutList unsorted({ L"b", L"a", L"B" }, false);
    EXPECT_EQ(unsorted.Rows(), (std::vector<std::wstring> { L"b", L"a", L"B" }));
}

TEST(DropDownList, KeysMoveTheSelectionWithinTheRows)
{
    struct CCase {
        const char* name;
        int32_t start;
        char32_t key;
        int32_t expected;
    };
    // Twelve rows, five of them in view.
    const CCase cases[] = {
        { "down", 3, FunctionKey::Down, 4 },      { "right", 3, FunctionKey::Right, 4 },
        { "up", 3, FunctionKey::Up, 2 },          { "left", 3, FunctionKey::Left, 2 },
        { "up at the top", 0, FunctionKey::Up, 0 }, { "down at the end", 11, FunctionKey::Down, 11 },
        { "home", 7, FunctionKey::Home, 0 },      { "end", 2, FunctionKey::End, 11 },
        { "page down", 2, FunctionKey::PageDown, 7 }, { "page down near the end", 8, FunctionKey::PageDown, 11 },
        { "page up", 9, FunctionKey::PageUp, 4 }, { "page up near the top", 3, FunctionKey::PageUp, 0 },
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh list for each case keeps one case's selection out of the next.
        CLaidOutList list({ L"a", L"b", L"c", L"d", L"e", L"f", L"g", L"h", L"i", L"j", L"k", L"l" }, false);
        list.list.SetSelection(c.start);
        list.Key(c.key);
        // The list is unsorted, so row and item index agree. The page keys stop at the ends: 8 + 5
        // = 13 is held to 11, and 3 - 5 = -2 is held to 0.
        EXPECT_EQ(list.list.GetSelection(), c.expected);
    }
}

TEST(DropDownList, KeysWithShiftDoNothing)
{
    CLaidOutList list({ L"a", L"b", L"c" }, false);
    list.Key(FunctionKey::Down, true);
    // A new list has item 0 selected. Down without shift would have moved it to 1.
    EXPECT_EQ(list.list.GetSelection(), 0);
}

TEST(DropDownList, TypeAheadFindsTheNextRowWithTheLetter)
{
    CLaidOutList list({ L"a", L"b", L"c", L"b" }, false);
    list.list.SetSelection(1);
    list.Key(U'b');
    // The search begins below the selected row 1: row 2 is c, row 3 matches.
    EXPECT_EQ(list.list.GetSelection(), 3);
    // Round past the end to the first b again, and upper case finds lower case.
    list.Key(U'B');
    EXPECT_EQ(list.list.GetSelection(), 1);
}

TEST(DropDownList, TypeAheadNeverTakesTheSelectedRowItself)
{
    CLaidOutList list({ L"apple", L"cherry", L"Banana" }, false);
    list.list.SetSelection(1);
    list.Key(U'c');
    // Cherry is the only row with a c, so the search comes round without finding another and the
    // selection stays.
    EXPECT_EQ(list.list.GetSelection(), 1);
    // Only ASCII letters fold: "b" finds "Banana".
    list.Key(U'b');
    EXPECT_EQ(list.list.GetSelection(), 2);
}

TEST(DropDownList, EmptyListIsFourWideAndIgnoresKeys)
{
    CLaidOutList empty({}, true);
    // With no texts the widest width is 0, which leaves only the 4 added to it.
    EXPECT_EQ(empty.list.GetPopup().GetContentWidth(), 4);
    EXPECT_EQ(empty.list.GetPopup().GetRowCount(), 0);
    empty.Key(FunctionKey::Down);
    empty.Key(U'a');
    // An empty list still reports selection 0, so callers must look at the number of items before
    // using it as an index.
    EXPECT_EQ(empty.list.GetSelection(), 0);
}

TEST(DropDownList, SelectionOutsideTheItemsIsRefusedAndTheOldOneKept)
{
    CLaidOutList list({ L"a", L"b", L"c" }, false);
    list.list.SetSelection(2);
    {
        CExpectedCheck expected("DropDownList");
        list.list.SetSelection(3);
        list.list.SetSelection(-1);
        // One failed check for each refused call: 3 is one past the last item, -1 is before the
        // first.
        EXPECT_EQ(expected.GetCount(), 2);
    }
    EXPECT_EQ(list.list.GetSelection(), 2);
}

TEST(DropDownList, ItemsAddedAfterTheFirstLayoutAreKeptButNotShown)
{
    CLaidOutList list({ L"a", L"b" }, false);
    list.list.AddItem(L"c");
    list.list.ComputeSizes();
    EXPECT_EQ(list.list.GetItems().size(), 3u);
    // The second ComputeSizes does not rebuild the rows: item 2 exists, but no row shows it.
    EXPECT_EQ(list.list.GetPopup().GetRowCount(), 2);
}

TEST(DropDownList, ListFontIsAsWideAsTheSystemFontAndRowsHoldItsBox)
{
    const CFont& font = CDropDownList::GetListFont();
    EXPECT_FALSE(font.IsBold());
    EXPECT_NEAR(font.GetTextWidth(L"etaonirsh"), CSystemFont::GetTextWidth(L"etaonirsh"), 0.01);
    const float rowHeight = CDropDownList::GetRowHeight();
    EXPECT_EQ(rowHeight, std::ceil(rowHeight));
    EXPECT_GE(rowHeight, font.GetBoxHeight() + 2);
    EXPECT_GE(rowHeight, font.GetLineHeight());
    // With the two lower bounds above, this pins the height to the larger need rounded up: a need
    // of 15.3 must give 16, not 17.
    EXPECT_LT(rowHeight, std::max(font.GetBoxHeight() + 2, font.GetLineHeight()) + 1);
}

TEST(DropDownList, ContentWidthIsTheWidestTextPlusFour)
{
    CLaidOutList list({ L"i", L"WWWW", L"mm" }, false);
    // Arial's W advances 1933/2048 em.
    const float widest = 4 * 1933.0f / 2048 * CDropDownList::GetListFont().GetSize();
    // WWWW is the widest text although it is not the longest list entry by position or order; the
    // sum is rounded up to a whole pixel after the 4 is added.
    EXPECT_EQ(list.list.GetPopup().GetContentWidth(), std::ceil(widest + 4));
}

TEST(DropDownList, PreferredWidthHoldsTheWidestTextTheBevelAndTheBar)
{
    CLaidOutList list({ L"i", L"WWWW", L"mm" }, false);
    const float content = std::ceil(4 * 1933.0f / 2048 * CDropDownList::GetListFont().GetSize() + 4);
    const CSizeRange& horizontal = list.list.GetHorizontalRange();
    // The bar's thickness is counted although these three rows would fit in a view of five.
    EXPECT_EQ(horizontal.pref, static_cast<int32_t>(content) + 2 * CBorderFrame::kThickness
                                   + static_cast<int32_t>(GetScrollBarThickness()));
    // A bordered frame never stretches.
    EXPECT_EQ(horizontal.stretch, 0);
    EXPECT_EQ(list.list.GetVerticalRange().stretch, 0);
}
