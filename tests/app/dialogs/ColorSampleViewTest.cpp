// A colour sample on its own, over two bar jumps of different line colours.

#include "CourseSamples.h"
#include "GraphicsSystems.h"
#include "colours/PartColours.h"
#include "course/Course.h"
#include "dialogs/ColorSampleView.h"
#include "obstacles/ShapeTypeLookup.h"
#include "shapes/ColorSet.h"
#include "dialogs/ColourChooser.h"
#include "shapes/Shape.h"
#include "shapes/ShapeType.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr uint32_t kBarJump = 260;
constexpr int32_t kBlack = 0;
constexpr int32_t kOlive = 60;
constexpr int32_t kRed = 100;

class CIdleChooser final : public CColourChooser {
public:
    void OnColourChosen(int32_t, int32_t) override {}
    void ShowPendingHints() override {}
    void Confirm() override {}
    Tool GetTool() const override { return Tool::Picker; }
};

class ColorSampleViewTest : public testing::Test {
protected:
    ColorSampleViewTest()
    {
        for (const int32_t colour : { kBlack, kOlive }) {
            CPartColours colours = FindShapeType(kBarJump)->GetPartColours();
            colours.SetColourIndex(CPartColours::kLinePart, colour);
            m_colours.Add(FindShapeType(kBarJump), 0, colours);
        }
    }

    CCourse m_course;
    CColorSet m_colours { HasAcceleratedSystem() };
    CIdleChooser m_chooser;
};

// The picker on a part of several colours takes its first colour, never the colour the part
// is drawn in to be found.
TEST_F(ColorSampleViewTest, APartOfSeveralColoursHandsItsFirstColour)
{
    CColorSampleView sample(CColorSampleView::kMap, m_colours, &m_chooser, &m_course);
    EXPECT_EQ(sample.TakenColour(0), kBlack);
    sample.SetPartColour(0, kRed);
    EXPECT_EQ(sample.TakenColour(0), kRed);
}

// The samples' courses are no documents: the next course the user makes takes the next
// untitled number all the same.
TEST_F(ColorSampleViewTest, TakesNoUntitledNumber)
{
    const auto numberOf = [](const CCourse& course) {
        const std::wstring& title = course.GetTitle();
        return std::stoi(title.substr(title.rfind(L' ') + 1));
    };
    const CCourse before;
    {
        const CColorSampleView map(CColorSampleView::kMap, m_colours, &m_chooser, &m_course);
        const CColorSampleView scene(CColorSampleView::k3D, m_colours, &m_chooser, &m_course);
    }
    const CCourse after;
    EXPECT_EQ(numberOf(after), numberOf(before) + 1);
}

TEST_F(ColorSampleViewTest, ShowsOnlyTheShapesOfTheKindPaintedAsAsked)
{
    CColorSampleView sample(CColorSampleView::kMap, m_colours, &m_chooser, &m_course);
    ASSERT_FALSE(sample.GetSampleShapes().empty());
    sample.SetPartColour(0, kRed);
    for (const CShape* shape : sample.GetSampleShapes()) {
        EXPECT_EQ(shape->GetType(), FindShapeType(kBarJump));
        EXPECT_EQ(shape->GetPartColours().GetColourIndex(CPartColours::kLinePart), kRed);
    }
}

}
