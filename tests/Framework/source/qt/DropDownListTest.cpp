// The list box in a window: clicks pick the row under the pointer, scrolled or not, and the
// list tells when it takes the keyboard.

#include "DropDownList.h"

#include "ToolkitTestSupport.h"

#include "Grid.h"
#include "QtPanelView.h"

#include <QTest>

#include <gtest/gtest.h>

#include <string>

namespace {

class QtDropDownListTest : public ToolkitTest {
protected:
    // Twenty items "Item 0" to "Item 19", in a window that shows a few rows of them.
    void OpenList()
    {
        for (int i = 0; i < 20; ++i)
            m_list.AddItem(L"Item " + std::to_wstring(i));
        m_grid.SetCell(0, 0, &m_list);
        m_grid.SetRowPreferred(0, static_cast<int32_t>(6 * CDropDownList::GetRowHeight()));
        m_grid.SetColumnPreferred(0, 180);
        Open(m_grid, L"Windows");
        ASSERT_TRUE(WaitExposed(m_list.GetPopup()));
        Settle();
    }

    // A press and release at the middle of the row's text, in the panel's widget.
    void ClickRowInView(int rowInView)
    {
        const auto y = static_cast<int>((static_cast<float>(rowInView) + 0.5f) * CDropDownList::GetRowHeight());
        QTest::mouseClick(GetPanelWidget(m_list.GetPopup()), Qt::LeftButton, {}, QPoint(20, y));
        Settle();
    }

    static void CountFocus(CDropDownList*) { ++s_focusEvents; }

    static inline int s_focusEvents { 0 };
    CDropDownList m_list { false };
    CGrid m_grid { 1, 1 };
};

}

TEST_F(QtDropDownListTest, ClickSelectsTheRowUnderThePointer)
{
    OpenList();
    ClickRowInView(3);
    EXPECT_EQ(m_list.GetSelection(), 3);
}

TEST_F(QtDropDownListTest, ClickInAScrolledListCountsTheRowsAboveTheView)
{
    OpenList();
    // The last item scrolled into view: the view's last rows are the list's.
    m_list.SetSelection(19);
    Settle();
    const float rowHeight = CDropDownList::GetRowHeight();
    const CRect& frame = m_list.GetPopup().GetFrame();
    const auto rowsInView = static_cast<int>((frame.y1 - frame.y0) / rowHeight);
    ASSERT_GE(rowsInView, 3);
    ASSERT_LT(rowsInView, 20);
    ClickRowInView(0);
    EXPECT_EQ(m_list.GetSelection(), 20 - rowsInView);
}

TEST_F(QtDropDownListTest, TakingTheKeyboardFiresTheFocusEvent)
{
    s_focusEvents = 0;
    m_list.m_focusEvent = MakeStaticEvent<CDropDownList*>(CountFocus);
    OpenList();
    ASSERT_TRUE(Activate(m_list.GetPopup()));
    m_list.GetPopup().SetFocus();
    Settle();
    EXPECT_TRUE(m_list.GetPopup().HasFocus());
    EXPECT_EQ(s_focusEvents, 1);
}
