// The straight line, text and unusable area dialogs as the user sees them, shown modally
// and written to the test output folder for a look.

#include "DialogScreenshotTest.h"

#include "course/Course.h"
#include "dialogs/StraightLineDlg.h"
#include "dialogs/TextDlg.h"
#include "dialogs/UnusableAreaDlg.h"
#include "measure/AppTexts.h"
#include "obstacles/ShapeTypeLookup.h"
#include "paths/TextShape.h"
#include "shapes/ShapeType.h"

#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Builds each dialog in code over a fresh course and hands it to Shoot, inherited from the base
// fixture, which takes a picture under the name given. A dialog gets its values before that call,
// from its setters or from a shape, since the picture shows it as it stands then.
class LineTextAreaDialogScreenshotTest : public DialogScreenshotTest {};

TEST_F(LineTextAreaDialogScreenshotTest, StraightLine)
{
    CCourse course;
    CStraightLineDlg dialog(&course);
    Shoot(dialog, QStringLiteral("dialog-straight-line"));
    EXPECT_TRUE(ShowsLabel(GetString(UiText::LineLine)));
    EXPECT_TRUE(ShowsLabel(GetString(UiText::LineArrowHeads)));
}

TEST_F(LineTextAreaDialogScreenshotTest, TextOfOneShape)
{
    CCourse course;
    course.RestoreRingSize(12000, 9600);
    CTransform placement;
    placement.SetTranslation2D({ 6000, 4000 });
    // The shape is not put into the course, so this pointer stays its owner until the test ends.
    auto shape = CreateShapeAt(*FindShapeType(CTextShape::kTypeId), &course, placement, nullptr);
    auto& text = dynamic_cast<CTextShape&>(*shape);
    text.SetText(L"Agility Novice\nJudge: A. Nyman");
    CTextDlg dialog(&course);
    // Fed from the shape, as for a selected one, so the picture has its two lines of text.
    text.AddToPropertiesDialog(&dialog);
    const QImage shot = Shoot(dialog, QStringLiteral("dialog-text"));
    EXPECT_TRUE(ShowsLabel(GetString(UiText::TextDlgSize)));
    EXPECT_TRUE(ShowsLabel(GetString(UiText::TextDlgPlaceMargin)));
    // Guards against a dialog that came out collapsed.
    EXPECT_GT(shot.height(), 200);
}

TEST_F(LineTextAreaDialogScreenshotTest, UnusableArea)
{
    CCourse course;
    CUnusableAreaDlg dialog(&course);
    dialog.SetPercentRounded(30);
    Shoot(dialog, QStringLiteral("dialog-unusable-area"));
}

}
