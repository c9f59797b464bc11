/*
 * Tests CIntegerEdit through the widgets inside it: a line edit for the text and two arrow buttons
 * that step the value. Input goes to these children, and the results are read from the control's
 * text, its modified flag and its events. Message boxes are diverted to Record, so a refused value
 * leaves its text in g_shown. The tests of typing and focus open the window with ShowActive, since
 * a Qt widget has the keyboard focus only in an active window.
 */
#include "IntegerEdit.h"

#include "ControlTestWindow.h"
#include "MessageBox.h"
#include "StringTable.h"

#include <QLineEdit>
#include <QToolButton>

namespace {

// Record is a plain function with no object behind it, so the texts are kept here; SetUp empties
// the list for each test.
std::vector<std::wstring> g_shown;

// Answers OK at once, so a test never waits for a user to close a box.
CMessageBox::Button Record(const std::wstring& text, CMessageBox::Style, const std::vector<CMessageBox::CButtonSpec>&)
{
    g_shown.push_back(text);
    return CMessageBox::OK;
}

class QtSpinEditTest : public ControlTest {
protected:
    void SetUp() override
    {
        ControlTest::SetUp();
        g_shown.clear();
        CMessageBox::SetPresenter(Record);
    }

    static QWidget* Spin(const CSpinEdit& edit) { return WidgetOf<QWidget, CNativeSpinEdit>(edit); }
    static QLineEdit* Field(const CSpinEdit& edit) { return Spin(edit)->findChild<QLineEdit*>(); }
    // The two buttons are told apart by their arrow type; the result is null when none has the
    // type asked for.
    static QToolButton* Arrow(const CSpinEdit& edit, Qt::ArrowType type)
    {
        for (QToolButton* button : Spin(edit)->findChildren<QToolButton*>()) {
            if (button->arrowType() == type)
                return button;
        }
        return nullptr;
    }
};

TEST_F(QtSpinEditTest, FieldAndStepperShareTheFrame)
{
    CIntegerEdit edit(0, 100, 5);
    Place(edit, { 10, 10 });
    ASSERT_TRUE(Show());
    const int width = edit.GetHorizontalRange().pref;
    EXPECT_EQ(Spin(edit)->geometry(), QRect(10, 10, width, 22));
    // The children's positions are relative to the spin widget, so the field starts at 0, 0 though
    // the control is at 10, 10. The arrows take 19 pixels off the width and halve the height of 22
    // into 11 and 11.
    EXPECT_EQ(Field(edit)->geometry(), QRect(0, 0, width - 19, 22));
    EXPECT_EQ(Arrow(edit, Qt::UpArrow)->geometry(), QRect(width - 19, 0, 19, 11));
    EXPECT_EQ(Arrow(edit, Qt::DownArrow)->geometry(), QRect(width - 19, 11, 19, 11));
}

TEST_F(QtSpinEditTest, TheStepperStepsTheValueInTheText)
{
    CIntegerEdit edit(0, 100, 5);
    CFiredLog<CSpinEdit> stepped(edit.m_steppedEvent);
    CFiredLog<CSpinEdit> changed(edit.m_textChangedEvent);
    edit.SetValue(12);
    Place(edit);
    ASSERT_TRUE(Show());
    EXPECT_FALSE(edit.IsModified());
    // The step is 5, but 12 goes up to 15 and not to 17: the value moves to the next multiple of
    // five. The two clicks down then give 10 and 5.
    QTest::mouseClick(Arrow(edit, Qt::UpArrow), Qt::LeftButton);
    EXPECT_EQ(Field(edit)->text(), QStringLiteral("15"));
    EXPECT_EQ(edit.GetText(), L"15");
    EXPECT_TRUE(edit.IsModified());
    EXPECT_EQ(stepped.m_count, 1);
    QTest::mouseClick(Arrow(edit, Qt::DownArrow), Qt::LeftButton);
    QTest::mouseClick(Arrow(edit, Qt::DownArrow), Qt::LeftButton);
    EXPECT_EQ(edit.GetText(), L"5");
    EXPECT_EQ(stepped.m_count, 3);
    // Showing a stepped value is no edit of the user's.
    EXPECT_EQ(changed.m_count, 0);
}

TEST_F(QtSpinEditTest, TypingChangesTheTextAndMarksItModified)
{
    CIntegerEdit edit(0, 100, 5);
    CFiredLog<CSpinEdit> changed(edit.m_textChangedEvent);
    edit.SetValue(4);
    Place(edit);
    ASSERT_TRUE(ShowActive());
    Field(edit)->setFocus();
    // Puts the caret behind the 4 and drops any selection, so the typed 2 makes 42 instead of
    // replacing the text.
    QTest::keyClick(Field(edit), Qt::Key_End);
    QTest::keyClicks(Field(edit), QStringLiteral("2"));
    EXPECT_EQ(edit.GetText(), L"42");
    EXPECT_TRUE(edit.IsModified());
    // The log was attached before SetValue, so a count of 1 shows that the typed character is
    // reported and the value set by the program is not.
    EXPECT_EQ(changed.m_count, 1);
    int32_t value = 0;
    EXPECT_TRUE(edit.GetValue(value, true));
    EXPECT_EQ(value, 42);
}

TEST_F(QtSpinEditTest, FocusFromTheProgramIsNotReported)
{
    CIntegerEdit edit(0, 100, 5);
    CFiredLog<CSpinEdit> focused(edit.m_focusGainedEvent);
    edit.SetValue(30);
    Place(edit);
    ASSERT_TRUE(ShowActive());
    // The window's activation may have given the field the keyboard already.
    Field(edit)->clearFocus();
    const int before = focused.m_count;
    // Focus also selects the whole text, so that typing would replace it.
    edit.Focus();
    EXPECT_TRUE(Field(edit)->hasFocus());
    EXPECT_EQ(Field(edit)->selectedText(), QStringLiteral("30"));
    EXPECT_EQ(focused.m_count, before);
    // The user's focus is.
    Field(edit)->clearFocus();
    QTest::mouseClick(Field(edit), Qt::LeftButton);
    EXPECT_TRUE(Field(edit)->hasFocus());
    EXPECT_EQ(focused.m_count, before + 1);
}

TEST_F(QtSpinEditTest, ARefusedValueIsToldAndTheTextSelected)
{
    CIntegerEdit edit(0, 100, 5);
    edit.SetText(L"-5");
    Place(edit);
    ASSERT_TRUE(ShowActive());
    int32_t value = 0;
    // -5 is below the minimum of 0. With true as second argument the refusal shows one message
    // naming both limits, and the field gets the focus with its text selected, ready to be typed
    // over.
    EXPECT_FALSE(edit.GetValue(value, true));
    EXPECT_EQ(g_shown, (std::vector<std::wstring> { GetString(UiText::MessagePleaseTypeValue, L"0", L"100") }));
    EXPECT_TRUE(Field(edit)->hasFocus());
    EXPECT_EQ(Field(edit)->selectedText(), QStringLiteral("-5"));
}

}
