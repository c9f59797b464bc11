// The colour dialog on the screen with OpenGL: a bar jump painted in both samples, grabbed
// for the test output folder, then OK colours the jump as one undo step.

#include "ModalTestSupport.h"
#include "ToolkitTestSupport.h"

#include "CourseSamples.h"
#include "GraphicsSystems.h"
#include "StringTable.h"
#include "colours/Palette.h"
#include "course/Course.h"
#include "dialogs/ColorDlg.h"
#include "measure/AppTexts.h"
#include "obstacles/ShapeTypeLookup.h"
#include "shapes/ColorSet.h"
#include "shapes/Shape.h"
#include "shapes/ShapeType.h"

#include <QImage>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// Paints two parts of a selected jump through the colour dialog, then looks for both colours in a
// grab of the window and for the red in the course. The work inside the dialog runs in a callback
// queued before the modal loop starts, and it ends by pressing OK. Only after that are the
// picture, the jump's colours and the undo step checked.
constexpr uint32_t kBarJump = 260;
constexpr int32_t kRed = 100;
constexpr int32_t kGreen = 20;

// One pixel of exactly this opaque colour is enough; a shaded or blended one does not count.
bool ShowsColour(const QImage& shot, CColor colour)
{
    const QColor wanted(static_cast<int>(ColorRed(colour)), static_cast<int>(ColorGreen(colour)),
                        static_cast<int>(ColorBlue(colour)));
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x) {
            if (shot.pixelColor(x, y) == wanted)
                return true;
        }
    }
    return false;
}

void ClickPalette(CColorDlg& dialog, CPoint point)
{
    dialog.GetPalette().NativeMouseDown({ point, {} });
    dialog.GetPalette().NativeMouseUp({ point, {} });
}

class ColorDlgScreenshotTest : public ToolkitTest {};

TEST_F(ColorDlgScreenshotTest, PaintsAJumpInTheMapAndIn3D)
{
    ASSERT_TRUE(HasAcceleratedSystem());
    CCourse course;
    course.RestoreRingSize(14400, 12000);
    CShape& jump = PlaceShape(course, *FindShapeType(kBarJump), { 3000, 3000 }, 0);
    // The colours are collected from the selection, so the jump has to be selected first.
    jump.SetSelected(true);
    // The state that the undo at the end returns to, with the jump still in its own colours.
    course.CheckpointUndoById(UiText::EditMenuSelectAll);
    CColorSet colours(true);
    course.CollectSelectionColours(colours);
    // Rows 0 and 1 are both painted below.
    ASSERT_GE(colours.GetShownCount(), 2);

    auto* dialog = new CColorDlg(&course, colours, true);
    QImage shot;
    // Has to be set up before DoModal, which does not return until the dialog is answered.
    WhenModalShows([&](QWidget* window) {
        EXPECT_NE(dialog->Get3DSample(), nullptr);
        // Red is the swatch of column 4, row 0; green of column 0, row 4.
        ClickPalette(*dialog, { 85, 5 });
        dialog->OnColourChosen(0, kRed);
        ClickPalette(*dialog, { 5, 97 });
        dialog->OnColourChosen(1, kGreen);
        EXPECT_EQ(dialog->GetPalette().GetSelected(), kGreen);
        EXPECT_EQ(dialog->GetRedValue().GetText(), L"0");
        // Lets pending painting finish, so that the grab shows the new colours.
        SettlePaints(window);
        shot = window->grab().toImage();
        for (QPushButton* button : window->findChildren<QPushButton*>()) {
            if (button->text().remove('&').toStdWString() == GetString(UiText::AlertOK))
                button->click();
        }
    });
    EXPECT_TRUE(dialog->DoModal());
    ASSERT_FALSE(shot.isNull());
    EXPECT_TRUE(shot.save(ShotPath(QStringLiteral("dialog-colour-painting-jump"), shot)));
    EXPECT_TRUE(ShowsColour(shot, GetPalette().GetColor(kRed)));
    EXPECT_TRUE(ShowsColour(shot, GetPalette().GetColor(kGreen)));

    const CShape* painted = *course.GetShapes().begin();
    EXPECT_EQ(painted->GetPartColours().GetColourIndex(CPartColours::kLinePart), kRed);
    course.Undo();
    // The jump is looked up again, so the check does not depend on the earlier pointer outliving
    // the undo.
    EXPECT_NE((*course.GetShapes().begin())->GetPartColours().GetColourIndex(CPartColours::kLinePart), kRed);
}

}
