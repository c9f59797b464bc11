/*
 * Checks that CCheckBox and its QCheckBox stay in step in both directions: clicks on the widget
 * change the control and fire its change event, while setters change the widget and fire nothing.
 * A box keeps a checked value beneath its mixed state, and that value shows again when the mixed
 * state ends.
 */
#include "CheckBox.h"

#include "ControlTestWindow.h"

#include <QCheckBox>

namespace {

using QtCheckBoxTest = ControlTest;

TEST_F(QtCheckBoxTest, AClickOnAMixedBoxShowsTheValueItKeptThenToggles)
{
    // Checked and mixed together: the widget starts partially checked, with true as the value kept
    // beneath.
    CCheckBox box(L"Flat", true, true);
    CFiredLog<CCheckBox> changes(box.m_changeEvent);
    Place(box);
    ASSERT_TRUE(Show());
    auto* widget = WidgetOf<QCheckBox, CNativeCheckBox>(box);
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->checkState(), Qt::PartiallyChecked);

    struct CClick {
        bool checked;
        Qt::CheckState shown;
    };
    // Mixed to the kept value, then toggling; never back into the mixed state.
    const CClick clicks[] = { { true, Qt::Checked }, { false, Qt::Unchecked }, { true, Qt::Checked } };
    int count = 0;
    for (const CClick& click : clicks) {
        QTest::mouseClick(widget, Qt::LeftButton);
        ++count;
        EXPECT_FALSE(box.IsMixed());
        EXPECT_EQ(box.IsChecked(), click.checked);
        EXPECT_EQ(widget->checkState(), click.shown);
        // A tristate QCheckBox would pass through the partial state again as the user clicks, so
        // the widget must have dropped that mode after the first click.
        EXPECT_FALSE(widget->isTristate());
        EXPECT_EQ(changes.m_count, count);
        EXPECT_EQ(changes.m_sender, &box);
    }
}

TEST_F(QtCheckBoxTest, SettersMirrorAndFireNothing)
{
    CCheckBox box(L"Guide wires", false, false);
    CFiredLog<CCheckBox> changes(box.m_changeEvent);
    Place(box);
    auto* widget = WidgetOf<QCheckBox, CNativeCheckBox>(box);
    ASSERT_NE(widget, nullptr);
    box.SetChecked(true);
    EXPECT_EQ(widget->checkState(), Qt::Checked);
    // Mixed covers the checked value without changing it, which is why clearing it below shows
    // Checked again.
    box.SetMixed(true);
    EXPECT_EQ(widget->checkState(), Qt::PartiallyChecked);
    EXPECT_EQ(box.GetState(), CheckState::Mixed);
    box.SetMixed(false);
    EXPECT_EQ(widget->checkState(), Qt::Checked);
    box.SetEnabled(false);
    EXPECT_FALSE(widget->isEnabled());
    box.SetText(L"Wires");
    EXPECT_EQ(widget->text(), QStringLiteral("Wires"));
    EXPECT_EQ(changes.m_count, 0);
}

TEST_F(QtCheckBoxTest, ADisabledBoxIgnoresClicks)
{
    CCheckBox box(L"Flat", false, false);
    CFiredLog<CCheckBox> changes(box.m_changeEvent);
    // Disabled before it is placed, so the widget must take the state over from the control; the
    // test above disables a box that already has its widget.
    box.SetEnabled(false);
    Place(box);
    ASSERT_TRUE(Show());
    QTest::mouseClick(WidgetOf<QCheckBox, CNativeCheckBox>(box), Qt::LeftButton);
    EXPECT_FALSE(box.IsChecked());
    EXPECT_EQ(changes.m_count, 0);
}

}
