// A modal dialog holding every kind of control, as the user sees it, written to the test
// output folder for a look.

#include "Dialog.h"

#include "ModalTestSupport.h"
#include "ToolkitTestSupport.h"

#include "CardStack.h"
#include "CheckBox.h"
#include "DropDownList.h"
#include "Grid.h"
#include "ImageControl.h"
#include "ImageFileType.h"
#include "IntegerEdit.h"
#include "PopupList.h"
#include "RadioButton.h"
#include "StaticText.h"
#include "StringTable.h"
#include "TextField.h"
#include "WrappedLabel.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QPushButton>

#include <gtest/gtest.h>

#include <string>

namespace {

// A 48 by 48 badge: a blue disc on a transparent ground, so the window's grey shows around it.
std::wstring WriteBadge()
{
    // The file goes where the test's clean-up looks for it again, so both paths must stay the
    // same. The process id in the name keeps test processes running side by side from overwriting
    // each other's badge.
    const QString resources = QCoreApplication::applicationDirPath() + "/../share/trevalle/resources/";
    QDir().mkpath(resources);
    const QString name = QString::number(QCoreApplication::applicationPid()) + "-badge.png";
    CBitmap badge({ 48, 48 });
    for (size_t y = 0; y < 48; ++y) {
        for (size_t x = 0; x < 48; ++x) {
            // 23.5 is the middle of the pixel indices 0 to 47. In the middle rows, x = 2 is 21.5
            // away and inside the radius of 22, while x = 1 is 22.5 away and stays transparent.
            const double dx = static_cast<double>(x) - 23.5;
            const double dy = static_cast<double>(y) - 23.5;
            badge.GetPixels()[y * 48 + x] = dx * dx + dy * dy < 22 * 22 ? 0xFFC06020 : 0x00000000;
        }
    }
    WriteImageFile(badge, (resources + name).toStdWString());
    // Only the bare name is returned, without the folder; the image control is given just that.
    return name.toStdWString();
}

// The grids are given pointers to controls and to other grids, all of them members here, so the
// pieces live as long as the dialog that shows them.
class CEveryControlDialog final : public CDialog {
public:
    explicit CEveryControlDialog(const std::wstring& badge) : CDialog(L"Jump Settings"), m_image(badge)
    {
        // Left: labelled fields, boxes and a group of radio buttons.
        m_left.Append(&m_nameRow);
        m_nameRow.SetCell(0, 0, &m_nameLabel);
        m_nameRow.SetCell(1, 0, &CSpacer::HGap8);
        m_nameRow.SetCell(2, 0, &m_name);
        // The spacers are shared objects, and the same one may stand in several rows of a grid.
        m_left.Append(&CSpacer::VGap6);
        m_left.Append(&m_winged);
        m_left.Append(&m_ascending);
        m_left.Append(&CSpacer::VGap6);
        m_units.Append(&m_metric);
        m_units.Append(&m_imperial);
        m_left.Append(&m_units);
        m_left.Append(&CSpacer::VGap6);
        m_kind.AddItem(L"Bar jump");
        m_kind.AddItem(L"Spread jump");
        m_kind.AddItem(L"Tire jump");
        m_kind.SetSelection(1);
        m_left.Append(&m_kind);
        m_left.Append(&CSpacer::VGap6);
        m_heightRow.SetCell(0, 0, &m_heightLabel);
        m_heightRow.SetCell(1, 0, &CSpacer::HGap8);
        m_heightRow.SetCell(2, 0, &m_height);
        m_height.SetValue(24);
        m_left.Append(&m_heightRow);
        m_left.Append(&CSpacer::VGap6);
        m_left.Append(&m_note);
        m_left.AppendSpacer();

        // Right: the list box, the image and a card stack.
        // More courses than the list shows, so that it scrolls.
        for (const wchar_t* name : { L"Novice A", L"Open Standard", L"Masters Jumpers", L"Excellent B", L"Gamblers",
                                     L"Snooker", L"Team Relay", L"Warm-up", L"Agility 1", L"Jumping 2",
                                     L"Fun Run", L"Hoopers" })
            m_courses.AddItem(name);
        m_courses.SetSelection(2);
        m_right.Append(&m_coursesLabel);
        m_right.Append(&m_courses);
        // Row 1 is the list, because the label was appended just before it as row 0. Anything
        // inserted above would shift this index. Seven rows of height for twelve names leave five
        // to scroll to.
        m_right.SetRowPreferred(1, static_cast<int32_t>(7 * CDropDownList::GetRowHeight()));
        m_right.Append(&CSpacer::VGap12);
        m_right.Append(&m_image);
        m_right.Append(&CSpacer::VGap6);
        m_cards.AddChild(&m_firstCard);
        m_cards.AddChild(&m_secondCard);
        // The card added last is made current, so the picture shows whether the stack follows
        // SetCurrent.
        m_cards.SetCurrent(&m_secondCard);
        m_right.Append(&m_cards);
        m_right.AppendSpacer();

        m_columns.SetCell(0, 0, &m_left);
        m_columns.SetCell(1, 0, &CSpacer::HGap20);
        m_columns.SetCell(2, 0, &m_right);
        SetContent(&m_columns);
    }

    CDropDownList& GetCourses() { return m_courses; }

private:
    CGrid m_columns { 3, 1 };
    CGrid m_left { GridGrowth::Down };
    CGrid m_nameRow { 3, 1 };
    CStaticText m_nameLabel { L"Name:" };
    CTextField m_name { 10, 20, 0 };
    CCheckBox m_winged { L"Winged", true, false };
    CCheckBox m_ascending { L"Ascending bars", false, true };
    // Declared before the radio buttons, which take its address as their group when they are
    // constructed.
    CGrid m_units { GridGrowth::Down };
    CRadioButton m_metric { &m_units, L"Metric", true };
    CRadioButton m_imperial { &m_units, L"Feet and inches", false };
    CPopupList m_kind { false };
    CGrid m_heightRow { 3, 1 };
    CStaticText m_heightLabel { L"Height (in):" };
    CIntegerEdit m_height { 4, 30, 2 };
    CWrappedLabel m_note { L"The jump height comes from the course; the wing width and the post width "
                           L"belong to each jump and can differ between jumps of one course.",
                           36 };
    CGrid m_right { GridGrowth::Down };
    CStaticText m_coursesLabel { L"Courses:" };
    CDropDownList m_courses { true };
    CImageControl m_image;
    CCardStack m_cards { true };
    CStaticText m_firstCard { L"First card" };
    CStaticText m_secondCard { L"Second card shows" };
};

class DialogScreenshotTest : public ToolkitTest {};

}

TEST_F(DialogScreenshotTest, ModalDialogWithEveryControlLooksRight)
{
    // The badge must be on disk before the dialog is built, since the image control receives its
    // name in the constructor.
    const std::wstring badge = WriteBadge();
    auto* dialog = new CEveryControlDialog(badge);
    QImage shot;
    int buttons = 0;
    // Set up before DoModal, which returns only once the dialog is closed. The callback fills the
    // local variables by reference and closes the dialog itself; without the click the test would
    // wait in DoModal.
    WhenModalShows([&](QWidget* window) {
        // The list has the keyboard: its selected row is outlined.
        dialog->GetCourses().GetPopup().SetFocus();
        // Paints caused by the focus change have to finish first, or the picture could miss the
        // outlined row.
        SettlePaints(window);
        shot = window->grab().toImage();
        buttons = static_cast<int>(window->findChildren<QPushButton*>().size());
        for (QPushButton* button : window->findChildren<QPushButton*>()) {
            // Button texts can hold an & marking the shortcut key, which the string table's text
            // is compared without. The removal works on a copy, so the button keeps its text.
            if (button->text().remove('&').toStdWString() == GetString(UiText::AlertOK))
                button->click();
        }
    });
    // True because the dialog was closed with its OK button.
    EXPECT_TRUE(dialog->DoModal());
    // Removed before the assertions, because a failing ASSERT leaves the test at once and the file
    // would stay.
    QFile::remove(QCoreApplication::applicationDirPath() + "/../share/trevalle/resources/"
                  + QString::fromStdWString(badge));

    // The image is still null if the callback never ran, and the checks below need a picture.
    ASSERT_FALSE(shot.isNull());
    EXPECT_EQ(buttons, 2);
    EXPECT_TRUE(shot.save(ShotPath(QStringLiteral("dialog-every-control"), shot)));
    // The window's own grey shows in the margin at the top-left corner.
    EXPECT_EQ(ShownAt(shot, { 5, 5 }), QColor(237, 237, 237));
}
