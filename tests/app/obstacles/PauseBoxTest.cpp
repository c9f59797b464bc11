// The pause box: its gates and handles, its square and letter, its frame, and the reading of
// its record, which the previous format also gives the tango mat.

#include "CourseSamples.h"
#include "MessageBox.h"
#include "ObstacleFixtures.h"
#include "StringTable.h"
#include "course/CourseBody.h"
#include "measure/AppTexts.h"
#include "obstacles/CylinderPart.h"
#include "obstacles/PauseBox.h"
#include "obstacles/ShapeTypeLookup.h"
#include "obstacles/SquarePart.h"
#include "obstacles/Table.h"
#include "rules/ShapeKinds.h"
#include "shapes/Portal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

namespace {

// Each side carries two portals at its middle, 240 from the centre: a kLine one pointing out of
// the box and a kReverse one pointing in. On the side at x = -240 the line points to (-10000, 0)
// and the reverse to (10000, 0). The half width of 240 lets a gate span its whole side.
TEST(PauseBoxTest, EverySideIsAGateEitherWay)
{
    CCourse course;
    auto box = MakeObstacle<CPauseBox>(course, Kind::PauseBox.typeId);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->GetCategory(), ShapeCategory::Obstacle);
    EXPECT_EQ(box->GetEditLevel(), EditLevel::MoveAndRotate);
    using CGate = std::tuple<uint32_t, float, float, float, float, float>;
    std::vector<CGate> gates;
    for (const CPortal* portal : box->GetPortals())
        gates.emplace_back(portal->GetKindBits(), portal->GetPosition().x, portal->GetPosition().y,
                           portal->GetDirection().x, portal->GetDirection().y, portal->GetHalfWidth());
    // Sorting makes the comparison independent of the order in which the box hands out its
    // portals. The expected list must therefore stand in ascending tuple order: by kind bits
    // first, then by x and y.
    std::ranges::sort(gates);
    const uint32_t line = CPortal::kLine;
    const uint32_t reverse = CPortal::kReverse;
    EXPECT_EQ(gates, (std::vector<CGate> {
                         { reverse, -240, 0, 10000, 0, 240 },
                         { reverse, 0, -240, 0, 10000, 240 },
                         { reverse, 0, 240, 0, -10000, 240 },
                         { reverse, 240, 0, -10000, 0, 240 },
                         { line, -240, 0, -10000, 0, 240 },
                         { line, 0, -240, 0, -10000, 240 },
                         { line, 0, 240, 0, 10000, 240 },
                         { line, 240, 0, 10000, 0, 240 },
                     }));
    const CPortal* a = box->GetPortals().front();
    // The answer is true even for one portal compared with itself, and HasReversePortal is false
    // although four of the portals above carry kReverse. Neither can be worked out from the portal
    // list.
    EXPECT_TRUE(box->PortalsDiffer(a, a));
    EXPECT_FALSE(box->HasReversePortal());
    // The box adds no bytes of its own to a record, in version 3 or 4.
    for (int32_t major : { 3, 4 })
        EXPECT_EQ(RecordOf(*box, major), "");
}

TEST(PauseBoxTest, HandlesAreTheCornersTakenModuloFour)
{
    CCourse course;
    auto box = MakeObstacle<CPauseBox>(course, Kind::PauseBox.typeId);
    ASSERT_EQ(box->GetHandleCount(), 4);
    const CPoint corners[] = { { -240, -240 }, { -240, 240 }, { 240, -240 }, { 240, 240 } };
    // Nine indices go twice round the four corners and one step into a third round, so 8 must give
    // corner 0 again.
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(box->GetHandle(i).x, corners[i % 4].x) << i;
        EXPECT_EQ(box->GetHandle(i).y, corners[i % 4].y) << i;
    }
    // Written out as numbers, this does not lean on the modulo in the loop above: 5 % 4 is 1, the
    // corner at (-240, 240).
    EXPECT_EQ(box->GetHandle(5).x, -240);
    EXPECT_EQ(box->GetHandle(5).y, 240);
    EXPECT_EQ(box->GetCoordinatePointCount(), 1);
    EXPECT_EQ(box->GetCoordinatePoint(0).x, 0);
}

TEST(PauseBoxTest, MapIsAWhiteSquareWithItsLetter)
{
    CCourse course;
    auto box = MakeObstacle<CPauseBox>(course, Kind::PauseBox.typeId);
    CRecordingGraphics map;
    DrawMap(*box, map);
    ASSERT_FALSE(map.m_pathStates.empty());
    // The square has to be the first path drawn. The letter is looked for among the texts, so it
    // adds nothing to this check.
    const CDrawingState& square = map.m_pathStates[0];
    EXPECT_EQ(square.m_fillColor, box->GetBackgroundColour());
    EXPECT_EQ(square.m_strokeColor, box->GetForegroundColour());
    EXPECT_EQ(square.m_lineWidth, 30);
    EXPECT_EQ(square.m_brushType, kSolidBrush);
    EXPECT_EQ(map.m_texts, std::vector<std::wstring> { GetString(UiText::LetterP) });
}

TEST(PauseBoxTest, AComparisonBoxIsHatchedAndKeyedApart)
{
    CCourse course;
    auto box = MakeObstacle<CPauseBox>(course, Kind::PauseBox.typeId);
    // Built with the same side of 480 as the part compared at the end, so the size cannot be what
    // sets the two keys apart.
    const CSquarePart normal(*box, 480);
    CCourse other;
    PlaceShape(other, *FindShapeType(Kind::PauseBox.typeId), { 3000, 3000 }, 0);
    course.LoadComparisonCourse(other, false, false);
    // The size is asserted before begin() is dereferenced, as an empty set would have no first
    // shape.
    ASSERT_EQ(course.GetComparisonShapes().size(), 1u);
    const CShape& compared = **course.GetComparisonShapes().begin();
    ASSERT_EQ(compared.GetDisplayState(), DisplayState::Comparison);
    CRecordingGraphics map;
    DrawMap(compared, map);
    ASSERT_FALSE(map.m_pathStates.empty());
    EXPECT_EQ(map.m_pathStates[0].m_brushType, kHatchBrush);
    EXPECT_EQ(map.m_pathStates[0].m_fillColor, compared.GetBackgroundColour());
    EXPECT_NE(CSquarePart(compared, 480).GetKey(), normal.GetKey());
}

TEST(PauseBoxTest, FrameIsFourSidesOfPipesAndBands)
{
    CCourse course;
    auto box = MakeObstacle<CPauseBox>(course, Kind::PauseBox.typeId);
    CColouredFacets model;
    DrawModel(*box, model);
    ASSERT_TRUE(model.AllFinite());
    // The expected extents follow from the fittings' balls: with the axis 7.5 above the ground, a
    // radius of 9 reaches from -1.5 to 16.5 in height, and 240 + 9 gives 249 sideways.
    const CBox all = ExtentOf(model.m_facets);
    // The pipes on the ground along the sides, the corner fittings' balls (radius 9 about the
    // pipes' axis) a little beyond them.
    EXPECT_NEAR(all.xmin, -249, 1.5);
    EXPECT_NEAR(all.xmax, 249, 1.5);
    EXPECT_NEAR(all.zmin, -1.5, 0.5);
    EXPECT_NEAR(all.zmax, 16.5, 1.5);
    // Each side's bands in its own part's colour, three of them along that side.
    const int32_t frame = box->GetPartColourIndex(17);
    // Finding a side by colour works only while the four parts have different colours. Two sides
    // sharing one would be measured together and come out far longer than a single row of bands.
    for (int32_t part : { 21, 22, 23, 24 }) {
        const CPauseBox::CQuarter quarter(box->GetPartColourIndex(part), frame);
        EXPECT_EQ(model.CountDrawn(quarter), 1) << part;
        const CBox bands = ExtentOf(model.FacetsIn(box->GetPartColour(part)));
        // The outer bands are centred 127.5 to either side of the middle and are 30 wide, so the
        // row measures 255 + 30 = 285. The larger of the two extents is the one along the side,
        // whichever way the side runs.
        EXPECT_NEAR(std::max(bands.xmax - bands.xmin, bands.ymax - bands.ymin), 2 * 127.5f + 30, 0.5) << part;
    }
    const CCylinderPart pipe(frame, nullptr, 97.5f, 15);
    // Four pipes to a side make 16. Along one side, four pipes of 97.5 and three bands of 30 fill
    // 390 + 90 = 480, the whole side.
    EXPECT_EQ(model.CountDrawn(pipe), 16);
}

// The previous format stores the tango mat as a pause box: both read back through the pause
// box's record, and the shapes after them keep their places.
TEST(PauseBoxTest, TheTangoMatsSubstituteReadsBackAsAPauseBox)
{
    // Reading with showMessages on would report trouble through this presenter, so a complaint
    // about the substituted record fails the test instead of waiting for an answer.
    CMessageBox::SetPresenter([](const std::wstring&, CMessageBox::Style, const std::vector<CMessageBox::CButtonSpec>&) {
        ADD_FAILURE() << "a message was shown";
        return CMessageBox::OK;
    });
    CCourse course;
    course.RestoreRingSize(12000, 9600);
    PlaceShape(course, *FindShapeType(Kind::TangoMat.typeId), { 3000, 3000 }, 30);
    PlaceShape(course, *FindShapeType(Kind::PauseBox.typeId), { 6000, 3000 }, -45);
    PlaceShape(course, *FindShapeType(Kind::Table.typeId), { 9000, 6000 }, 90);
    CCourse read;
    ASSERT_TRUE(ReadCourseBody(read, WriteCourseBody(course, { .previousVersion = true }), { .showMessages = true }));
    std::vector<std::tuple<uint32_t, float, float, float>> shapes;
    for (const CShape* shape : read.GetShapes())
        shapes.emplace_back(shape->GetType()->GetTypeId(nullptr), shape->GetPosition().x, shape->GetPosition().y,
                            std::round(shape->GetPlacement().GetRotation()));
    // The list is compared unsorted, so the order of the shapes counts too. The table comes last
    // on purpose: if the mat's record were longer or shorter than the pause box's reader expects,
    // the table would be read from the wrong bytes.
    EXPECT_EQ(shapes, (std::vector<std::tuple<uint32_t, float, float, float>> {
                          { 220, 3000, 3000, 30 }, { 220, 6000, 3000, -45 }, { 300, 9000, 6000, 90 } }));
    // The presenter is shared by the whole program, so it is put back for the tests that run
    // afterwards.
    CMessageBox::SetPresenter(nullptr);
}

}
