/*
 * Drives CPopupList through the QComboBox behind it, with simulated keys and clicks, and checks
 * selection, titles and events. The fixture's base supplies the window: a test fills a list,
 * places it, shows the window where input needs it, and then fetches the combo box. CFiredLog
 * counts how often an event fires. Selections are numbered by the order in which items were added,
 * not by the rows shown.
 */
#include "PopupList.h"

#include "Button.h"
#include "ControlTestWindow.h"
#include "ExpectedCheck.h"

#include <QAbstractItemView>
#include <QComboBox>

namespace {

class QtPopupListTest : public ControlTest {
protected:
    QStringList Titles(const CPopupList& list) const
    {
        QStringList titles;
        auto* combo = WidgetOf<QComboBox, CNativePopupList>(list);
        for (int i = 0; i < combo->count(); ++i)
            titles << combo->itemText(i);
        return titles;
    }
};

TEST_F(QtPopupListTest, SortedItemsKeepTheirIndices)
{
    // Added as b (0), a (1), b (2) and shown sorted, so the rows from top to bottom have the
    // indices 1, 0 and 2. The second b is shown with a trailing space, which keeps the two titles
    // distinct.
    CPopupList list(true);
    for (const wchar_t* item : { L"b", L"a", L"b" })
        list.AddItem(item);
    CFiredLog<CPopupList> changes(list.m_changeEvent);
    Place(list);
    ASSERT_TRUE(ShowActive());
    auto* combo = WidgetOf<QComboBox, CNativePopupList>(list);
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(Titles(list), (QStringList { "a", "b", "b " }));
    // Without a selection, the entry shown first.
    EXPECT_EQ(list.GetSelection(), 1);
    EXPECT_EQ(combo->currentText(), QStringLiteral("a"));

    // The user moves down the list: the first b, then the second.
    combo->setFocus();
    // On a closed combo box, Down moves the selection by one row directly, so each press is a
    // choice by the user and fires one change.
    QTest::keyClick(combo, Qt::Key_Down);
    EXPECT_EQ(list.GetSelection(), 0);
    EXPECT_EQ(changes.m_count, 1);
    QTest::keyClick(combo, Qt::Key_Down);
    EXPECT_EQ(list.GetSelection(), 2);
    EXPECT_EQ(changes.m_count, 2);
}

TEST_F(QtPopupListTest, ANewListSelectsItsFirstItem)
{
    CPopupList list(false);
    list.AddItem(L"Bar jump");
    list.AddItem(L"Tire");
    Place(list);
    // The first item counts as selected with no call to SetSelection and no action by the user.
    EXPECT_EQ(list.GetSelection(), 0);
    EXPECT_TRUE(list.HasSelection());
    auto* combo = WidgetOf<QComboBox, CNativePopupList>(list);
    EXPECT_EQ(combo->currentText(), QStringLiteral("Bar jump"));
}

TEST_F(QtPopupListTest, SelectionFromTheProgramShowsAndFiresNothing)
{
    CPopupList list(true);
    list.AddItem(L"Tire");
    list.AddItem(L"Bar");
    // Chosen before the widget exists and shown once it does. Index 0 is Tire, although sorting
    // puts Bar in the first row.
    list.SetSelection(0);
    CFiredLog<CPopupList> changes(list.m_changeEvent);
    Place(list);
    auto* combo = WidgetOf<QComboBox, CNativePopupList>(list);
    EXPECT_EQ(combo->currentText(), QStringLiteral("Tire"));
    list.SetSelection(1);
    EXPECT_EQ(combo->currentText(), QStringLiteral("Bar"));
    {
        // Confined to the one call that goes out of range, 5 with two items. The call is refused,
        // and both the selection and the title shown stay as they were.
        CExpectedCheck expected("PopupList");
        list.SetSelection(5);
    }
    EXPECT_EQ(combo->currentText(), QStringLiteral("Bar"));
    EXPECT_EQ(list.GetSelection(), 1);
    EXPECT_EQ(changes.m_count, 0);
    // Items added after creation stay off the menu.
    list.AddItem(L"Late");
    EXPECT_EQ(combo->count(), 2);
}

TEST_F(QtPopupListTest, TellsWhenTheMenuOpensAndCloses)
{
    CPopupList list(false);
    list.AddItem(L"One");
    list.AddItem(L"Two");
    CFiredLog<CPopupList> opened(list.m_menuOpenedEvent);
    CFiredLog<CPopupList> closed(list.m_menuClosedEvent);
    Place(list);
    ASSERT_TRUE(ShowActive());
    auto* combo = WidgetOf<QComboBox, CNativePopupList>(list);
    QTest::mouseClick(combo, Qt::LeftButton);
    EXPECT_EQ(opened.m_count, 1);
    EXPECT_EQ(closed.m_count, 0);
    ASSERT_TRUE(combo->view()->isVisible());
    // Sent to the view, since the open list and not the combo box handles keys now. Escape closes
    // it, which must fire the closed event once and the opened event not again.
    QTest::keyClick(combo->view(), Qt::Key_Escape);
    EXPECT_EQ(closed.m_count, 1);
    EXPECT_EQ(opened.m_count, 1);
}

// Return in the open list chooses its entry; the window's default button, which takes Return
// as its shortcut, is not pressed as well.
TEST_F(QtPopupListTest, ReturnInTheOpenListChoosesWithoutPressingTheDefaultButton)
{
    CPopupList list(false);
    list.AddItem(L"One");
    list.AddItem(L"Two");
    CButton ok(L"OK", true);
    CFiredLog<CButton> okClicks(ok.m_clickEvent);
    CFiredLog<CPopupList> changes(list.m_changeEvent);
    Place(list);
    Place(ok, { 10, 60 });
    ASSERT_TRUE(ShowActive());
    auto* combo = WidgetOf<QComboBox, CNativePopupList>(list);
    QTest::mouseClick(combo, Qt::LeftButton);
    ASSERT_TRUE(combo->view()->isVisible());
    // Down moves from One to Two within the open list, and Return then commits index 1. The single
    // change expected at the end shows that the two keys together count as one choice.
    QTest::keyClick(combo->view(), Qt::Key_Down);
    QTest::keyClick(combo->view(), Qt::Key_Return);
    EXPECT_EQ(okClicks.m_count, 0);
    EXPECT_FALSE(combo->view()->isVisible());
    EXPECT_EQ(list.GetSelection(), 1);
    EXPECT_EQ(changes.m_count, 1);
    // Closed, Return is the window's again.
    combo->setFocus();
    // The same key now reaches the default button, which shows that the shortcut works and was
    // held back just while the list was open.
    QTest::keyClick(combo, Qt::Key_Return);
    EXPECT_EQ(okClicks.m_count, 1);
}

}
