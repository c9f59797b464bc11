#include "ExpectedCheck.h"
#include "GeometryMath.h"
#include "GeometryPrint.h"
#include "CourseSamples.h"
#include "RecordingGraphics.h"
#include "TestShape.h"
#include "course/Course.h"
#include "course/CourseSummary.h"
#include "coursedialogs/SetUpDlg.h"
#include "measure/AppTexts.h"
#include "obstacles/ShapeTypeLookup.h"
#include "paths/NumberStyle.h"
#include "measure/RegionSettings.h"
#include "obstacles/CoordinateLabel.h"
#include "paths/EndLine.h"
#include "paths/JumpPortal.h"
#include "paths/ObstacleNumber.h"
#include "paths/TextShape.h"
#include "rules/ShapeKinds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

const CTestShapeType& BoxType()
{
    static const CTestShapeType type(971);
    return type;
}

// Shown as "Table" and "Tire Jump" by the generic list.
const CTestShapeType& TableType()
{
    static const CTestShapeType type(972, UiText::KindTable);
    return type;
}

const CTestShapeType& TireType()
{
    static const CTestShapeType type(973, UiText::KindTireJump);
    return type;
}

CTransform PlacementAt(CPoint position, float degrees = 0)
{
    CTransform placement;
    placement.SetTranslation2D(position);
    placement.RotateZ(degrees);
    return placement;
}

template <typename Shape = CTestShape>
Shape& AddShape(CCourse& course, const CShapeType& type, CPoint position, float degrees = 0,
                ShapeCategory category = ShapeCategory::Obstacle)
{
    auto* shape = new Shape;
    if constexpr (std::is_same_v<Shape, CTestShape>)
        shape->m_category = category;
    shape->Init(&course, &type, PlacementAt(position, degrees), DisplayState::Normal);
    course.InsertIntoShapeSet(shape);
    shape->Rebuild();
    return *shape;
}

std::vector<std::string> SubshapeCalls(const CRecordingGraphics& graphics)
{
    std::vector<std::string> calls;
    std::ranges::copy_if(graphics.m_calls, std::back_inserter(calls),
                         [](const std::string& call) { return call.starts_with("Subshape"); });
    return calls;
}

class CourseOutputTest : public testing::Test {
protected:
    CourseOutputTest() { SetRegionSettings(CLocaleInfo(L"US", false, L'.')); }
    ~CourseOutputTest() override { SetRegionSettings(CLocaleInfo()); }

    CCourse m_course { L"Trial" };
};

// Main shapes are picked by (index x 4) | 1 in drawing order: 9 is the third shape.
// Comparison shapes cannot be picked.
TEST_F(CourseOutputTest, ShapesDrawWithTheirPickCodes)
{
    for (int i = 0; i < 3; ++i)
        AddShape(m_course, BoxType(), { 1000.0f * static_cast<float>(i + 1), 1000 });
    CRecordingGraphics graphics;
    m_course.DrawShapes(&graphics, false, CShape::FaceMode::Map, false);
    EXPECT_EQ(SubshapeCalls(graphics), (std::vector<std::string> { "Subshape0/1()", "Subshape0/5()", "Subshape0/9()" }));

    CRecordingGraphics keysOnly;
    m_course.DrawShapes(&keysOnly, true, CShape::FaceMode::Map, false);
    EXPECT_TRUE(keysOnly.m_calls.empty());

    CCourse other;
    other.LoadComparisonCourse(m_course, false, false);
    CRecordingGraphics comparison;
    other.DrawShapes(&comparison, false, CShape::FaceMode::Scene3D, true);
    EXPECT_EQ(SubshapeCalls(comparison), (std::vector<std::string>(3, "Subshape0/0()")));
}

// Handle 3 of the sixth shape is picked by 2 + 20 + 3 x 131072; its marker faces the view
// at a size in pixels.
TEST_F(CourseOutputTest, HandlesDrawWithTheirPickCodes)
{
    for (int i = 0; i < 5; ++i)
        AddShape(m_course, BoxType(), { 500.0f * static_cast<float>(i + 1), 500 });
    CTestShape& sixth = AddShape(m_course, BoxType(), { 3000, 3000 });
    sixth.m_handles = { { 0, 0 }, { 10, 0 }, { 20, 0 }, { 30, 0 } };
    sixth.m_handleKinds = { 1, 1, 1, 3 };
    sixth.SetSelected(true);

    CRecordingGraphics graphics;
    graphics.m_camera.SetOrthographic(true);
    graphics.m_camera.SetView({ 800, 600 }, {}, {});
    m_course.DrawHandles(&graphics);
    const std::vector<std::string> calls = SubshapeCalls(graphics);
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[3], "Subshape1/" + std::to_string(2 + 20 + 3 * 131072) + "()");
    // The last marker is kind 3's: a blue diamond.
    EXPECT_EQ(graphics.m_pathStates.back().m_fillColor, 0xFF0000FF);
}

TEST_F(CourseOutputTest, SeveralEditableShapesShowEveryHandleAsKind2)
{
    for (int i = 0; i < 2; ++i) {
        CTestShape& shape = AddShape(m_course, BoxType(), { 500.0f * static_cast<float>(i + 1), 500 });
        shape.m_handles = { { 0, 0 } };
        shape.m_handleKinds = { 3 };
        shape.SetSelected(true);
    }
    CRecordingGraphics graphics;
    graphics.m_camera.SetOrthographic(true);
    graphics.m_camera.SetView({ 800, 600 }, {}, {});
    m_course.DrawHandles(&graphics);
    ASSERT_EQ(graphics.m_pathStates.size(), 4u);
    EXPECT_EQ(graphics.m_pathStates[1].m_fillColor, 0xFF00FF00);
    EXPECT_EQ(graphics.m_pathStates[3].m_fillColor, 0xFF00FF00);
}

TEST_F(CourseOutputTest, SummaryCountsTheObstaclesByName)
{
    m_course.SetSpecList(0);
    m_course.SetRingSize({ 14400, 12000 });
    m_course.SetMetric(false);
    AddShape(m_course, TableType(), { 100, 100 });
    AddShape(m_course, TireType(), { 300, 100 });
    AddShape(m_course, TableType(), { 500, 100 });
    // Lines and the like are not counted.
    AddShape(m_course, BoxType(), { 700, 100 }, 0, ShapeCategory::Line);

    std::wostringstream text;
    WriteCourseSummary(m_course, text, false);
    EXPECT_EQ(text.str(), L"Course: Trial\r\nRing: 120' \u00D7 100'\r\n  2 Table\r\n  1 Tire Jump\r\n  3 Total\r\n\r\n");
}

TEST_F(CourseOutputTest, SummaryOfTheSelectionCountsOnlyIt)
{
    m_course.SetSpecList(0);
    m_course.SetMetric(true);
    m_course.SetRingSize({ 10000 / 25.4f * 30, 10000 / 25.4f * 40 });
    AddShape(m_course, TableType(), { 100, 100 });
    AddShape(m_course, TireType(), { 300, 100 }).SetSelected(true);

    std::wostringstream text;
    WriteCourseSummary(m_course, text, true);
    EXPECT_EQ(text.str(), L"Course: Trial\r\nRing: 30 m \u00D7 40 m\r\n  1 Tire Jump\r\n  1 Total\r\n\r\n");
}

TEST(CourseSummaryFileTest, IsUtf16LittleEndianBehindItsMark)
{
    EXPECT_EQ(EncodeSummaryFile(L"A\u00D7\r\n"), std::string("\xFF\xFE" "A\0\xD7\0\r\0\n\0", 10));
    EXPECT_EQ(EncodeSummaryFile(L""), "\xFF\xFE");
    // U+1F415 is D83D DC15 in UTF-16.
    EXPECT_EQ(EncodeSummaryFile(L"\U0001F415"), std::string("\xFF\xFE" "\x3D\xD8\x15\xDC", 6));
}

// A comparison course identical to the course marks every obstacle as identical; the copies
// themselves are comparison shapes.
TEST_F(CourseOutputTest, IdenticalComparisonMarksEveryObstacle)
{
    CCourse other;
    for (int i = 0; i < 4; ++i) {
        const CPoint at { 1000.0f + 700 * static_cast<float>(i), 2000 };
        AddShape(m_course, BoxType(), at, 30.0f * static_cast<float>(i));
        AddShape(other, BoxType(), at, 30.0f * static_cast<float>(i));
    }
    m_course.LoadComparisonCourse(other, false, false);
    ASSERT_EQ(m_course.GetComparisonShapes().size(), 4u);
    for (const CShape* shape : m_course.GetShapes())
        EXPECT_EQ(shape->GetDisplayState(), DisplayState::MatchesComparison);
    for (const CShape* shape : m_course.GetComparisonShapes())
        EXPECT_EQ(shape->GetDisplayState(), DisplayState::Comparison);
}

TEST_F(CourseOutputTest, ShapesThatDifferStayNormal)
{
    CCourse other;
    CTestShape& moved = AddShape(m_course, BoxType(), { 1000, 1000 });
    AddShape(other, BoxType(), { 1001, 1000 });
    CTestShape& resized = AddShape(m_course, BoxType(), { 3000, 1000 });
    CTestShape& otherSize = AddShape(other, BoxType(), { 3000, 1000 });
    otherSize.m_size = { 200, 40 };
    CTestShape& otherKind = AddShape(m_course, TableType(), { 5000, 1000 });
    AddShape(other, BoxType(), { 5000, 1000 });

    m_course.LoadComparisonCourse(other, false, false);
    EXPECT_EQ(moved.GetDisplayState(), DisplayState::Normal);
    EXPECT_EQ(resized.GetDisplayState(), DisplayState::Normal);
    EXPECT_EQ(otherKind.GetDisplayState(), DisplayState::Normal);

    // Without comparison shapes every shape is normal again.
    m_course.FilterComparisonCourse(false, false, false);
    EXPECT_TRUE(m_course.GetComparisonShapes().empty());
}

TEST_F(CourseOutputTest, ComparisonTakesNumbersAndLinesOnlyWhenAsked)
{
    CCourse other;
    AddShape(other, BoxType(), { 1000, 1000 });
    AddShape(other, BoxType(), { 2000, 1000 }, 0, ShapeCategory::Line);
    AddShape(other, BoxType(), { 3000, 1000 }, 0, ShapeCategory::Text);
    m_course.LoadComparisonCourse(other, false, false);
    EXPECT_EQ(m_course.GetComparisonShapes().size(), 1u);
    m_course.LoadComparisonCourse(other, false, true);
    EXPECT_EQ(m_course.GetComparisonShapes().size(), 2u);
}

struct FilterCase {
    const char* name;
    bool obstacles;
    bool lines;
    bool numbers;
    std::vector<ShapeCategory> kept;
};

class ComparisonFilterTest : public testing::TestWithParam<FilterCase> {};

// A comparison shape of a category no filter names fails a check and goes with the shape
// before it.
TEST_P(ComparisonFilterTest, KeepsTheCategoriesAsked)
{
    CCourse course;
    for (ShapeCategory category : { ShapeCategory::Text, ShapeCategory::Line, ShapeCategory::Obstacle,
                                    ShapeCategory::Contact, ShapeCategory::ObstacleNumber, ShapeCategory::DogFigure }) {
        auto shape = std::make_unique<CTestShape>();
        shape->m_category = category;
        shape->Init(&course, &BoxType(), CTransform(), DisplayState::Comparison);
        course.AddComparisonShape(std::move(shape));
    }
    {
        CExpectedCheck expected("CourseOutput");
        course.FilterComparisonCourse(GetParam().obstacles, GetParam().lines, GetParam().numbers);
        EXPECT_EQ(expected.GetCount(), 2);
    }
    std::vector<ShapeCategory> kept;
    for (const CShape* shape : course.GetComparisonShapes())
        kept.push_back(shape->GetCategory());
    EXPECT_EQ(kept, GetParam().kept);
}

INSTANTIATE_TEST_SUITE_P(
    Filters, ComparisonFilterTest,
    testing::Values(
        FilterCase { "Everything", true, true, true,
                     { ShapeCategory::Text, ShapeCategory::Line, ShapeCategory::Obstacle, ShapeCategory::Contact,
                       ShapeCategory::ObstacleNumber, ShapeCategory::DogFigure } },
        FilterCase { "ObstaclesOnly", true, false, false,
                     { ShapeCategory::Text, ShapeCategory::Obstacle, ShapeCategory::Contact } },
        FilterCase { "NumbersOnly", false, false, true,
                     { ShapeCategory::Text, ShapeCategory::ObstacleNumber, ShapeCategory::DogFigure } }),
    [](const testing::TestParamInfo<FilterCase>& info) { return info.param.name; });

TEST_F(CourseOutputTest, CountsShapesOutsideTheRingBySide)
{
    m_course.SetRingSize({ 1000, 800 });
    AddShape(m_course, BoxType(), { 500, 400 });
    AddShape(m_course, BoxType(), { -100, -100 });
    AddShape(m_course, BoxType(), { 1100, 900 });
    AddShape(m_course, BoxType(), { 500, 900 });
    AddShape(m_course, BoxType(), { 1000, 800 });
    EXPECT_EQ(m_course.CountShapesOutsideRing(), (COutsideCounts { 1, 2, 1, 1 }));
}

TEST_F(CourseOutputTest, CountsEndLinesByKind)
{
    for (int32_t kind : { 0, 2, 2, 1, 7 })
        AddShape<CEndLine>(m_course, *FindShapeType(CEndLine::kTypeId), { 100, 100 }).SetLineKind(kind);
    EXPECT_EQ(m_course.CountEndLines(), (CEndLineCounts { 1, 2, 2 }));
}

class CoursePortalTest : public CourseOutputTest {
protected:
    // A shape centred on its portal; a large one reaches into a narrowed search.
    CTestShape& AddWithPortal(CPoint at, float halfWidth, uint32_t kind = CPortal::kReverse,
                              CPoint direction = { 0, -10000 }, CSize size = { 100, 40 })
    {
        CTestShape& shape = AddShape(m_course, BoxType(), at);
        shape.m_size = size;
        shape.Rebuild();
        m_portals.push_back(std::make_unique<CTestPortal>(&shape, kind, CPoint {}, direction));
        m_portals.back()->SetHalfWidth(halfWidth);
        shape.AttachPortal(m_portals.back().get(), true);
        return shape;
    }
    const CPortal* PortalOf(const CShape& shape, size_t i = 0) const
    {
        return std::next(shape.GetPortals().begin(), static_cast<ptrdiff_t>(i)) == shape.GetPortals().end()
                   ? nullptr
                   : *std::next(shape.GetPortals().begin(), static_cast<ptrdiff_t>(i));
    }

    // Leave the shapes' portal sets before the course deletes the shapes.
    std::vector<std::unique_ptr<CTestPortal>> m_portals;

    ~CoursePortalTest() override { m_portals.clear(); }
};

TEST_F(CoursePortalTest, ObstacleWithoutPortalsIsFound)
{
    AddWithPortal({ 1000, 1000 }, 100);
    EXPECT_FALSE(m_course.HasObstacleWithoutPortals());
    AddShape(m_course, BoxType(), { 2000, 1000 }, 0, ShapeCategory::Line);
    EXPECT_FALSE(m_course.HasObstacleWithoutPortals());
    AddShape(m_course, BoxType(), { 3000, 1000 });
    EXPECT_TRUE(m_course.HasObstacleWithoutPortals());
}

struct TieCase {
    const char* name;
    // The second portal's world position; its opening lies 95 from the point, the first's 100.
    CPoint second;
    bool secondWins;
};

class PortalTieTest : public CoursePortalTest, public testing::WithParamInterface<TieCase> {};

// Within 10 units of each other's distance, the portal whose position lies nearer the point
// wins, whether the search has a radius or walks every portal.
TEST_P(PortalTieTest, NearerPositionWinsWithin10Units)
{
    const CTestShape& first = AddWithPortal({ 1000, 1000 }, 500);
    const CTestShape& second = AddWithPortal(GetParam().second, 400, CPortal::kReverse, { 0, -10000 }, { 1000, 400 });
    for (float radius : { -1.0f, 200.0f }) {
        CPoint direction;
        const CPortal* found =
            m_course.FindPortalNear({ 1000, 1100 }, CPortal::kReverse, PortalDirection::Given, direction, radius);
        EXPECT_EQ(found, PortalOf(GetParam().secondWins ? second : first)) << "radius " << radius;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, PortalTieTest,
                         testing::Values(TieCase { "FartherPositionLoses", { 1300, 1195 }, false },
                                         TieCase { "NearerPositionWins", { 1000, 1195 }, true }),
                         [](const testing::TestParamInfo<TieCase>& info) { return info.param.name; });

struct ModelTieCase {
    const char* name;
    // The height of the second shape's model; its map drawing is 40 high.
    float modelHeight;
    bool secondWins;
};

class PortalModelTieTest : public CoursePortalTest, public testing::WithParamInterface<ModelTieCase> {};

// The second portal's opening lies 105 from the point, within a tie of the first's 100, and
// its position far nearer; neither its opening nor its map drawing meets the square the first
// leaves, so its model decides whether it competes.
TEST_P(PortalModelTieTest, AModelReachingTheSearchLetsItsPortalTie)
{
    const CTestShape& first = AddWithPortal({ 1000, 1000 }, 500);
    CTestShape& second = AddShape(m_course, BoxType(), { 1400, 1300 });
    second.m_modelSize = CSize { 100, GetParam().modelHeight };
    second.Rebuild();
    m_portals.push_back(std::make_unique<CTestPortal>(&second, CPortal::kReverse, CPoint { 0, -95 }, CPoint { 0, -10000 }));
    m_portals.back()->SetHalfWidth(50);
    second.AttachPortal(m_portals.back().get(), true);
    for (float radius : { -1.0f, 200.0f }) {
        CPoint direction;
        const CPortal* found =
            m_course.FindPortalNear({ 1400, 1100 }, CPortal::kReverse, PortalDirection::Given, direction, radius);
        EXPECT_EQ(found, PortalOf(GetParam().secondWins ? second : first)) << "radius " << radius;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, PortalModelTieTest,
                         testing::Values(ModelTieCase { "ModelAsTheMap", 40, false },
                                         ModelTieCase { "ModelReachingIn", 300, true }),
                         [](const testing::TestParamInfo<ModelTieCase>& info) { return info.param.name; });

TEST_F(CoursePortalTest, ClearlyNearerWinsAndTheRadiusLimits)
{
    AddWithPortal({ 1000, 1000 }, 500);
    const CTestShape& near = AddWithPortal({ 1000, 1130 }, 500);
    CPoint direction;
    // 100 against 30 from the opening.
    EXPECT_EQ(m_course.FindPortalNear({ 1000, 1100 }, CPortal::kReverse, PortalDirection::Given, direction, -1),
              PortalOf(near));
    EXPECT_EQ(m_course.FindPortalNear({ 1000, 1100 }, CPortal::kReverse, PortalDirection::Given, direction, 20),
              nullptr);
    EXPECT_EQ(m_course.FindPortalNear({ 1000, 1100 }, CPortal::kJump, PortalDirection::Given, direction, -1), nullptr);
}

// The two directions of one gate: the one running toward the point (or from it) wins, and
// the direction used is written back.
TEST_F(CoursePortalTest, GateDirectionFollowsTheMode)
{
    CTestShape& gate = AddWithPortal({ 1000, 1000 }, 300, CPortal::kLine, { 0, -10000 });
    m_portals.push_back(std::make_unique<CTestPortal>(&gate, CPortal::kLine, CPoint {}, CPoint { 0, 10000 }));
    m_portals.back()->SetHalfWidth(300);
    gate.AttachPortal(m_portals.back().get(), true);
    const CPortal* up = m_portals[0].get();
    const CPortal* down = m_portals[1].get();

    CPoint direction;
    // The point lies above the gate on the map.
    EXPECT_EQ(m_course.FindPortalNear({ 1000, 900 }, CPortal::kLine, PortalDirection::TowardPoint, direction, -1), up);
    EXPECT_EQ(direction, (CPoint { 0, -100 }));
    EXPECT_EQ(m_course.FindPortalNear({ 1000, 900 }, CPortal::kLine, PortalDirection::FromPoint, direction, -1), down);
    EXPECT_EQ(direction, (CPoint { 0, 100 }));
    direction = { 0, 50 };
    EXPECT_EQ(m_course.FindPortalNear({ 1000, 900 }, CPortal::kLine, PortalDirection::Given, direction, -1), down);
}

TEST_F(CoursePortalTest, SegmentCrossesReverseAndJumpPortalsOfOtherShapes)
{
    const CTestShape& from = AddWithPortal({ 0, 1000 }, 100);
    const CTestShape& ahead = AddWithPortal({ 2000, 1000 }, 100, CPortal::kJump);
    EXPECT_TRUE(m_course.SegmentCrossesPortal({ 0, 1000 }, { 1, 0 }, &from, nullptr, true));
    EXPECT_FALSE(m_course.SegmentCrossesPortal({ 0, 1000 }, { 1, 0 }, &from, &ahead, true));
    EXPECT_FALSE(m_course.SegmentCrossesPortal({ 0, 1000 }, { -1, 0 }, &from, nullptr, true));
    // A line portal is no crossing.
    CCourse lines;
    CTestShape& line = AddShape(lines, BoxType(), { 2000, 1000 });
    CTestPortal portal(&line, CPortal::kLine, {}, { 0, -10000 });
    line.AttachPortal(&portal, true);
    EXPECT_FALSE(lines.SegmentCrossesPortal({ 0, 1000 }, { 1, 0 }, nullptr, nullptr, true));
    line.AttachPortal(&portal, false);
}

// The portal searches look at the shapes the course holds now, however they came or went: a
// shape that took its portal once in the course, one that took a new place in the order, one
// deleted.
TEST_F(CoursePortalTest, PortalSearchesFollowTheShapesAsTheyComeAndGo)
{
    CTestShape& renewed = AddWithPortal({ 1000, 1000 }, 100);
    const CTestShape& deleted = AddWithPortal({ 1000, 2000 }, 100, CPortal::kJump);
    CTestShape& later = AddShape(m_course, BoxType(), { 1000, 3000 });
    CTestPortal latePortal(&later, CPortal::kReverse, {}, { 0, -10000 });
    const auto nearest = [this](CPoint at) {
        CPoint direction;
        return m_course.FindPortalNear(at, CPortal::kReverse | CPortal::kJump, PortalDirection::Given, direction, 300);
    };
    EXPECT_EQ(nearest({ 1000, 3050 }), nullptr);
    later.AttachPortal(&latePortal, true);
    EXPECT_EQ(nearest({ 1000, 3050 }), &latePortal);

    renewed.RenewSerial();
    EXPECT_EQ(nearest({ 1000, 1050 }), PortalOf(renewed));
    EXPECT_TRUE(m_course.SegmentCrossesPortal({ 1300, 2000 }, { -1, 0 }, nullptr, nullptr, true));

    // The test's portal leaves first, as an obstacle's own portals die with it.
    std::erase_if(m_portals, [&](const auto& portal) { return portal->GetOwner() == &deleted; });
    m_course.RemoveShapesWhere([&](const CShape& shape) { return &shape == &deleted; });
    EXPECT_EQ(nearest({ 1000, 2050 }), nullptr);
    EXPECT_FALSE(m_course.SegmentCrossesPortal({ 1300, 2000 }, { -1, 0 }, nullptr, nullptr, true));
    later.AttachPortal(&latePortal, false);
    EXPECT_EQ(nearest({ 1000, 3050 }), nullptr);
}

// Shapes taken out of the set at once leave the portal searches; those left stay in them, and
// a shape put back is found again.
TEST_F(CoursePortalTest, PortalSearchesLeaveTheShapesTakenOutAtOnce)
{
    CTestShape& first = AddWithPortal({ 1000, 1000 }, 100);
    const CTestShape& left = AddWithPortal({ 1000, 2000 }, 100);
    CTestShape& last = AddWithPortal({ 1000, 3000 }, 100);
    const auto nearest = [this](CPoint at) {
        CPoint direction;
        return m_course.FindPortalNear(at, CPortal::kReverse, PortalDirection::Given, direction, 300);
    };
    EXPECT_EQ(nearest({ 1000, 1050 }), PortalOf(first));

    const std::vector<CShape*> taken
        = m_course.TakeFromShapeSet([&](const CShape& shape) { return &shape != &left; });
    EXPECT_EQ(taken, (std::vector<CShape*> { &first, &last }));
    EXPECT_EQ(m_course.GetShapes().size(), 1u);
    EXPECT_EQ(nearest({ 1000, 1050 }), nullptr);
    EXPECT_EQ(nearest({ 1000, 2050 }), PortalOf(left));
    EXPECT_EQ(nearest({ 1000, 3050 }), nullptr);

    m_course.InsertIntoShapeSet(&first);
    m_course.InsertIntoShapeSet(&last);
    EXPECT_EQ(nearest({ 1000, 1050 }), PortalOf(first));
    EXPECT_EQ(nearest({ 1000, 3050 }), PortalOf(last));
}

// A search near a point finds a shape where it lies now, whether it moved, reaches across
// much of the course or lies at its far corner.
TEST_F(CoursePortalTest, APortalSearchFindsEachShapeWhereItLiesNow)
{
    CTestShape& moved = AddWithPortal({ 1000, 1000 }, 100);
    const CTestShape& large = AddWithPortal({ 5000, 9000 }, 100, CPortal::kReverse, { 0, -10000 }, { 40000, 40000 });
    const CTestShape& far = AddWithPortal({ -29000, 29500 }, 100);
    const auto nearest = [this](CPoint at) {
        CPoint direction;
        return m_course.FindPortalNear(at, CPortal::kReverse, PortalDirection::Given, direction, 300);
    };
    EXPECT_EQ(nearest({ 1000, 1050 }), PortalOf(moved));
    EXPECT_EQ(nearest({ 5000, 9050 }), PortalOf(large));
    EXPECT_EQ(nearest({ -29000, 29550 }), PortalOf(far));

    moved.SetPlacement(PlacementAt({ 20000, 3000 }));
    EXPECT_EQ(nearest({ 1000, 1050 }), nullptr);
    EXPECT_EQ(nearest({ 20000, 3050 }), PortalOf(moved));
}

// Between two searches a shape moves while another leaves the set and comes back many times,
// moving while out: each is found where it lies at the last, and only there.
TEST_F(CoursePortalTest, ShapesThatMoveOrComeAndGoOftenBetweenSearchesAreFoundWhereTheyLie)
{
    CTestShape& moved = AddWithPortal({ 1000, 1000 }, 100);
    CTestShape& churned = AddWithPortal({ 1000, 5000 }, 100);
    const auto nearest = [this](CPoint at) {
        CPoint direction;
        return m_course.FindPortalNear(at, CPortal::kReverse, PortalDirection::Given, direction, 300);
    };
    EXPECT_EQ(nearest({ 1000, 1050 }), PortalOf(moved));
    moved.SetPlacement(PlacementAt({ 20000, 3000 }));
    for (int i = 0; i < 300; ++i) {
        m_course.RemoveFromShapeSet(&churned);
        churned.SetPlacement(PlacementAt({ 1000 + 10.0f * static_cast<float>(i), 5000 }));
        m_course.InsertIntoShapeSet(&churned);
    }
    EXPECT_EQ(nearest({ 1000, 1050 }), nullptr);
    EXPECT_EQ(nearest({ 20000, 3050 }), PortalOf(moved));
    EXPECT_EQ(nearest({ 1000, 5050 }), nullptr);
    EXPECT_EQ(nearest({ 3990, 5050 }), PortalOf(churned));
}

// A portal that lies off its shape's drawing is found near its position and near either end
// of its opening, and again where the shape moves.
TEST_F(CoursePortalTest, APortalOffItsShapeIsFoundAlongItsOpening)
{
    CTestShape& shape = AddShape(m_course, BoxType(), { 1000, 1000 });
    m_portals.push_back(std::make_unique<CTestPortal>(&shape, CPortal::kReverse, CPoint { 3000, 0 }, CPoint { 0, -10000 }));
    m_portals.back()->SetHalfWidth(800);
    shape.AttachPortal(m_portals.back().get(), true);
    const CPortal* portal = m_portals.back().get();
    const auto nearest = [this](CPoint at) {
        CPoint direction;
        return m_course.FindPortalNear(at, CPortal::kReverse, PortalDirection::Given, direction, 100);
    };
    const CPoint position = portal->GetWorldPosition();
    for (const float across : { 0.0f, -750.0f, 750.0f }) {
        SCOPED_TRACE(across);
        EXPECT_EQ(nearest(position + CPoint { across, 50 }), portal);
    }

    shape.SetPlacement(PlacementAt({ 1000, 6000 }));
    EXPECT_EQ(nearest(position + CPoint { 750, 50 }), nullptr);
    EXPECT_EQ(nearest(portal->GetWorldPosition() + CPoint { 750, 50 }), portal);
}

// The portal a search finds, by a walk over every shape of the course in drawing order with
// nothing filed: a shape counts where its portal bounds meet the square around the point that
// the best so far leaves (the radius, else the drawing bounds, at first); a clearly nearer
// portal wins, and between two within 10 units of each other's distance the nearer position,
// then a selected owner; of the two directions of one gate, the one running better along the
// direction.
const CPortal* NearestByWalk(const CCourse& course, CPoint point, uint32_t kindMask, PortalDirection mode,
                             CPoint& direction, float radius)
{
    const auto around = [point](float r) { return CRect(point.x - r, point.y - r, point.x + r, point.y + r); };
    CRect search = radius >= 0 ? around(std::max(radius, 1.0f))
                               : course.GetDrawingBounds({ .grow10 = true, .withFooter = true });
    const CPortal* best = nullptr;
    float bestDistance = 0;
    for (const CShape* shape : course.GetShapes()) {
        const CRect bounds = shape->GetPortalBounds();
        if (shape->GetPortals().empty() || bounds.x0 > search.x1 || search.x0 > bounds.x1 || bounds.y0 > search.y1
            || search.y0 > bounds.y1)
            continue;
        for (const CPortal* portal : shape->GetPortals()) {
            const float d = portal->DistanceFromOpening(point);
            if ((portal->GetKindBits() & kindMask) == 0 || (radius >= 0 && d > radius))
                continue;
            bool wins = !best;
            if (best && portal->GetOwner() == best->GetOwner() && portal->GetPosition() == best->GetPosition()) {
                if (mode != PortalDirection::Given) {
                    const CPoint toPoint = point - portal->GetWorldPosition();
                    direction = mode == PortalDirection::TowardPoint ? toPoint : CPoint { -toPoint.x, -toPoint.y };
                }
                wins = portal->ComponentAlong(direction) > best->ComponentAlong(direction);
            } else if (best) {
                const float mine = Length2D(portal->GetWorldPosition() - point);
                const float theirs = Length2D(best->GetWorldPosition() - point);
                wins = d < bestDistance - 10
                    || (d <= bestDistance + 10
                        && (mine < theirs
                            || (mine == theirs && portal->GetOwner()->IsSelected() && !best->GetOwner()->IsSelected())));
            }
            if (wins) {
                best = portal;
                bestDistance = d;
                search = around(std::max(d, 1.0f));
            }
        }
    }
    return best;
}

// Around every portal of a course of every kind (turned each its own way, some selected, then
// all flipped), at several distances along and across, and halfway between portals of two
// shapes where positions tie: each search finds what a walk over every shape finds, and
// leaves the same direction.
TEST_F(CoursePortalTest, PortalSearchesFindWhatAWalkOverEveryShapeFinds)
{
    int i = 0;
    for (const CShapeType* type : BuiltKinds()) {
        const CPoint position { 1000.0f + 700 * static_cast<float>(i % 7), 1000.0f + 600 * static_cast<float>(i / 7) };
        CShape& shape = PlaceShape(m_course, *type, position, static_cast<float>(15 + 40 * i));
        GiveData(shape, position);
        shape.SetSelected(i % 3 == 0);
        ++i;
    }
    // Shapes whose models reach far past their drawings and openings, and a jump's gate whose
    // depth reaches past its model, among the others.
    std::vector<std::unique_ptr<CJumpPortal>> jumpPortals;
    for (int k = 0; k < 6; ++k) {
        const CPoint position { 1350.0f + 1400 * static_cast<float>(k % 3), 1300.0f + 1800 * static_cast<float>(k / 3) };
        CTestShape& shape = AddWithPortal(position, 60, k % 2 == 0 ? CPortal::kReverse : CPortal::kLine,
                                          { 10000 * std::sin(0.7f * static_cast<float>(k)), 10000 * std::cos(0.7f * static_cast<float>(k)) });
        shape.m_modelSize = CSize { 200.0f + 150 * static_cast<float>(k), 700.0f - 90 * static_cast<float>(k) };
        shape.Rebuild();
        jumpPortals.push_back(std::make_unique<CJumpPortal>(&shape, CPoint { 250, 0 }, CPoint { 0, 10000 }));
        jumpPortals.back()->SetHalfWidth(80);
        jumpPortals.back()->SetDepth(260);
    }
    struct CMask {
        uint32_t bits;
        PortalDirection mode;
    };
    const CMask masks[] = { { 31, PortalDirection::TowardPoint },
                            { 31, PortalDirection::FromPoint },
                            { 31, PortalDirection::Given },
                            { CPortal::kJump, PortalDirection::Given },
                            { CPortal::kReverse | CPortal::kJump, PortalDirection::TowardPoint },
                            { CPortal::kLine | CPortal::kStartLine | CPortal::kFinishLine, PortalDirection::FromPoint } };
    int searches = 0;
    int found = 0;
    const auto compare = [&](CPoint at) {
        for (const CMask& mask : masks) {
            for (const float radius : { -1.0f, 0.0f, 180.0f, 600.0f }) {
                SCOPED_TRACE(testing::Message() << "at " << testing::PrintToString(at) << ", kinds " << mask.bits << ", radius " << radius);
                CPoint direction { 3, 1 };
                CPoint walked { 3, 1 };
                const CPortal* portal = m_course.FindPortalNear(at, mask.bits, mask.mode, direction, radius);
                ASSERT_EQ(portal, NearestByWalk(m_course, at, mask.bits, mask.mode, walked, radius));
                EXPECT_EQ(direction, walked);
                ++searches;
                found += portal != nullptr;
            }
        }
    };
    for (const bool flipped : { false, true }) {
        if (flipped) {
            m_course.SelectAll();
            m_course.FlipSelection(true);
        }
        std::vector<const CPortal*> portals;
        for (const CShape* shape : m_course.GetShapes())
            portals.insert(portals.end(), shape->GetPortals().begin(), shape->GetPortals().end());
        ASSERT_GT(portals.size(), 20u);
        for (size_t k = 0; k < portals.size(); ++k) {
            const CPortal& portal = *portals[k];
            const CLocalFrame frame = portal.GetFrame();
            const float w = std::max(portal.GetHalfWidth(), 30.0f);
            for (const float across : { -1.3f * w, -0.5f * w, 0.0f, 0.95f * w })
                for (const float along : { -420.0f, -130.0f, -55.0f, -9.0f, 0.0f, 35.0f, 150.0f })
                    compare(frame.LocalToWorld({ across, along }));
            const CPortal& next = *portals[(k + 7) % portals.size()];
            if (next.GetOwner() != portal.GetOwner())
                compare((portal.GetWorldPosition() + next.GetWorldPosition()) * 0.5f);
        }
    }
    // The fixture shows the rules at work: most searches find a portal, some find none.
    EXPECT_GT(found, searches / 2);
    EXPECT_LT(found, searches);
}

TEST_F(CourseOutputTest, WithoutGroupsANewDigitsGroupIsMade)
{
    CObsNumGroup& group = m_course.FindOrAddObsNumGroup(nullptr, std::nullopt, nullptr);
    EXPECT_EQ(&group.GetStyle(), &GetNumberStyle(0));
    EXPECT_FALSE(group.GetFlag());
    EXPECT_EQ(group.GetSeriesClass(), NumberClass::Digits);
    EXPECT_EQ(m_course.GetObsNumGroups().size(), 1u);
    EXPECT_EQ(&m_course.FindOrAddObsNumGroup(nullptr, std::nullopt, nullptr), &group);
}

TEST_F(CourseOutputTest, TheGroupUsedLastWinsAmongThoseThatMatch)
{
    CObsNumGroup& digits = m_course.FindOrAddObsNumGroup(nullptr, false, nullptr);
    const std::wstring letter = L"A";
    CObsNumGroup& letters = m_course.FindOrAddObsNumGroup(nullptr, false, &letter);
    CObsNumGroup& flagged = m_course.FindOrAddObsNumGroup(&GetNumberStyle(1), true, nullptr);
    EXPECT_EQ(m_course.GetObsNumGroups().size(), 3u);
    EXPECT_EQ(letters.GetSeriesClass(), NumberClass::Capitals);

    auto& number = AddShape<CObstacleNumber>(m_course, *FindShapeType(CObstacleNumber::kTypeId), { 100, 100 });
    number.SetNumberText(L"B");
    letters.Add(&number, false);
    EXPECT_EQ(&m_course.FindOrAddObsNumGroup(nullptr, std::nullopt, nullptr), &letters);
    EXPECT_EQ(&m_course.FindOrAddObsNumGroup(nullptr, false, nullptr), &letters);
    const std::wstring two = L"2";
    EXPECT_EQ(&m_course.FindOrAddObsNumGroup(nullptr, std::nullopt, &two), &digits);
    EXPECT_EQ(&m_course.FindOrAddObsNumGroup(&GetNumberStyle(1), std::nullopt, nullptr), &flagged);
    letters.Remove(&number);
}

TEST_F(CourseOutputTest, TextShapeJoinsAtThePoint)
{
    CShape* shape = m_course.AddTextShapeAt({ 300, 400 }, L"Start\r\nhere");
    ASSERT_NE(shape, nullptr);
    EXPECT_TRUE(m_course.GetShapes().contains(shape));
    EXPECT_EQ(shape->GetType()->GetTypeId(nullptr), Kind::Text.typeId);
    EXPECT_EQ(shape->GetPosition(), (CPoint { 300, 400 }));
    // Two paragraphs: "Start", its mark, "here" and the final mark.
    const CFmtTextEditor& block = dynamic_cast<CTextShape&>(*shape).GetBlock();
    ASSERT_EQ(block.GetCharCount(), 11);
    EXPECT_EQ(block.GetCharAt(5), U'\n');
    EXPECT_EQ(block.GetPlainText(6, 10), L"here");
}

class SetUpCopyTest : public CoursePortalTest {};

// A set-up sheet: annotations go, obstacles are recorded where they stood, turned straight
// and laid out apart from each other within the ring, nearest their reference corner.
TEST_F(SetUpCopyTest, ObstaclesAreRecordedAndLaidOutApart)
{
    m_course.RestoreRingSize(12000, 9600);
    CTestShape& big = AddWithPortal({ 6000, 4800 }, 100, CPortal::kJump, { 0, -10000 }, { 600, 600 });
    CTestShape& small = AddWithPortal({ 6100, 4800 }, 100, CPortal::kJump);
    small.SetPlacement(PlacementAt({ 6100, 4800 }, 40));
    CTestShape& contact = AddShape(m_course, BoxType(), { 2000, 2000 }, 0, ShapeCategory::Contact);
    m_portals.push_back(std::make_unique<CTestPortal>(&contact, CPortal::kJump, CPoint {}, CPoint { 0, -10000 }));
    contact.AttachPortal(m_portals.back().get(), true);
    // A hidable text is an annotation; a plain one is part of the ring's furniture and stays.
    dynamic_cast<CTextShape&>(*m_course.AddTextShapeAt({ 500, 500 }, L"Note")).SetHidable(true);

    CSetUpDlg dialog(m_course, {});
    dialog.GetChoiceButton(CSetUpDlg::Choice::TopSide).Select();
    m_course.MakeSetUpCopy([&dialog](CPoint centre, CSize ringSize) { return dialog.GetReferencePoint(centre, ringSize); });

    EXPECT_EQ(m_course.GetShapes().size(), 3u);
    EXPECT_TRUE(m_course.GetSettings().showObsCoords);
    EXPECT_EQ(m_course.GetCoordinatePoints(), (std::vector<CPoint> { { 6000, 4800 }, { 6100, 4800 } }));
    // The contact keeps its place and its rotation; its point is labelled with the two
    // recorded ones.
    EXPECT_EQ(contact.GetPosition(), (CPoint { 2000, 2000 }));
    EXPECT_EQ(m_course.GetCoordinateLabels().size(), 3u);

    const CRect a = big.GetBounds();
    const CRect b = small.GetBounds();
    EXPECT_EQ(small.GetPlacement().GetRotation(), 0);
    for (const CRect& r : { a, b }) {
        EXPECT_GE(r.x0, 30 - 1);
        EXPECT_GE(r.y0, 30 - 1);
        EXPECT_LE(r.x1, 12000 - 30 + 1);
    }
    // Apart by their clearances, and drawn toward the top edge.
    const bool apart = a.x1 + 60 <= b.x0 + 1 || b.x1 + 60 <= a.x0 + 1 || a.y1 + 60 <= b.y0 + 1 || b.y1 + 60 <= a.y0 + 1;
    EXPECT_TRUE(apart);
    EXPECT_LT(a.y0, 100);
}

}

namespace {

class CoordinateLabelDrawingTest : public CoursePortalTest {};

// Every leader is drawn before any text, so texts lie above all leaders.
TEST_F(CoordinateLabelDrawingTest, LeadersComeBeforeEveryText)
{
    CCourseSettings settings = m_course.GetSettings();
    settings.showObsCoords = true;
    m_course.SetSettings(settings);
    AddWithPortal({ 1200, 1200 }, 100, CPortal::kJump);
    AddWithPortal({ 3600, 1200 }, 100, CPortal::kJump);
    m_course.RebuildCoordinateLabels();
    ASSERT_EQ(m_course.GetCoordinateLabels().size(), 2u);
    for (const auto& label : m_course.GetCoordinateLabels()) {
        const CPoint at = label->GetAnchor();
        label->MoveTo({ at.x, at.y + 500 }, true);
    }

    CRecordingGraphics graphics;
    m_course.DrawCoordinateLabels(&graphics, CShape::FaceMode::Map);
    std::vector<char> order;
    for (const std::string& call : graphics.m_calls) {
        // A leader is a stroked line; a label's box is filled only.
        if (call == "BeginPath(1,0)")
            order.push_back('L');
        else if (call.starts_with("DrawText"))
            order.push_back('T');
    }
    // Each leader's line, then the two texts on their boxes.
    ASSERT_GE(order.size(), 4u);
    EXPECT_EQ(std::ranges::count(order, 'T'), 2);
    EXPECT_EQ(order[order.size() - 1], 'T');
    EXPECT_EQ(order[order.size() - 2], 'T');
    EXPECT_NE(graphics.m_texts.front(), graphics.m_texts.back());
}

// Each label's text rectangle where the course placed it.
std::vector<CRect> LabelRects(const CCourse& course)
{
    std::vector<CRect> rects;
    for (const auto& label : course.GetCoordinateLabels()) {
        const CRect text(label->GetTextLabel().GetBounds().Evaluate(0));
        const CPoint at = label->GetTextLabel().GetPosition();
        rects.push_back({ at.x + text.x0, at.y + text.y0, at.x + text.x1, at.y + text.y1 });
    }
    return rects;
}

bool Overlap(const CRect& a, const CRect& b)
{
    return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1;
}

// Three obstacles side by side: every label leaves the obstacles and the other labels clear
// and stays in the drawing area.
TEST_F(CoordinateLabelDrawingTest, LabelsKeepClearOfObstaclesAndEachOther)
{
    m_course.RestoreRingSize(12000, 9600);
    CCourseSettings settings = m_course.GetSettings();
    settings.showObsCoords = true;
    m_course.SetSettings(settings);
    std::vector<CRect> obstacles;
    for (float x : { 3000.0f, 3200.0f, 3400.0f })
        obstacles.push_back(AddWithPortal({ x, 3000 }, 100, CPortal::kJump, { 0, -10000 }, { 150, 400 }).GetBounds());
    m_course.RebuildCoordinateLabels();

    const std::vector<CRect> labels = LabelRects(m_course);
    ASSERT_EQ(labels.size(), 3u);
    const CRect area = m_course.GetDrawingArea();
    for (size_t i = 0; i < labels.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_GE(labels[i].x0, area.x0);
        EXPECT_GE(labels[i].y0, area.y0);
        EXPECT_LE(labels[i].x1, area.x1);
        EXPECT_LE(labels[i].y1, area.y1);
        for (const CRect& obstacle : obstacles)
            EXPECT_FALSE(Overlap(labels[i], obstacle));
        for (size_t j = i + 1; j < labels.size(); ++j)
            EXPECT_FALSE(Overlap(labels[i], labels[j])) << j;
    }
    // Each stays near its own obstacle.
    for (size_t i = 0; i < labels.size(); ++i)
        EXPECT_LT(std::abs((labels[i].x0 + labels[i].x1) / 2 - (obstacles[i].x0 + obstacles[i].x1) / 2), 1500) << i;
}

}

