/*
 * Drives five radio buttons through real mouse clicks and through Select, and compares two views
 * of them: what the CRadioButton controls report and what their QRadioButton widgets show. The
 * fixture's constructor puts the buttons into their grids, and Open then sizes the tree, creates
 * it in the test window and shows it. A test calls Open before it asks for a widget, since Shown
 * and Widget look up the native side of a control.
 */
#include "RadioButton.h"

#include "ControlTestWindow.h"
#include "Grid.h"

#include <QRadioButton>

#include <array>

namespace {

// Buttons 0 and 1 in the group grid, 2 and 3 in a grid nested in it; 4 alone in a sibling grid.
class QtRadioButtonTest : public ControlTest {
protected:
    QtRadioButtonTest()
    {
        m_nested.SetCellAt(0, &m_radios[2]);
        m_nested.SetCellAt(1, &m_radios[3]);
        m_group.SetCellAt(0, &m_radios[0]);
        m_group.SetCellAt(1, &m_radios[1]);
        m_group.SetCellAt(2, &m_nested);
        m_sibling.SetCellAt(0, &m_radios[4]);
        m_content.SetCell(0, 0, &m_group);
        m_content.SetCell(1, 0, &m_sibling);
    }

    void Open()
    {
        // The frame below is made from the preferred ranges, so the sizes have to be computed
        // first, and the frame set before the widgets are created.
        m_content.ComputeSizes();
        m_content.SetFrame({ 0, 0, static_cast<float>(m_content.GetHorizontalRange().pref),
                             static_cast<float>(m_content.GetVerticalRange().pref) });
        m_content.Create(&m_window);
        ASSERT_TRUE(Show());
    }

    std::array<bool, 5> Selected() const
    {
        std::array<bool, 5> selected {};
        for (size_t i = 0; i < m_radios.size(); ++i)
            selected[i] = m_radios[i].IsSelected();
        return selected;
    }
    std::array<bool, 5> Shown() const
    {
        std::array<bool, 5> shown {};
        for (size_t i = 0; i < m_radios.size(); ++i)
            shown[i] = WidgetOf<QRadioButton, CNativeRadioButton>(m_radios[i])->isChecked();
        return shown;
    }
    QRadioButton* Widget(size_t i) const { return WidgetOf<QRadioButton, CNativeRadioButton>(m_radios[i]); }

    // The grids stand before the buttons because each button is constructed with the address of
    // its grid.
    CGrid m_group { 1, 3 };
    CGrid m_nested { 1, 2 };
    CGrid m_sibling { 1, 1 };
    CGrid m_content { 2, 1 };
    // Buttons 2 and 3 name m_group although their cells are in m_nested. Selected at the start are
    // 0 and 4.
    std::array<CRadioButton, 5> m_radios { CRadioButton { &m_group, L"Start", true },
                                           CRadioButton { &m_group, L"Finish", false },
                                           CRadioButton { &m_group, L"Left", false },
                                           CRadioButton { &m_group, L"Right", false },
                                           CRadioButton { &m_sibling, L"Other", true } };
};

TEST_F(QtRadioButtonTest, SelectingClearsItsGroupAndNestedGridsOnly)
{
    CFiredLog<CRadioButton> changes(m_radios[3].m_changeEvent);
    Open();
    QTest::mouseClick(Widget(3), Qt::LeftButton);
    // The click on 3 clears 0, which began selected, across the border of the nested grid; 4 keeps
    // its selection.
    EXPECT_EQ(Selected(), (std::array<bool, 5> { false, false, false, true, true }));
    EXPECT_EQ(Shown(), Selected());
    EXPECT_EQ(changes.m_count, 1);

    // A second click keeps it selected: the platform's button alone would clear it.
    QTest::mouseClick(Widget(3), Qt::LeftButton);
    EXPECT_EQ(Shown(), (std::array<bool, 5> { false, false, false, true, true }));
    // The event fires for each click, also for one that leaves the selection as it was.
    EXPECT_EQ(changes.m_count, 2);

    QTest::mouseClick(Widget(1), Qt::LeftButton);
    EXPECT_EQ(Selected(), (std::array<bool, 5> { false, true, false, false, true }));
    EXPECT_EQ(Shown(), Selected());
}

TEST_F(QtRadioButtonTest, SelectFromTheProgramFiresNothing)
{
    CFiredLog<CRadioButton> changes(m_radios[2].m_changeEvent);
    Open();
    m_radios[2].Select();
    // Select on 2 clears 0 just as a click would, but the change event stays silent.
    EXPECT_EQ(Selected(), (std::array<bool, 5> { false, false, true, false, true }));
    EXPECT_EQ(Shown(), Selected());
    EXPECT_EQ(changes.m_count, 0);
    // The sibling grid's button excludes only within its own grid.
    m_radios[4].Select();
    EXPECT_EQ(Selected(), (std::array<bool, 5> { false, false, true, false, true }));
}

}
