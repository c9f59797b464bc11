// The list box in a window: clicks pick the row under the pointer, scrolled or not, and the
// list tells when it takes the keyboard.

#include "DropDownList.h"

#include "ToolkitTestSupport.h"

#include "Grid.h"
#include "QtGraphicsGraphicsSystem.h"
#include "QtPanelView.h"
#include "Scene.h"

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
    // Windows of the tests running beside this one may take the keyboard away: ask again.
    for (int attempt = 0; attempt < 5 && !m_list.GetPopup().HasFocus(); ++attempt) {
        ASSERT_TRUE(Activate(m_list.GetPopup()));
        m_list.GetPopup().SetFocus();
        Settle();
    }
    EXPECT_TRUE(m_list.GetPopup().HasFocus());
    EXPECT_GE(s_focusEvents, 1);
}

TEST(QtDropDownListDrawing, SelectedRowIsTintedAndTheOthersWhite)
{
    CDropDownList list(false);
    for (const wchar_t* text : { L"Novice", L"Open", L"Masters" })
        list.AddItem(text);
    list.ComputeSizes();
    const float rowHeight = CDropDownList::GetRowHeight();
    list.SetFrame({ 0, 0, 200, 3 * rowHeight + 2 * CBorderFrame::kThickness });
    list.SetSelection(1);

    CScene scene(true, 1);
    scene.m_layers[0] = &list.GetPopup();
    CBitmap picture({ 150, 3 * rowHeight });
    CQtGraphicsGraphicsSystem::GetObject().RenderOffscreen(&scene, picture, {}, { 0, 0 });
    // Right of the texts, in the middle of each row; the tint is (223, 238, 255).
    const auto middleOf = [rowHeight](int row) {
        return static_cast<size_t>((static_cast<float>(row) + 0.5f) * rowHeight);
    };
    EXPECT_EQ(picture.GetPixel(140, middleOf(0)), 0xFFFFFFFF);
    EXPECT_EQ(picture.GetPixel(140, middleOf(1)), 0xFFFFEEDF);
    EXPECT_EQ(picture.GetPixel(140, middleOf(2)), 0xFFFFFFFF);
    // Without the keyboard the selected row has no outline: its top edge is tinted too.
    EXPECT_EQ(picture.GetPixel(140, static_cast<size_t>(rowHeight)), 0xFFFFEEDF);

    // With it, the row is outlined in grey (128, 128, 128) half a pixel inside its edges.
    list.GetPopup().NativeFocusIn();
    CQtGraphicsGraphicsSystem::GetObject().RenderOffscreen(&scene, picture, {}, { 0, 0 });
    EXPECT_EQ(picture.GetPixel(140, static_cast<size_t>(rowHeight)), 0xFF808080);
    EXPECT_EQ(picture.GetPixel(140, middleOf(1)), 0xFFFFEEDF);
}
