#include "BorderFrame.h"

#include "Button.h"
#include "ButtonRow.h"
#include "CheckBox.h"
#include "ControlTestWindow.h"
#include "Grid.h"
#include "IntegerEdit.h"
#include "PopupList.h"
#include "RadioButton.h"
#include "StaticText.h"
#include "TextField.h"
#include "WrappedLabel.h"

#include <QImage>

namespace {

class QtBorderFrameTest : public ControlTest {
protected:
    // The content area as drawn, once every panel has painted.
    QImage Shot()
    {
        SettlePaints(Content()->window());
        return Content()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
};

TEST_F(QtBorderFrameTest, DrawsASunkenBevelRoundTheChild)
{
    CStaticText child(L"Framed text");
    CBorderFrame frame(&child);
    Place(frame, { 20, 30 });
    ASSERT_TRUE(Show());
    const QImage shot = Shot();
    ASSERT_TRUE(shot.save(TREVALLE_TEST_OUTPUT "/border-frame.png"));

    const int x0 = 20;
    const int y0 = 30;
    const int w = frame.GetHorizontalRange().pref;
    const int h = frame.GetVerticalRange().pref;
    const QColor outerShade(172, 168, 153);
    const QColor innerShade(113, 111, 100);
    const QColor outerLight(255, 255, 255);
    const QColor innerLight(241, 239, 226);
    struct CPixel {
        int x;
        int y;
        QColor color;
    };
    // Left and top two shades, right and bottom two lights, each one pixel wide.
    const CPixel pixels[] = {
        { 0, h / 2, outerShade }, { 1, h / 2, innerShade },     { w / 2, 0, outerShade },
        { w / 2, 1, innerShade }, { w - 1, h / 2, outerLight }, { w - 2, h / 2, innerLight },
        { w / 2, h - 1, outerLight }, { w / 2, h - 2, innerLight },
        // The light lines are drawn last and take the corners they share with the shades.
        { 1, h - 1, outerLight }, { w - 1, 1, outerLight },
    };
    for (const CPixel& pixel : pixels)
        EXPECT_EQ(shot.pixelColor(x0 + pixel.x, y0 + pixel.y), pixel.color) << pixel.x << "," << pixel.y;
    // The child inside, two pixels in.
    EXPECT_EQ(child.GetFrame().x0, x0 + 2);
    EXPECT_EQ(child.GetFrame().y0, y0 + 2);
    frame.Detach();
}

// Every control of this toolkit's basic set in a button row, for a look at the result.
TEST_F(QtBorderFrameTest, ScreenshotOfEveryControl)
{
    CGrid content(1, 8);
    CStaticText heading(L"Jump settings");
    CWrappedLabel note(L"The height of every jump on the course follows the organisation's table, unless a "
                       L"course-wide height is chosen below.",
                       40);
    CCheckBox mixed(L"Winged (mixed)", true, true);
    CCheckBox ticked(L"Show the approach zone", true, false);
    CGrid radios(2, 1);
    CRadioButton left(&radios, L"Left", true);
    CRadioButton right(&radios, L"Right", false);
    radios.SetCell(0, 0, &left);
    radios.SetCell(1, 0, &right);
    CPopupList list(true);
    for (const wchar_t* item : { L"Tire", L"Bar jump", L"Panel" })
        list.AddItem(item);
    CTextField field(10, 20, 0);
    field.SetText(L"Course 1");
    CIntegerEdit height(4, 30, 2);
    height.SetValue(22);
    CBorderFrame framedEdit(&height);
    for (int32_t i = 0; CControl* control : std::initializer_list<CControl*> { &heading, &note, &mixed, &ticked, &radios,
                                                                                &list, &field, &framedEdit })
        content.SetCellAt(i++, control);

    CButtonRow row(3, true);
    CButton ok(L"OK", true);
    CButton cancel(L"Cancel", false);
    CButton help(L"Help", false);
    row.SetContent(&content);
    row.SetButton(0, &ok);
    row.SetButton(1, &cancel);
    row.SetButton(2, &help);
    Place(row, { 0, 0 });
    ASSERT_TRUE(Show());
    const QImage shot = Shot();
    ASSERT_TRUE(shot.save(TREVALLE_TEST_OUTPUT "/basic-controls.png"));
    // The default button is rightmost, 20 from the right edge of the row.
    EXPECT_EQ(ok.GetFrame().x1, static_cast<float>(row.GetHorizontalRange().pref - 20));
    EXPECT_LT(help.GetFrame().x1, cancel.GetFrame().x0);
    row.Detach();
}

}
