/*
 * Checks the size ranges that controls compute from their text, and then that frames, texts and
 * states reach the Qt widgets. The expected widths are text measures taken at run time plus fixed
 * margins in pixels, so they do not depend on the installed font, but a changed margin in a
 * control has to be changed here too. A range follows the text only once ComputeSizes or FitText
 * has run.
 */
#include "Button.h"
#include "CheckBox.h"
#include "ControlTestWindow.h"
#include "GeometryPrint.h"
#include "IntegerEdit.h"
#include "PopupList.h"
#include "RadioButton.h"
#include "StaticText.h"
#include "StringTable.h"
#include "TextField.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <cmath>

namespace {

class QtControlSizesTest : public ControlTest {
protected:
    static int32_t CharsWidth(int32_t chars)
    {
        // Rounded up once, after the multiplication: at an average width of 5.3, five characters
        // take 27 pixels (26.5 rounded up), not five times 6.
        return static_cast<int32_t>(std::ceil(static_cast<float>(chars) * AverageCharWidth()));
    }
};

TEST_F(QtControlSizesTest, ButtonsAreAtLeastAsWideAsTheStandardTexts)
{
    // The widest of the three standard captions is the floor for a button's text width, so short
    // captions such as "Go" all give equally wide buttons.
    const int32_t standard = std::max({ TextWidth(GetString(UiText::AlertCancel)), TextWidth(GetString(UiText::AlertHelp)), TextWidth(GetString(UiText::AlertOK)) });
    CButton shortLabel(L"Go", false);
    shortLabel.ComputeSizes();
    // With a standard width of 40 the button is at least 64 wide and prefers 70. The caption
    // itself plays no part here.
    EXPECT_EQ(shortLabel.GetHorizontalRange(), (CSizeRange { standard + 24, standard + 30, 0, 0 }));
    EXPECT_EQ(shortLabel.GetVerticalRange(), (CSizeRange { 24, 24, 24, 0 }));

    const std::wstring longText = L"Remove every obstacle from the ring";
    CButton longLabel(longText, true);
    longLabel.ComputeSizes();
    // This caption is wider than the standard ones, so its own width takes the place of the floor,
    // with the same margins.
    EXPECT_EQ(longLabel.GetHorizontalRange(), (CSizeRange { TextWidth(longText) + 24, TextWidth(longText) + 30, 0, 0 }));
}

TEST_F(QtControlSizesTest, LabelledControlsFollowTheirText)
{
    const int32_t line = LineHeight();
    CCheckBox box(L"Flat seesaw", false, false);
    box.ComputeSizes();
    EXPECT_EQ(box.GetHorizontalRange(), (CSizeRange { TextWidth(L"Flat seesaw") + 19, TextWidth(L"Flat seesaw") + 19, 0, 0 }));
    EXPECT_EQ(box.GetVerticalRange(), (CSizeRange { line, line, 0, 0 }));

    // A radio button can be measured without a grid to group it.
    CRadioButton radio(nullptr, L"Left side", false);
    radio.ComputeSizes();
    EXPECT_EQ(radio.GetHorizontalRange(), (CSizeRange { TextWidth(L"Left side") + 21, TextWidth(L"Left side") + 21, 0, 0 }));
    EXPECT_EQ(radio.GetVerticalRange(), (CSizeRange { line, line, 0, 0 }));

    CStaticText text(L"Height:");
    // Before ComputeSizes the range is still the starting one, with no trace of the text.
    EXPECT_EQ(text.GetHorizontalRange(), (CSizeRange { 0, 0, 0, 1 }));
    text.ComputeSizes();
    EXPECT_EQ(text.GetHorizontalRange(), (CSizeRange { TextWidth(L"Height:"), TextWidth(L"Height:"), 0, 0 }));
    EXPECT_EQ(text.GetVerticalRange(), (CSizeRange { line, line, 0, 0 }));
}

TEST_F(QtControlSizesTest, FieldsAreSizedInAverageCharacters)
{
    CTextField field(5, 12, 0);
    field.ComputeSizes();
    EXPECT_EQ(field.GetHorizontalRange(), (CSizeRange { CharsWidth(5) + 10, CharsWidth(12) + 10, 0, 0 }));
    EXPECT_EQ(field.GetVerticalRange(), (CSizeRange { 22, 22, 22, 0 }));

    // The integer edit: 4 characters at least, 9 preferred, and the stepper's 19.
    CIntegerEdit edit(0, 100, 5);
    edit.ComputeSizes();
    // The 29 is the text field's margin of 10 and the stepper's 19. At an average width of 6 the
    // range is 53 to 83, whatever the limits and the value are.
    EXPECT_EQ(edit.GetHorizontalRange(), (CSizeRange { CharsWidth(4) + 29, CharsWidth(9) + 29, 0, 0 }));
    EXPECT_EQ(edit.GetVerticalRange(), (CSizeRange { 22, 22, 22, 0 }));

    CPopupList list(false);
    list.AddItem(L"a");
    list.AddItem(L"Winged bar jump");
    list.ComputeSizes();
    // The preferred width follows the widest item, not the first or the last added, while the
    // minimum is the bare 40 of the list's own parts. An item 90 wide gives 40 to 130.
    EXPECT_EQ(list.GetHorizontalRange(), (CSizeRange { 40, TextWidth(L"Winged bar jump") + 40, 0, 0 }));
    EXPECT_EQ(list.GetVerticalRange(), (CSizeRange { 22, 22, 24, 0 }));
}

TEST_F(QtControlSizesTest, LabelsWidenButNeverShrink)
{
    CCheckBox box(L"A rather long label", false, false);
    box.ComputeSizes();
    const int32_t wide = TextWidth(L"A rather long label") + 19;
    box.SetText(L"Short");
    box.ComputeSizes();
    // The width of the longest text measured so far is kept, so setting a shorter text does not
    // give the room back.
    EXPECT_EQ(box.GetHorizontalRange().min, wide);

    // Fitted in advance for a longer text to come.
    CStaticText text(L"1");
    text.FitText(L"Ring 100 ft x 100 ft");
    text.ComputeSizes();
    EXPECT_EQ(text.GetHorizontalRange(), (CSizeRange { TextWidth(L"Ring 100 ft x 100 ft"), TextWidth(L"Ring 100 ft x 100 ft"), 0, 0 }));
    CCheckBox fitted(L"x", false, false);
    fitted.FitText(L"Guide wires");
    // There is no ComputeSizes call here: FitText brings the range up to date by itself.
    EXPECT_EQ(fitted.GetHorizontalRange().pref, TextWidth(L"Guide wires") + 19);
}

TEST_F(QtControlSizesTest, WidgetsTakeTheFramesAndTexts)
{
    CButton button(L"OK", true);
    CCheckBox box(L"Flat", true, false);
    CStaticText text(L"Wing & post");
    Place(button, { 10, 10 });
    Place(box, { 10, 50 });
    Place(text, { 10, 90 });
    ASSERT_TRUE(Show());

    auto* pushButton = WidgetOf<QPushButton, CNativeButton>(button);
    ASSERT_NE(pushButton, nullptr);
    // QRect takes a position and then a width and height, so the widget must have the preferred
    // width at the place it was given.
    EXPECT_EQ(pushButton->geometry(), QRect(10, 10, button.GetHorizontalRange().pref, 24));
    EXPECT_TRUE(pushButton->isDefault());
    auto* checkBox = WidgetOf<QCheckBox, CNativeCheckBox>(box);
    ASSERT_NE(checkBox, nullptr);
    EXPECT_EQ(checkBox->text(), QStringLiteral("Flat"));
    EXPECT_EQ(checkBox->checkState(), Qt::Checked);
    // A label shows its text as it is, an ampersand too.
    auto* label = WidgetOf<QLabel, CNativeStaticText>(text);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), QStringLiteral("Wing & post"));

    // Setters mirror into the widgets.
    button.SetText(L"Apply");
    button.SetEnabled(false);
    EXPECT_EQ(pushButton->text(), QStringLiteral("Apply"));
    EXPECT_FALSE(pushButton->isEnabled());
    text.SetText(L"Height");
    EXPECT_EQ(label->text(), QStringLiteral("Height"));
    box.SetVisible(false);
    // isHidden tells whether the widget itself was hidden, whereas isVisible would also be false
    // in a window that is not shown.
    EXPECT_TRUE(checkBox->isHidden());

    // Hidden before creation: field and stepper stay hidden, and show together.
    CIntegerEdit edit(0, 10, 1);
    edit.SetVisible(false);
    Place(edit, { 10, 130 });
    auto* spin = WidgetOf<QWidget, CNativeSpinEdit>(edit);
    ASSERT_NE(spin, nullptr);
    EXPECT_TRUE(spin->isHidden());
    edit.SetVisible(true);
    // True only because the window was shown earlier in the test: isVisible needs all of the
    // parents visible too.
    EXPECT_TRUE(spin->isVisible());
    // findChildren searches the whole tree below the widget, so a part left hidden at any depth
    // fails the test.
    for (const QWidget* part : spin->findChildren<QWidget*>())
        EXPECT_TRUE(part->isVisible());
}

}
