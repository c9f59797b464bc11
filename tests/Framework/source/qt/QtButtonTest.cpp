/*
 * Drives CButton through the QPushButton behind it, with simulated mouse and key events, and
 * counts the resulting click events in a CFiredLog. The log is attached before the input is sent,
 * since it counts only what fires while it exists. The last test looks at the caption alone and
 * needs no shown window.
 */
#include "Button.h"

#include "ControlTestWindow.h"
#include "TextField.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

using QtButtonTest = ControlTest;

TEST_F(QtButtonTest, AClickFiresTheClickEvent)
{
    CButton button(L"Apply", false);
    CFiredLog<CButton> clicks(button.m_clickEvent);
    Place(button);
    ASSERT_TRUE(Show());
    auto* widget = WidgetOf<QPushButton, CNativeButton>(button);
    QTest::mouseClick(widget, Qt::LeftButton);
    EXPECT_EQ(clicks.m_count, 1);
    EXPECT_EQ(clicks.m_sender, &button);
    button.SetEnabled(false);
    QTest::mouseClick(widget, Qt::LeftButton);
    EXPECT_EQ(clicks.m_count, 1);
}

// The keys are typed into the text field, not the button, so the press has to reach the default
// button by way of the window.
TEST_F(QtButtonTest, ReturnInItsWindowPressesTheDefaultButton)
{
    CButton ok(L"OK", true);
    CButton cancel(L"Cancel", false);
    CTextField field(4, 8, 0);
    CFiredLog<CButton> okClicks(ok.m_clickEvent);
    CFiredLog<CButton> cancelClicks(cancel.m_clickEvent);
    Place(ok, { 10, 10 });
    Place(cancel, { 10, 50 });
    Place(field, { 10, 90 });
    ASSERT_TRUE(ShowActive());
    auto* edit = WidgetOf<QLineEdit, CNativeTextField>(field);
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(okClicks.m_count, 1);
    // Key_Enter is the keypad's key, which Qt reports apart from Key_Return; both must press the
    // button.
    QTest::keyClick(edit, Qt::Key_Enter);
    EXPECT_EQ(okClicks.m_count, 2);
    EXPECT_EQ(cancelClicks.m_count, 0);
    // Not while the default button is disabled.
    ok.SetEnabled(false);
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(okClicks.m_count, 2);
}

TEST_F(QtButtonTest, TheMnemonicShowsInTheTitle)
{
    CButton button(L"Save & close", false);
    // The capital C finds the small c of the caption, so matching ignores case.
    button.SetMnemonic(U'C');
    Place(button);
    // Qt's own marks: "&" before the mnemonic, a literal one doubled.
    auto* widget = WidgetOf<QPushButton, CNativeButton>(button);
    EXPECT_EQ(widget->text(), QStringLiteral("Save && &close"));
}

}
