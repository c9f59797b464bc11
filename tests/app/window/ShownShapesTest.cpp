// The parts of the map that undo and redo repaint: the pixels of every shape that does not
// show as one noted before, where it was and where it is, and of no other.

#include "TestShape.h"
#include "course/Course.h"
#include "window/ShownShapes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <tuple>
#include <vector>

namespace {

const CTestShapeType& ShownType()
{
    static const CTestShapeType type(975);
    return type;
}

CTestShape& Add(CCourse& course, CPoint at)
{
    auto* shape = new CTestShape;
    CTransform placement;
    placement.SetTranslation2D(at);
    shape->Init(&course, &ShownType(), placement, DisplayState::Normal);
    course.InsertIntoShapeSet(shape);
    shape->Rebuild();
    return *shape;
}

// The map pixels of a shape, here its bounds.
CRect PixelsOf(const CShape& shape)
{
    return shape.GetBounds();
}

std::vector<std::tuple<float, float, float, float>> Sorted(const std::vector<CRect>& rects)
{
    std::vector<std::tuple<float, float, float, float>> sorted;
    for (const CRect& rect : rects)
        sorted.emplace_back(rect.x0, rect.y0, rect.x1, rect.y1);
    std::ranges::sort(sorted);
    return sorted;
}

struct CChangeRow {
    const char* name;
    // Changes the course of two overlapping shapes; gives the pixels expected to change.
    std::function<std::vector<CRect>(CCourse&, CTestShape& first, CTestShape& second)> change;
};

void PrintTo(const CChangeRow& row, std::ostream* out)
{
    *out << row.name;
}

class ShownShapesTest : public testing::TestWithParam<CChangeRow> {};

TEST_P(ShownShapesTest, ChangedPartsAreThoseOfShapesThatDoNotShowAsBefore)
{
    CCourse course;
    CTestShape& first = Add(course, { 1000, 1000 });
    CTestShape& second = Add(course, { 1050, 1010 });
    CShownShapes shown;
    shown.Note(course.GetShapes(), PixelsOf);
    const std::vector<CRect> expected = GetParam().change(course, first, second);
    EXPECT_EQ(Sorted(shown.TakeChangedParts(course.GetShapes(), PixelsOf)), Sorted(expected));
    EXPECT_FALSE(shown.IsNoted());
}

INSTANTIATE_TEST_SUITE_P(
    Changes, ShownShapesTest,
    testing::Values(
        CChangeRow { "Nothing", [](CCourse&, CTestShape&, CTestShape&) { return std::vector<CRect> {}; } },
        CChangeRow { "Moved", [](CCourse&, CTestShape& first, CTestShape&) {
                        const CRect before = first.GetBounds();
                        CTransform moved = first.GetPlacement();
                        moved.SetTranslation2D({ 2000, 1000 });
                        first.SetPlacement(moved);
                        return std::vector<CRect> { before, first.GetBounds() };
                    } },
        CChangeRow { "DrawnOtherwiseInTheSameBounds", [](CCourse&, CTestShape& first, CTestShape&) {
                        first.m_outsideState = "another setting";
                        first.Rebuild();
                        return std::vector<CRect> { first.GetBounds(), first.GetBounds() };
                    } },
        // The first now draws over the second, where they overlap.
        CChangeRow { "DrawnInAnotherOrder", [](CCourse&, CTestShape& first, CTestShape&) {
                        first.RenewSerial();
                        return std::vector<CRect> { first.GetBounds(), first.GetBounds() };
                    } },
        CChangeRow { "Hidden", [](CCourse&, CTestShape&, CTestShape& second) {
                        second.m_visible = false;
                        return std::vector<CRect> { second.GetBounds(), second.GetBounds() };
                    } },
        CChangeRow { "Selected", [](CCourse&, CTestShape&, CTestShape& second) {
                        second.SetSelected(true);
                        return std::vector<CRect> { second.GetBounds(), second.GetBounds() };
                    } },
        // As undo reads a shape that follows others anew.
        CChangeRow { "ReplacedByAnEqualOne", [](CCourse& course, CTestShape&, CTestShape& second) {
                        const CPoint at = second.GetPosition();
                        course.RemoveShapesWhere([&second](CShape& shape) { return &shape == &second; });
                        Add(course, at);
                        return std::vector<CRect> {};
                    } },
        CChangeRow { "Added", [](CCourse& course, CTestShape&, CTestShape&) {
                        return std::vector<CRect> { Add(course, { 3000, 3000 }).GetBounds() };
                    } },
        CChangeRow { "Removed", [](CCourse& course, CTestShape& first, CTestShape&) {
                        const CRect before = first.GetBounds();
                        course.RemoveShapesWhere([&first](CShape& shape) { return &shape == &first; });
                        return std::vector<CRect> { before };
                    } }),
    [](const testing::TestParamInfo<CChangeRow>& info) { return info.param.name; });

// Shapes of one look on one spot are taken in their order, each once: one more or one fewer
// changes the pixels of one, and a shape that moves past another of its category changes its
// own pixels only.
TEST(ShownShapesStackTest, ShapesOfOneLookAreTakenInTheirOrderEachOnce)
{
    CCourse course;
    CTestShape& bottom = Add(course, { 1000, 1000 });
    CTestShape& middle = Add(course, { 1000, 1000 });
    Add(course, { 1000, 1000 });
    CTestShape& apart = Add(course, { 3000, 1000 });
    const CRect stack = bottom.GetBounds();
    CShownShapes shown;

    shown.Note(course.GetShapes(), PixelsOf);
    Add(course, { 1000, 1000 });
    EXPECT_EQ(Sorted(shown.TakeChangedParts(course.GetShapes(), PixelsOf)), Sorted({ stack }));

    shown.Note(course.GetShapes(), PixelsOf);
    course.RemoveShapesWhere([&middle](CShape& shape) { return &shape == &middle; });
    EXPECT_EQ(Sorted(shown.TakeChangedParts(course.GetShapes(), PixelsOf)), Sorted({ stack }));

    shown.Note(course.GetShapes(), PixelsOf);
    bottom.RenewSerial();
    EXPECT_EQ(Sorted(shown.TakeChangedParts(course.GetShapes(), PixelsOf)), Sorted({ stack, stack }));

    shown.Note(course.GetShapes(), PixelsOf);
    apart.RenewSerial();
    bottom.RenewSerial();
    EXPECT_EQ(Sorted(shown.TakeChangedParts(course.GetShapes(), PixelsOf)),
              Sorted({ apart.GetBounds(), apart.GetBounds() }));
}

}
