// The colour dialog run as its two callers run it, over two bar jumps of different colours:
// painting with the bucket, taking a colour with the picker, OK and Cancel.

#include "Bitmap.h"
#include "CourseDialogRun.h"
#include "CourseSamples.h"
#include "GraphicsSystems.h"
#include "Preferences.h"
#include "StringTable.h"
#include "colours/Palette.h"
#include "course/Course.h"
#include "obstacles/ShapeTypeLookup.h"
#include "shapes/ShellServices.h"
#include "dialogs/ColorDlg.h"
#include "measure/AppTexts.h"
#include "shapes/ColorSet.h"
#include "shapes/Shape.h"
#include "shapes/ShapeType.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// Runs the colour dialog over a colour set collected from two selected bar jumps whose line parts
// differ, acting on it from a callback while it is open. Painting changes the set at once; Cancel
// puts it back and OK commits it. The dialog's last argument separates its callers: with true, OK
// also colours the selection as an undo step, with false it leaves the shapes to the property
// dialog that opened it. The selected colour and the hint records are global, so the fixture
// clears them.
constexpr uint32_t kBarJump = 260;
constexpr uint32_t kTunnel = 340;
constexpr int32_t kLinePart = CPartColours::kLinePart;
constexpr int32_t kBlack = 0;
constexpr int32_t kOlive = 60;
constexpr int32_t kRed = 100;

// Builds the starting point in a fixed order: the jumps are placed, then selected, and only then
// are their colours collected, because the collection reads the selection. The first part of the
// set thus begins with two colours, black and olive, and no override.
class ColorDlgTest : public testing::Test {
protected:
    ColorDlgTest()
    {
        m_course.RestoreRingSize(14400, 12000);
        m_first = &Place(kBarJump, kBlack);
        m_second = &Place(kBarJump, kOlive);
        m_course.SelectAll();
        m_course.CollectSelectionColours(m_colours);
        ForgetHint(CColorDlg::kDarkenedHint);
    }
    ~ColorDlgTest() override
    {
        // The dialog stores the chosen swatch on OK, so it is reset here for whatever runs next.
        SetPrefInt(CColorDlg::kSelectedColourKey, 0);
        ForgetHint(CColorDlg::kDarkenedHint);
    }

    // Clears both records of a hint, the set of those shown and the count, so that it can come up
    // again and the darkening test does not depend on test order.
    static void ForgetHint(CStringTable::Id hint)
    {
        GetShownHints().erase(hint);
        GetHintCounts()[hint] = 0;
    }

    CShape& Place(uint32_t typeId, int32_t colour)
    {
        // Spaces the shapes by their number: 2000 for the first, 4000 for the second, 6000 for the
        // tunnel that one test adds.
        const float x = 2000.0f + 2000 * static_cast<float>(m_course.GetShapes().size());
        CShape& shape = PlaceShape(m_course, *FindShapeType(typeId), { x, 3000 }, 0);
        shape.GetPartColours().SetColourIndex(kLinePart, colour);
        return shape;
    }

    // A click on the parts strip's first cell, as the user gives it.
    static void ClickFirstPart(CColorDlg& dialog)
    {
        // Press and release are both needed: the press paints, and a pending hint is shown on the
        // release.
        dialog.GetPartsStrip().NativeMouseDown({ { 5, 5 }, {} });
        dialog.GetPartsStrip().NativeMouseUp({ { 5, 5 }, {} });
    }

    static void PaintFirstPart(CColorDlg& dialog, int32_t colour)
    {
        // The swatch is chosen first, as the bucket paints with whatever is selected at the press.
        dialog.GetPalette().Select(colour);
        ClickFirstPart(dialog);
    }

    int32_t LineColourOf(const CShape* shape) const { return shape->GetPartColours().GetColourIndex(kLinePart); }

    CCourse m_course;
    CShape* m_first { nullptr };
    CShape* m_second { nullptr };
    CColorSet m_colours { HasAcceleratedSystem() };
};

TEST_F(ColorDlgTest, CancelAfterPaintingLeavesTheSetAsItWas)
{
    EXPECT_FALSE(RunCourseDialog(new CColorDlg(&m_course, m_colours, true), false, [&](CColorDlg& dialog) {
        PaintFirstPart(dialog, kRed);
        // Painting turns the part's two colours into one while the dialog is still open.
        EXPECT_EQ(m_colours.GetColourCount(0), 1);
        EXPECT_EQ(m_colours.GetColour(0, 0), kRed);
    }));
    // Two colours again and no override in either the working or the committed colours: Cancel
    // undoes the painting in the set itself.
    EXPECT_EQ(m_colours.GetColourCount(0), 2);
    EXPECT_FALSE(m_colours.GetWorkingColours().HasPart(kLinePart));
    EXPECT_FALSE(m_colours.GetCommittedColours().HasPart(kLinePart));
    EXPECT_EQ(LineColourOf(m_first), kBlack);
    EXPECT_EQ(LineColourOf(m_second), kOlive);
}

// The property dialog applies the committed colours on its own OK.
TEST_F(ColorDlgTest, OpenedForAPropertyDialogOkChangesNoShape)
{
    const std::wstring undoLabel = m_course.GetUndoLabel();
    EXPECT_TRUE(RunCourseDialog(new CColorDlg(&m_course, m_colours, false), true,
                                [&](CColorDlg& dialog) { PaintFirstPart(dialog, kRed); }));
    EXPECT_EQ(LineColourOf(m_first), kBlack);
    EXPECT_EQ(LineColourOf(m_second), kOlive);
    EXPECT_EQ(m_course.GetUndoLabel(), undoLabel);
    EXPECT_EQ(m_colours.GetCommittedColours().GetColourIndex(kLinePart), kRed);
    // OK remembers the chosen swatch even though it changes no shape.
    EXPECT_EQ(GetPrefInt(CColorDlg::kSelectedColourKey, -1), kRed);
}

TEST_F(ColorDlgTest, OpenedByTheCommandOkColoursTheSelectionAsOneStep)
{
    // The jumps as placed are the step to go back to.
    m_course.CheckpointUndoById(UiText::EditMenuSelectAll);
    const std::wstring undoLabel = m_course.GetUndoLabel();
    EXPECT_TRUE(RunCourseDialog(new CColorDlg(&m_course, m_colours, true), true,
                                [&](CColorDlg& dialog) { PaintFirstPart(dialog, kRed); }));
    EXPECT_EQ(LineColourOf(m_first), kRed);
    EXPECT_EQ(LineColourOf(m_second), kRed);
    EXPECT_NE(m_course.GetUndoLabel(), undoLabel);
    m_course.Undo();
    // The shapes are read afresh from the course, not through m_first and m_second, and compared
    // without regard to order.
    std::multiset<int32_t> restored;
    for (const CShape* shape : m_course.GetShapes())
        restored.insert(LineColourOf(shape));
    EXPECT_EQ(restored, (std::multiset<int32_t> { kBlack, kOlive }));
}

TEST_F(ColorDlgTest, ALightColourOnTheFirstPartIsDarkenedWithAHintOnTheRelease)
{
    CApplicationPalette& palette = GetPalette();
    int32_t light = 0;
    // Takes the first light swatch in the palette. The palette must have one, as nothing else ends
    // the loop.
    while (!palette.IsLightColour(light))
        ++light;
    RunCourseDialog(new CColorDlg(&m_course, m_colours, false), true, [&](CColorDlg& dialog) {
        dialog.GetPalette().Select(light);
        // Only the press at first, so the state between press and release can be checked: the part
        // is already painted with the darker swatch, and the hint is waiting.
        dialog.GetPartsStrip().NativeMouseDown({ { 5, 5 }, {} });
        const int32_t darker = DarkenedSwatchIndex(light);
        EXPECT_EQ(dialog.GetPalette().GetSelected(), darker);
        EXPECT_EQ(m_colours.GetColour(0, 0), darker);
        // The number fields must follow the darkened swatch, not the one that was selected.
        EXPECT_EQ(dialog.GetRedValue().GetText(), std::to_wstring(ColorRed(palette.GetColor(darker))));
        EXPECT_TRUE(dialog.IsHintPending(CColorDlg::kDarkenedHint));
        EXPECT_FALSE(GetShownHints().contains(CColorDlg::kDarkenedHint));
        dialog.GetPartsStrip().NativeMouseUp({ { 5, 5 }, {} });
        EXPECT_FALSE(dialog.IsHintPending(CColorDlg::kDarkenedHint));
        EXPECT_TRUE(GetShownHints().contains(CColorDlg::kDarkenedHint));
    });
}

TEST_F(ColorDlgTest, ThePickerTakesAPartsColourAndHandsBackTheBucket)
{
    RunCourseDialog(new CColorDlg(&m_course, m_colours, false), false, [&](CColorDlg& dialog) {
        dialog.ChooseTool(CColourChooser::Tool::Picker);
        EXPECT_EQ(dialog.GetInstructions().GetText(), GetString(UiText::ColorClickPartSample));
        // Calls the handler directly, as if a sample had reported a click on part 0 showing olive.
        dialog.OnColourChosen(0, kOlive);
        EXPECT_EQ(dialog.GetPalette().GetSelected(), kOlive);
        EXPECT_EQ(dialog.GetTool(), CColourChooser::Tool::Bucket);
        EXPECT_EQ(dialog.GetInstructions().GetText(), GetString(UiText::ColorChooseColorPalette));
        // Picking changes the palette only; the part still has both colours.
        EXPECT_EQ(m_colours.GetColourCount(0), 2);
    });
}

// No colour (the space bar on a part without one) is no pick.
TEST_F(ColorDlgTest, ThePickerIgnoresNoColour)
{
    RunCourseDialog(new CColorDlg(&m_course, m_colours, false), false, [&](CColorDlg& dialog) {
        dialog.GetPalette().Select(kRed);
        dialog.ChooseTool(CColourChooser::Tool::Picker);
        dialog.OnColourChosen(0, -1);
        EXPECT_EQ(dialog.GetPalette().GetSelected(), kRed);
        // The tool goes back to the bucket only after a real pick, so the user can try another
        // part.
        EXPECT_EQ(dialog.GetTool(), CColourChooser::Tool::Picker);
    });
}

// The bucket paints with the palette's colour whatever colour the part is handed with, none
// (the space bar on a part without an override) too.
TEST_F(ColorDlgTest, TheBucketPaintsAPartHandedNoColour)
{
    RunCourseDialog(new CColorDlg(&m_course, m_colours, false), false, [&](CColorDlg& dialog) {
        dialog.GetPalette().Select(kRed);
        dialog.OnColourChosen(0, -1);
        EXPECT_EQ(m_colours.GetColourCount(0), 1);
        EXPECT_EQ(m_colours.GetColour(0, 0), kRed);
    });
}

// A part of several colours and no override gives its first colour, never its pick colour.
TEST_F(ColorDlgTest, ASampleHandsAPartOfSeveralColoursItsFirstColour)
{
    RunCourseDialog(new CColorDlg(&m_course, m_colours, false), false, [&](CColorDlg& dialog) {
        // Black is first because the black jump was placed first. Once painted, the part gives its
        // override instead.
        EXPECT_EQ(dialog.GetMapSample().TakenColour(0), kBlack);
        PaintFirstPart(dialog, kRed);
        EXPECT_EQ(dialog.GetMapSample().TakenColour(0), kRed);
    });
}

// The space bar in a sample chooses the first part as a click would, then confirms the
// dialog: the bucket paints the part; the picker takes the colour it shows, and the part
// keeps both of its colours.
TEST_F(ColorDlgTest, TheSpaceBarInASampleChoosesTheFirstPartAndConfirms)
{
    // A tool and the line colours the two jumps must have after the dialog has closed.
    struct Case {
        CColourChooser::Tool tool;
        std::multiset<int32_t> colours;
    };
    for (const Case& c : { Case { CColourChooser::Tool::Bucket, { kRed, kRed } }, Case { CColourChooser::Tool::Picker, { kBlack, kOlive } } }) {
        m_course.SelectAll();
        // Gives the Undo at the end of the round a step to return to, so the second round starts
        // from black and olive too.
        m_course.CheckpointUndoById(2124);
        const std::wstring undoLabel = m_course.GetUndoLabel();
        // A fresh set for each round, since the one painted in the bucket round would carry its
        // red into the picker round.
        CColorSet colours(HasAcceleratedSystem());
        m_course.CollectSelectionColours(colours);
        // Cancelled, unless the space bar confirms it first.
        EXPECT_TRUE(RunCourseDialog(new CColorDlg(&m_course, colours, true), false, [&](CColorDlg& dialog) {
            dialog.GetPalette().Select(kRed);
            dialog.ChooseTool(c.tool);
            // Read before the key, because the bucket changes what the part shows.
            const int32_t shown = dialog.GetMapSample().TakenColour(0);
            EXPECT_TRUE(dialog.GetMapSample().NativeKey({ true, false, U" ", {} }, false));
            EXPECT_EQ(dialog.GetPalette().GetSelected(), c.tool == CColourChooser::Tool::Bucket ? kRed : shown);
        }));
        std::multiset<int32_t> coloured;
        for (const CShape* shape : m_course.GetShapes())
            coloured.insert(LineColourOf(shape));
        EXPECT_EQ(coloured, c.colours);
        // Confirming makes an undo step in both rounds, even with the picker, where no colour
        // changes.
        EXPECT_NE(m_course.GetUndoLabel(), undoLabel);
        m_course.Undo();
    }
}

TEST_F(ColorDlgTest, WithoutAcceleratedGraphicsOnlyTheMapSampleShows)
{
    // The test holds only where there is no accelerated system, so it stops here otherwise.
    ASSERT_FALSE(HasAcceleratedSystem());
    RunCourseDialog(new CColorDlg(&m_course, m_colours, false), false, [&](CColorDlg& dialog) {
        EXPECT_EQ(dialog.Get3DSample(), nullptr);
        const CRect frame = dialog.GetMapSample().GetFrame();
        EXPECT_EQ(frame.x1 - frame.x0, CColorSampleView::kWidth);
        EXPECT_EQ(frame.y1 - frame.y0, CColorSampleView::kHeight);
        // Both jumps are of one kind, so the box to store defaults is there; with two kinds it is
        // null.
        EXPECT_NE(dialog.GetMakeDefaultBox(), nullptr);
    });
}

// Where the sample draws a bar jump, a click finds its part; a blank corner finds none.
TEST_F(ColorDlgTest, TheMapSampleFindsThePartUnderAClick)
{
    RunCourseDialog(new CColorDlg(&m_course, m_colours, false), false, [&](CColorDlg& dialog) {
        CColorSampleView& sample = dialog.GetMapSample();
        // One known colour for the part, so that a pixel of it can be found in the drawing.
        PaintFirstPart(dialog, kRed);
        CBitmap bitmap({ CColorSampleView::kWidth, CColorSampleView::kHeight });
        ASSERT_TRUE(RenderOffscreen(&sample, bitmap, true));
        const CColor red = GetPalette().GetColor(kRed);
        bool found = false;
        for (size_t y = 0; y < bitmap.GetHeight() && !found; ++y) {
            for (size_t x = 0; x < bitmap.GetWidth() && !found; ++x) {
                // Compares exactly, so blended pixels at an edge are passed over. The scan goes
                // row by row and stops at the first match.
                if (bitmap.GetPixel(x, y) != red)
                    continue;
                found = true;
                EXPECT_EQ(sample.PartAt({ static_cast<float>(x), static_cast<float>(y) }), 0) << x << ", " << y;
            }
        }
        EXPECT_TRUE(found);
        // A corner away from the drawing must give -1, the answer for no part.
        EXPECT_EQ(sample.PartAt({ 1, 1 }), -1);
    });
}

TEST_F(ColorDlgTest, WithShapesOfTwoKindsNoDefaultsAreStored)
{
    Place(kTunnel, kOlive).SetSelected(true);
    // The fixture's set was collected before the tunnel was there, so the three shapes need a new
    // one.
    CColorSet mixed(HasAcceleratedSystem());
    m_course.CollectSelectionColours(mixed);
    const std::wstring key = FindShapeType(kBarJump)->GetPrefPrefix() + L"Color";
    RunCourseDialog(new CColorDlg(&m_course, mixed, true), true, [&](CColorDlg& dialog) {
        EXPECT_EQ(dialog.GetMakeDefaultBox(), nullptr);
        PaintFirstPart(dialog, kRed);
    });
    // The fallback text comes back only when the key has no value, which shows that OK stored no
    // defaults for the bar jump.
    EXPECT_EQ(GetPrefString(key, std::string("none")), "none");
    EXPECT_EQ(LineColourOf(m_first), kRed);
}

}
