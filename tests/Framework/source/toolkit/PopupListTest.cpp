/*
 * Checks the order and titles a pop-up list gives its menu, and how it keeps its selection.
 * ArrangePopupEntries is tested alone by a table; the CPopupList tests cover numbering and
 * selection. Items are known by their insertion number throughout, whatever place sorting gives
 * them.
 */
#include "PopupList.h"

#include "ExpectedCheck.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Stands outside the unnamed namespace so that GoogleTest finds it beside CPopupEntry. Titles are
// narrowed character by character, which suits the plain ASCII ones used here.
void PrintTo(const CPopupEntry& entry, std::ostream* out)
{
    *out << "{\"" << std::string(entry.title.begin(), entry.title.end()) << "\", " << entry.tag << "}";
}

namespace {

struct CArrangeCase {
    const char* name;
    std::vector<std::wstring> items;
    bool sorted;
    std::vector<CPopupEntry> entries;
};

void PrintTo(const CArrangeCase& c, std::ostream* out)
{
    *out << c.name;
}

class ArrangePopupEntriesTest : public testing::TestWithParam<CArrangeCase> {};

TEST_P(ArrangePopupEntriesTest, GivesTheMenuOrder)
{
    EXPECT_EQ(ArrangePopupEntries(GetParam().items, GetParam().sorted), GetParam().entries);
}

// The tag is the item's place in the input. Repeated titles are padded with blanks until they
// differ: three "x" become "x", "x " and "x  ".
INSTANTIATE_TEST_SUITE_P(
    Cases, ArrangePopupEntriesTest,
    testing::Values(
        CArrangeCase { "SortedWithARepeat", { L"b", L"a", L"b" }, true, { { L"a", 1 }, { L"b", 0 }, { L"b ", 2 } } },
        CArrangeCase { "Unsorted", { L"b", L"a", L"b" }, false, { { L"b", 0 }, { L"a", 1 }, { L"b ", 2 } } },
        CArrangeCase { "ThreeAlike", { L"x", L"x", L"x" }, false, { { L"x", 0 }, { L"x ", 1 }, { L"x  ", 2 } } },
        // Case does not order: a later "b" goes before an equal "B".
        CArrangeCase { "CaseBlind", { L"B", L"a", L"b" }, true, { { L"a", 1 }, { L"b", 2 }, { L"B", 0 } } },
        CArrangeCase { "Words", { L"Tire", L"bar", L"Panel" }, true, { { L"bar", 1 }, { L"Panel", 2 }, { L"Tire", 0 } } },
        CArrangeCase { "Empty", {}, true, {} }),
    [](const testing::TestParamInfo<CArrangeCase>& info) { return std::string(info.param.name); });

TEST(PopupListTest, ItemsAreNumberedByInsertion)
{
    CPopupList list(true);
    EXPECT_EQ(list.AddItem(L"b"), 0);
    // Sorting puts "a" first in the menu, yet its number is 1, the order of adding.
    EXPECT_EQ(list.AddItem(L"a"), 1);
    // 0 is also the number of a real item, so only HasSelection tells that nothing has been chosen
    // yet.
    EXPECT_EQ(list.GetSelection(), 0);
    EXPECT_FALSE(list.HasSelection());
    list.SetSelection(1);
    EXPECT_EQ(list.GetSelection(), 1);
    EXPECT_TRUE(list.HasSelection());
}

TEST(PopupListTest, ASelectionOutsideTheItemsKeepsThePreviousOne)
{
    CPopupList list(false);
    list.AddItem(L"a");
    list.AddItem(L"b");
    list.SetSelection(1);
    // 2 is the first number past the two items, and -1 lies just below them.
    for (const int32_t outside : { 2, -1 }) {
        CExpectedCheck expected("PopupList");
        list.SetSelection(outside);
        EXPECT_EQ(list.GetSelection(), 1);
    }
}

}
