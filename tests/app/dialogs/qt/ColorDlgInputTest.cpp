// The colour dialog on the screen with OpenGL, given clicks and keys as the user gives them:
// the 3D sample under the lighting, and the dialog opened by a property dialog's colours
// button.

#include "ModalTestSupport.h"
#include "ToolkitTestSupport.h"

#include "Bitmap.h"
#include "CourseSamples.h"
#include "GraphicsSystems.h"
#include "StringTable.h"
#include "colours/Palette.h"
#include "colours/PartColours.h"
#include "course/Course.h"
#include "dialogs/ColorDlg.h"
#include "obstacles/ShapeTypeLookup.h"
#include "shapes/ColorSet.h"
#include "shapes/Shape.h"
#include "shapes/ShapeType.h"

#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

namespace {

constexpr uint32_t kBarJump = 260;
// The bands of the bar.
constexpr int32_t kBandPart = 21;
constexpr int32_t kRed = 100;
constexpr int32_t kBlue = 4;
constexpr int32_t kGreen = 20;

// Pure blue under any light; the sky has too much red and green to be.
bool IsLitBlue(CColor colour)
{
    return ColorBlue(colour) >= 60 && ColorRed(colour) * 4 <= ColorBlue(colour) && ColorGreen(colour) * 4 <= ColorBlue(colour);
}

// The middle of the widest run of blue across that the sample shows, when it shows some: a
// click there finds nothing but the blue part.
std::optional<CPoint> InsideTheBlue(CColorSampleView& sample)
{
    CBitmap bitmap({ CColorSampleView::kWidth, CColorSampleView::kHeight });
    if (!RenderOffscreen(&sample, bitmap, false))
        return std::nullopt;
    std::optional<CPoint> best;
    size_t widest = 0;
    for (size_t y = 0; y < bitmap.GetHeight(); ++y) {
        for (size_t x = 0; x < bitmap.GetWidth();) {
            size_t end = x;
            while (end < bitmap.GetWidth() && IsLitBlue(bitmap.GetPixel(end, y)))
                ++end;
            if (end - x > widest) {
                widest = end - x;
                best = CPoint { static_cast<float>((x + end) / 2), static_cast<float>(y) };
            }
            x = std::max(end, x + 1);
        }
    }
    return widest >= 3 ? best : std::nullopt;
}

// Runs `act` with the modal window that shows over `below`, once it shows.
void WhenModalShowsOver(QWidget* below, std::function<void(QWidget*)> act)
{
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, below, act] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal == below || !modal->isVisible())
            return;
        poll->stop();
        poll->deleteLater();
        act(modal);
    });
    poll->start(10);
}

QPushButton* ButtonLabelled(QWidget* window, CStringTable::Id label)
{
    for (QPushButton* button : window->findChildren<QPushButton*>()) {
        if (button->text().remove('&').toStdWString() == GetString(label))
            return button;
    }
    return nullptr;
}

// The leftmost child of the size: the palette, the map sample.
QWidget* ChildSized(QWidget* window, QSize size)
{
    QWidget* found = nullptr;
    for (QWidget* child : window->findChildren<QWidget*>()) {
        if (child->size() == size && (!found || child->mapTo(window, QPoint()).x() < found->mapTo(window, QPoint()).x()))
            found = child;
    }
    return found;
}

void Click(CPanel& panel, CPoint point)
{
    panel.NativeMouseDown({ point, {} });
    panel.NativeMouseUp({ point, {} });
}

class ColorDlgInputTest : public ToolkitTest {
protected:
    ColorDlgInputTest()
    {
        m_course.RestoreRingSize(14400, 12000);
        PlaceShape(m_course, *FindShapeType(kBarJump), { 3000, 3000 }, 0).SetSelected(true);
        m_course.CollectSelectionColours(m_colours);
        for (int32_t row = 0; row < m_colours.GetShownCount(); ++row) {
            if (m_colours.GetPartId(row) == kBandPart)
                m_bandRow = row;
        }
    }

    void TryTheBar(CColorDlg& dialog, QWidget* window);

    CCourse m_course;
    CColorSet m_colours { true };
    int32_t m_bandRow { -1 };
};

// The lit bar is found all the same: the bucket paints it, the picker takes its colour.
void ColorDlgInputTest::TryTheBar(CColorDlg& dialog, QWidget* window)
{
    ASSERT_NE(dialog.Get3DSample(), nullptr);
    CColorSampleView& sample = *dialog.Get3DSample();
    SettlePaints(window);
    // The wings are red by default: the bands are painted a colour no other part has.
    dialog.GetPalette().Select(kBlue);
    dialog.OnColourChosen(m_bandRow, kBlue);
    const std::optional<CPoint> bar = InsideTheBlue(sample);
    ASSERT_TRUE(bar.has_value());
    EXPECT_EQ(sample.PartAt(*bar), m_bandRow);
    CPanelEvent over;
    over.point = *bar;
    EXPECT_EQ(sample.CursorAt(over), &CColourChooser::GetBucketCursor());

    dialog.GetPalette().Select(kGreen);
    Click(sample, *bar);
    EXPECT_EQ(m_colours.GetColour(m_bandRow, 0), kGreen);

    dialog.GetPalette().Select(kRed);
    dialog.ChooseTool(CColourChooser::Tool::Picker);
    Click(sample, *bar);
    EXPECT_EQ(dialog.GetPalette().GetSelected(), kGreen);
    EXPECT_EQ(m_colours.GetColour(m_bandRow, 0), kGreen);
}

TEST_F(ColorDlgInputTest, AClickOnTheBarInThe3DSamplePaintsItOrTakesItsColour)
{
    ASSERT_TRUE(HasAcceleratedSystem());
    ASSERT_GE(m_bandRow, 0);
    auto* dialog = new CColorDlg(&m_course, m_colours, false);
    WhenModalShows([&](QWidget* window) {
        TryTheBar(*dialog, window);
        dialog->EndDialog();
    });
    dialog->DoModal();
}

// The colours button of a property dialog: what the colour dialog paints (a palette click, then
// the space bar in the map sample) reaches the jump only through the property dialog's OK, as
// one undo step; its Cancel leaves the jump as it was.
TEST_F(ColorDlgInputTest, FromAPropertyDialogTheColoursWaitForItsOk)
{
    const CShape* jump = *m_course.GetShapes().begin();
    const int32_t before = jump->GetPartColours().GetColourIndex(CPartColours::kLinePart);
    ASSERT_NE(before, kRed);
    for (const bool accept : { true, false }) {
        m_course.SelectAll();
        m_course.CheckpointUndoById(2124);
        const std::wstring undoLabel = m_course.GetUndoLabel();
        bool colourDialogShown = false;
        int32_t whileOpen = -1;
        WhenModalShows([&](QWidget* properties) {
            WhenModalShowsOver(properties, [&](QWidget* colours) {
                colourDialogShown = true;
                QWidget* palette = ChildSized(colours, QSize(580, 115));
                QWidget* mapSample = ChildSized(colours, QSize(284, 213));
                colours->activateWindow();
                if (palette && mapSample && QTest::qWaitForWindowActive(colours)) {
                    // Red is the swatch of column 4, row 0; a click on the blank corner of the
                    // sample gives it the keyboard.
                    QTest::mouseClick(palette, Qt::LeftButton, {}, QPoint(85, 5));
                    QTest::mouseClick(mapSample, Qt::LeftButton, {}, QPoint(2, 2));
                    EXPECT_EQ(QApplication::focusWidget(), mapSample);
                    QTest::keyClick(QApplication::focusWidget(), ' ');
                }
                if (QWidget* still = QApplication::activeModalWidget(); still == colours)
                    ButtonLabelled(colours, UiText::AlertCancel)->click();
            });
            ButtonLabelled(properties, UiText::PropertyColors)->click();
            whileOpen = (*m_course.GetShapes().begin())->GetPartColours().GetColourIndex(CPartColours::kLinePart);
            ButtonLabelled(properties, accept ? UiText::AlertOK : UiText::AlertCancel)->click();
        });
        m_course.EditSelectionProperties(false);
        EXPECT_TRUE(colourDialogShown);
        EXPECT_EQ(whileOpen, before);
        EXPECT_EQ((*m_course.GetShapes().begin())->GetPartColours().GetColourIndex(CPartColours::kLinePart),
                  accept ? kRed : before);
        EXPECT_EQ(m_course.GetUndoLabel() != undoLabel, accept);
        if (accept) {
            m_course.Undo();
            EXPECT_EQ((*m_course.GetShapes().begin())->GetPartColours().GetColourIndex(CPartColours::kLinePart), before);
        }
    }
}

}
