/*
 * Checks a popup that shows each row of a colour set as a cell 28 wide, striped in the row's
 * distinct colours, and that hands a click's row and palette index to its chooser. The fixture
 * fills a set of three rows, sizes and frames the popup, and gives it a fake chooser that records
 * the calls. Clicks go in as a press and a release and are read back from the fake, while drawing
 * is checked pixel by pixel on an offscreen bitmap. The popup reads the set and the chooser it was
 * built with, so changes made to them later reach it.
 */
#include "dialogs/ColourPopup.h"

#include "Bitmap.h"
#include "Cursor.h"
#include "GeometryPrint.h"
#include "GraphicsSystems.h"
#include "dialogs/ColourChooser.h"
#include "shapes/ColorSet.h"
#include "TestShape.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

// Records what the popup reports, and lets a test change the tool the popup asks for.
class CFakeColorDlg final : public CColourChooser {
public:
    void OnColourChosen(int32_t row, int32_t colourIndex) override { m_chosen.emplace_back(row, colourIndex); }
    void ShowPendingHints() override { ++m_hintShows; }
    void Confirm() override {}
    Tool GetTool() const override { return m_tool; }

    std::vector<std::pair<int32_t, int32_t>> m_chosen;
    int m_hintShows { 0 };
    Tool m_tool { Tool::Bucket };
};

// The kind of the shapes coloured: part 10, then 17 and 21.
const CTestShapeType& Kind()
{
    // Static, so each call gives the same address and the three shapes added by the fixture count
    // as one kind.
    static const CTestShapeType kind(985, CShapeType::kUnsetNameId, { 17, 21 });
    return kind;
}

// The line part takes its colour without AddPart because a new set already has it; parts 17 and 21
// are added first.
CPartColours Shape(int32_t part17, int32_t part21)
{
    CPartColours colours;
    colours.SetColourIndex(CPartColours::kLinePart, 0);
    colours.AddPart(17);
    colours.SetColourIndex(17, part17);
    colours.AddPart(21);
    colours.SetColourIndex(21, part21);
    return colours;
}

// The palette colours of the indices used, read off the palette's layout: a cube index is
// 25 red + 5 green + blue level of the levels 0, 64, 128, 192, 255.
constexpr CColor kBlack = MakeColor(0, 0, 0);          // 0
constexpr CColor kGreen = MakeColor(0, 255, 0);        // 20
// Index 44 is 25 * 1 + 5 * 3 + 4: red level 1, green level 3, blue level 4.
constexpr CColor kSky = MakeColor(64, 192, 255);       // 44
constexpr CColor kOlive = MakeColor(128, 128, 0);      // 60
constexpr CColor kRed = MakeColor(255, 0, 0);          // 100
constexpr CColor kPink = MakeColor(255, 128, 128);     // 112
// The three greys belong to the bevel around each cell; 224 is also the colour of the gap between
// the bevel and the stripes.
constexpr CColor kGrey224 = MakeColor(224, 224, 224);
constexpr CColor kGrey160 = MakeColor(160, 160, 160);
constexpr CColor kGrey96 = MakeColor(96, 96, 96);

constexpr float kHeight = 40;

// Three rows: part 10 all black; part 17 in three colours; part 21 in two.
class ColourPopupTest : public testing::Test {
protected:
    // The shapes go in before ComputeSizes because the popup's width depends on the number of
    // rows: 3 * 28 = 84. Part 21 gets 100 twice and 112 once, which leaves it two distinct
    // colours.
    ColourPopupTest()
    {
        m_colours.Add(&Kind(), 0, Shape(20, 100));
        m_colours.Add(&Kind(), 0, Shape(44, 100));
        m_colours.Add(&Kind(), 0, Shape(60, 112));
        m_popup.ComputeSizes();
        m_popup.SetFrame({ 0, 0, 84, kHeight });
    }

    void Click(float x)
    {
        m_popup.NativeMouseDown({ { x, 10 }, {} });
        m_popup.NativeMouseUp({ { x, 10 }, {} });
    }

    CBitmap Render()
    {
        CBitmap bitmap({ 84, kHeight });
        // EXPECT rather than ASSERT, since GoogleTest's ASSERT macros return without a value and
        // cannot be used in a function that returns a bitmap.
        EXPECT_TRUE(RenderOffscreen(m_popup.GetScene(), bitmap, true));
        return bitmap;
    }

    // Declared before the popup, as is the dialog, because members are built in this order and the
    // popup is built from both.
    CColorSet m_colours { true };
    CFakeColorDlg m_dialog;
    CColourPopup m_popup { m_colours, m_dialog };
};

TEST_F(ColourPopupTest, AsksForTwentyEightPixelsAcrossPerRow)
{
    EXPECT_EQ(m_popup.GetHorizontalRange(), (CSizeRange { 84, 84, 84, 0 }));
    CColorSet single(true);
    static const CTestShapeType lineKind(986);
    // Fresh part colours hold the line part alone, so the set has one row and the popup asks for
    // 28.
    single.Add(&lineKind, 0, CPartColours());
    CColourPopup narrow(single, m_dialog);
    narrow.ComputeSizes();
    EXPECT_EQ(narrow.GetHorizontalRange(), (CSizeRange { 28, 28, 28, 0 }));
}

struct ClickCase {
    const char* name;
    float x;
    int32_t row;
    // The palette index the chooser must receive, not the number of the stripe.
    int32_t colourIndex;
};

void PrintTo(const ClickCase& row, std::ostream* out)
{
    *out << row.name;
}

// The fixture already derives from testing::Test, so the parameter comes through
// WithParamInterface; TestWithParam would bring in a second Test base.
class ColourPopupClickTest : public ColourPopupTest, public testing::WithParamInterface<ClickCase> {};

// Stripe (x - 28 * cell) * count / 28: in a row of three the second starts 10 in, the third
// 19 in; in a row of two the second 14 in.
INSTANTIATE_TEST_SUITE_P(
    Cases, ColourPopupClickTest,
    testing::Values(ClickCase { "LeftEdge", 0, 0, 0 }, ClickCase { "EndOfTheFirstCell", 27.9f, 0, 0 },
                    ClickCase { "StartOfTheSecondCell", 28, 1, 20 }, ClickCase { "LastOfTheFirstStripe", 37, 1, 20 },
                    ClickCase { "FirstOfTheSecondStripe", 38, 1, 44 }, ClickCase { "ThirdStripe", 47, 1, 60 },
                    ClickCase { "EndOfTheSecondCell", 55, 1, 60 }, ClickCase { "StartOfTheLastCell", 56, 2, 100 },
                    ClickCase { "LastOfItsFirstStripe", 69, 2, 100 }, ClickCase { "ItsSecondStripe", 70, 2, 112 },
                    ClickCase { "JustPastTheLastCell", 84, 2, 112 }, ClickCase { "FarPastTheLastCell", 300, 2, 112 }),
    [](const testing::TestParamInfo<ClickCase>& info) { return std::string(info.param.name); });

TEST_P(ColourPopupClickTest, ChoosesTheRowAndTheStripesColour)
{
    Click(GetParam().x);
    // Comparing the whole list also checks that the press and the release together make one
    // choice, not two. For x 38 the cell is 1 and the stripe 10 * 3 / 28 = 1, which is colour 44.
    // Past the last cell, the last stripe of the last row is taken.
    EXPECT_EQ(m_dialog.m_chosen, (std::vector<std::pair<int32_t, int32_t>> { { GetParam().row, GetParam().colourIndex } }));
}

TEST_F(ColourPopupTest, TheReleaseLetsTheDialogShowItsHints)
{
    m_popup.NativeMouseDown({ { 30, 10 }, {} });
    // The press alone must not show the hints; they wait for the release.
    EXPECT_EQ(m_dialog.m_hintShows, 0);
    m_popup.NativeMouseUp({ { 30, 10 }, {} });
    EXPECT_EQ(m_dialog.m_hintShows, 1);
    EXPECT_EQ(m_dialog.m_chosen.size(), 1u);
}

TEST_F(ColourPopupTest, AClickWithoutRowsChoosesNothing)
{
    const CColorSet empty(true);
    CColourPopup popup(empty, m_dialog);
    popup.NativeMouseDown({ { 5, 5 }, {} });
    popup.NativeMouseUp({ { 5, 5 }, {} });
    EXPECT_TRUE(m_dialog.m_chosen.empty());
    // The release shows the hints even though there was no row to choose from.
    EXPECT_EQ(m_dialog.m_hintShows, 1);
}

TEST_F(ColourPopupTest, TheCursorFollowsTheDialogsTool)
{
    const CPanelEvent event;
    // Cursors are compared by address, so each getter has to return the same object on every call.
    EXPECT_EQ(m_popup.CursorAt(event), &CColourChooser::GetBucketCursor());
    // The tool changes after the popup was built, so the popup has to ask the dialog again instead
    // of keeping the first answer.
    m_dialog.m_tool = CColourChooser::Tool::Picker;
    EXPECT_EQ(m_popup.CursorAt(event), &CColourChooser::GetPickerCursor());
    // If both getters returned one object, the two checks above would pass whatever the tool was.
    EXPECT_NE(&CColourChooser::GetPickerCursor(), &CColourChooser::GetBucketCursor());
}

TEST_F(ColourPopupTest, EachDistinctColourIsAStripeOfTheRowsCell)
{
    const CBitmap bitmap = Render();
    const auto at = [&](size_t x) { return bitmap.GetPixel(x, 20); };
    // The colours lie 3 in from each cell's sides: columns 3 to 24, 31 to 52, 59 to 80.
    for (size_t x : { 3u, 14u, 24u })
        EXPECT_EQ(at(x), kBlack) << x;
    // 22 columns in three stripes end at 7 and 14 columns in; in two at 11.
    for (size_t x : { 31u, 37u })
        EXPECT_EQ(at(x), kGreen) << x;
    for (size_t x : { 38u, 44u })
        EXPECT_EQ(at(x), kSky) << x;
    // The last stripe takes the remainder and is 8 wide, against 7 for the others. Drawing divides
    // the 22 inner columns but a click divides all 28, so the bounds can differ: this stripe is
    // drawn from 45 and chosen from 47.
    for (size_t x : { 45u, 52u })
        EXPECT_EQ(at(x), kOlive) << x;
    for (size_t x : { 59u, 69u })
        EXPECT_EQ(at(x), kRed) << x;
    for (size_t x : { 70u, 80u })
        EXPECT_EQ(at(x), kPink) << x;
    // Vertically the colours fill the cell 3 in from its top and bottom.
    EXPECT_EQ(bitmap.GetPixel(34, 3), kGreen);
    // In a height of 40, row 36 is the last coloured one; rows 2 and 37 already belong to the gap.
    EXPECT_EQ(bitmap.GetPixel(34, 36), kGreen);
    EXPECT_EQ(bitmap.GetPixel(34, 2), kGrey224);
    EXPECT_EQ(bitmap.GetPixel(34, 37), kGrey224);
}

TEST_F(ColourPopupTest, EachCellIsASunkenBevel)
{
    const CBitmap bitmap = Render();
    // The second cell, columns 28 to 55, rows 0 to 39. Outer line: 160 above and left, 224
    // below and right; inner line: 96 above and left, 160 below and right; then a gap.
    struct CPixel {
        size_t x;
        size_t y;
        CColor colour;
    };
    // At the two corners where light and dark lines meet, (55, 0) and (28, 39), the lower right
    // colour wins. Columns 30 and 53 and row 2 are the gap inside both lines.
    const std::vector<CPixel> pixels {
        { 40, 0, kGrey160 },  { 28, 20, kGrey160 }, { 28, 0, kGrey160 },  { 40, 39, kGrey224 },
        { 55, 20, kGrey224 }, { 55, 0, kGrey224 },  { 28, 39, kGrey224 }, { 40, 1, kGrey96 },
        { 29, 20, kGrey96 },  { 40, 38, kGrey160 }, { 54, 20, kGrey160 }, { 30, 20, kGrey224 },
        { 53, 20, kGrey224 }, { 40, 2, kGrey224 },
    };
    for (const CPixel& p : pixels)
        EXPECT_EQ(bitmap.GetPixel(p.x, p.y), p.colour) << p.x << ", " << p.y;
}

TEST_F(ColourPopupTest, ANewFrameOrAChangedSetIsANewLook)
{
    const std::string first = m_popup.GetKey();
    // Only the height changes, from 40 to 30, and that alone must give another key.
    m_popup.SetFrame({ 0, 0, 84, 30 });
    const std::string resized = m_popup.GetKey();
    EXPECT_NE(resized, first);
    // The frame and the set stay as they are here, so the new key has to come from Redraw itself.
    m_popup.Redraw();
    EXPECT_NE(m_popup.GetKey(), resized);
}

}
