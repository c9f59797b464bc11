/*
 * Runs the table, barrel, gate and tango mat through one shared set of tests, then through tests
 * of their own. Cases() holds the expected gates, handles and answers for each kind; ObstacleTest
 * makes the shape on its own course and compares portals, handles, stored bytes and drawings with
 * them. Recording graphics and archive writers keep what was drawn or written so that it can be
 * read back. The later tests make shapes with MakeKind on a local course, and some change that
 * course afterwards to show that the shape follows its current settings.
 */
#include "ArchiveWriter.h"
#include "ExpectedCheck.h"
#include "RecordingGraphics.h"
#include "course/Course.h"
#include "measure/AppTexts.h"
#include "obstacles/ShapeTypeLookup.h"
#include "obstacles/Barrel.h"
#include "obstacles/Gate.h"
#include "obstacles/Table.h"
#include "obstacles/TangoMat.h"
#include "rules/ShapeKinds.h"
#include "shapes/Portal.h"
#include "shapes/ShapeType.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace {

struct CGateRow {
    CPoint position;
    CPoint direction;
    float halfWidth;
};

// The kinds as their obstacle drawings give them.
struct CObstacleCase {
    const char* name;
    uint32_t typeId;
    std::vector<CGateRow> gates;
    std::vector<CPoint> handles;
    bool portalsDiffer;
    bool hasReversePortal;
};

const std::vector<CObstacleCase>& Cases()
{
    static const std::vector<CObstacleCase> cases {
        { "Table", Kind::Table.typeId,
          { { { -180, 0 }, { -10000, 0 }, 180 }, { { 180, 0 }, { 10000, 0 }, 180 },
            { { 0, -180 }, { 0, -10000 }, 180 }, { { 0, 180 }, { 0, 10000 }, 180 } },
          { { -180, -180 }, { -180, 180 }, { 180, -180 }, { 180, 180 } }, true, false },
        { "Barrel", Kind::Barrel.typeId,
          { { { -240, 0 }, { -10000, 0 }, 0 }, { { 240, 0 }, { 10000, 0 }, 0 }, { { 0, -240 }, { 0, -10000 }, 0 },
            { { 0, 240 }, { 0, 10000 }, 0 } },
          { { -240, 0 }, { 240, 0 }, { 0, 240 }, { 0, -240 } }, false, true },
        { "Gate", Kind::Gate.typeId, { { { -240, -80 }, { -10000, 0 }, 0 }, { { 240, -80 }, { 10000, 0 }, 0 } },
          { { -360, 0 }, { 360, 0 } }, true, false },
        { "TangoMat", Kind::TangoMat.typeId, { { { -360, 0 }, { -10000, 0 }, 0 }, { { 360, 0 }, { 10000, 0 }, 0 } },
          { { -360, 0 }, { 360, 0 } }, false, false },
    };
    return cases;
}

// gtest finds this function by argument-dependent lookup; without it a failing case would be
// printed as raw bytes.
void PrintTo(const CObstacleCase& c, std::ostream* out)
{
    *out << c.name;
}

using CPortalKey = std::tuple<uint32_t, float, float, float, float, float>;

// Tuples give the portals a sort order and an exact comparison. Reversing a direction such as
// (-10000, 0) can give -0 for y, which still compares equal to 0.
CPortalKey KeyOf(uint32_t kind, CPoint position, CPoint direction, float halfWidth)
{
    return { kind, position.x, position.y, direction.x, direction.y, halfWidth };
}

class ObstacleTest : public testing::TestWithParam<CObstacleCase> {
protected:
    std::unique_ptr<CShape> Make()
    {
        // EXPECT is used in this helper because gtest's ASSERT macros need a function that returns
        // void.
        const CShapeType* type = FindShapeType(GetParam().typeId);
        EXPECT_NE(type, nullptr);
        std::unique_ptr<CShape> shape = CreateShapeAt(*type, &m_course, CTransform(), nullptr);
        EXPECT_NE(shape, nullptr);
        return shape;
    }

    // A fixture member, so it outlives the shapes, which are locals of the test bodies and are
    // given its address.
    CCourse m_course;
};

TEST_P(ObstacleTest, EveryGateIsALineAndAReversePortal)
{
    const auto shape = Make();
    // GateAnswers reads portals without this call, so creation has already made them. The rebuild
    // must replace them, as added ones would make the two vectors differ in length.
    shape->RebuildDerived();
    std::vector<CPortalKey> expected;
    // One gate gives two keys: the table's gate at (-180, 0) facing (-10000, 0) is a line there
    // and a reverse portal at the same place facing (10000, 0). Its four gates make eight portals.
    for (const CGateRow& gate : GetParam().gates) {
        expected.push_back(KeyOf(CPortal::kLine, gate.position, gate.direction, gate.halfWidth));
        expected.push_back(KeyOf(CPortal::kReverse, gate.position, gate.direction * -1, gate.halfWidth));
    }
    std::vector<CPortalKey> actual;
    for (const CPortal* portal : shape->GetPortals()) {
        EXPECT_EQ(portal->GetOwner(), shape.get());
        actual.push_back(KeyOf(portal->GetKindBits(), portal->GetPosition(), portal->GetDirection(),
                               portal->GetHalfWidth()));
    }
    // Both sides are sorted, so the order in which a shape lists its portals is free, while a
    // missing or doubled portal still fails.
    std::ranges::sort(expected);
    std::ranges::sort(actual);
    EXPECT_EQ(actual, expected);
}

TEST_P(ObstacleTest, HandlesAndOneCoordinatePoint)
{
    const auto shape = Make();
    const std::vector<CPoint>& handles = GetParam().handles;
    ASSERT_EQ(shape->GetHandleCount(), static_cast<int>(handles.size()));
    for (size_t i = 0; i < handles.size(); ++i) {
        EXPECT_EQ(shape->GetHandle(static_cast<int>(i)).x, handles[i].x) << i;
        EXPECT_EQ(shape->GetHandle(static_cast<int>(i)).y, handles[i].y) << i;
    }
    EXPECT_EQ(shape->GetCoordinatePointCount(), 1);
    EXPECT_EQ(shape->GetCoordinatePoint(0).x, 0);
    EXPECT_EQ(shape->GetEditLevel(), EditLevel::MoveAndRotate);
    EXPECT_EQ(shape->GetCategory(), ShapeCategory::Obstacle);
    // An index one past the last, 4 for the table, must raise exactly one check. The expectation
    // has to exist before the call that raises it.
    CExpectedCheck expected("SimpleObstacle");
    shape->GetHandle(static_cast<int>(handles.size()));
    EXPECT_EQ(expected.GetCount(), 1);
}

TEST_P(ObstacleTest, GateAnswers)
{
    const auto shape = Make();
    const CPortal* a = *shape->GetPortals().begin();
    // The base compares positions; the table and the gate call any two portals different.
    EXPECT_EQ(shape->PortalsDiffer(a, a), GetParam().portalsDiffer);
    // True for the barrel alone, although the first test finds kReverse portals for all four
    // kinds, so this answer can't be worked out from their presence.
    EXPECT_EQ(shape->HasReversePortal(), GetParam().hasReversePortal);
}

TEST_P(ObstacleTest, StoresNothingInTheCurrentFormat)
{
    const auto shape = Make();
    CArchiveWriter writer;
    // The version decides what is written, so it is set before SerializeExtra: at 3.84, further
    // down, the barrel and the gate do write data.
    writer.SetVersion(4, 34);
    shape->SerializeExtra(writer);
    EXPECT_EQ(writer.GetData(), "");
}

TEST_P(ObstacleTest, DrawsBothFaces)
{
    const auto shape = Make();
    CRecordingGraphics map;
    shape->PrepareDrawingStyle(&map);
    shape->Describe2D(&map);
    EXPECT_FALSE(map.m_calls.empty());
    CRecordingGraphics scene;
    shape->Describe3D(&scene);
    EXPECT_FALSE(scene.m_primitives.empty());
}

INSTANTIATE_TEST_SUITE_P(Kinds, ObstacleTest, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<CObstacleCase>& info) { return std::string(info.param.name); });

std::unique_ptr<CShape> MakeKind(uint32_t typeId, CCourse& course)
{
    // The id must belong to a known kind, since the lookup's result is dereferenced at once. The
    // caller owns the course and keeps it alive while the shape is in use.
    return CreateShapeAt(*FindShapeType(typeId), &course, CTransform(), nullptr);
}

TEST(ObstacleVersion3Test, BarrelIsWrittenAsAnEmptyOvalNumber)
{
    CCourse course;
    CArchiveWriter writer;
    writer.SetVersion(3, 84);
    MakeKind(Kind::Barrel.typeId, course)->SerializeExtra(writer);
    // Style code 1 (oval), not hidden, an empty text: its end mark.
    EXPECT_EQ(writer.GetData(), std::string("\x01\x00\x1D", 3));
}

TEST(ObstacleVersion3Test, GateIsWrittenAsItsRectangle)
{
    CCourse course;
    CArchiveWriter writer;
    writer.SetVersion(3, 84);
    MakeKind(Kind::Gate.typeId, course)->SerializeExtra(writer);
    // Built with the same writer and version, so the test fixes the order of the corners and the
    // closing zero but leaves the coding of a point to the writer.
    CArchiveWriter expected;
    expected.SetVersion(3, 84);
    for (CPoint corner : { CPoint { -240, -60 }, CPoint { 240, -60 }, CPoint { 240, 60 }, CPoint { -240, 60 } })
        expected.SerializePoint(corner);
    int32_t end = 0;
    expected.SerializeInt8(end);
    EXPECT_EQ(writer.GetData(), expected.GetData());
}

TEST(ObstacleVersion3Test, TableAndMatStoreNothing)
{
    CCourse course;
    for (uint32_t id : { Kind::Table.typeId, Kind::TangoMat.typeId }) {
        CArchiveWriter writer;
        writer.SetVersion(3, 84);
        MakeKind(id, course)->SerializeExtra(writer);
        EXPECT_EQ(writer.GetData(), "") << id;
    }
}

int CountSubshapes(const CRecordingGraphics& graphics)
{
    return static_cast<int>(std::ranges::count_if(
        graphics.m_calls, [](const std::string& call) { return call.starts_with("Subshape"); }));
}

TEST(TableTest, StandsOnLegsOnlyAboveTheSkirt)
{
    CCourse course;
    const auto table = MakeKind(Kind::Table.typeId, course);
    // The height changes after the table is made, so Describe3D must read it from the course as it
    // draws. At 40 there are no legs; at 41 there are 4 corners with 3 pieces each, 12 in all.
    course.SetJumpSettings(40, 480, 4);
    CRecordingGraphics low;
    table->Describe3D(&low);
    EXPECT_EQ(CountSubshapes(low), 0);
    course.SetJumpSettings(41, 480, 4);
    CRecordingGraphics high;
    table->Describe3D(&high);
    // A leg, a joint and a rail at each corner.
    EXPECT_EQ(CountSubshapes(high), 12);
}

TEST(TableTest, SymbolIsASquareWithItsLetter)
{
    CCourse course;
    const auto table = MakeKind(Kind::Table.typeId, course);
    CRecordingGraphics graphics;
    table->Describe2D(&graphics);
    ASSERT_EQ(graphics.m_texts.size(), 1u);
    EXPECT_EQ(graphics.m_texts[0], GetString(UiText::LetterT));
}

TEST(TableTest, DrawKeyFollowsTheJumpHeight)
{
    CCourse course;
    const auto table = MakeKind(Kind::Table.typeId, course);
    // The first key is taken at the height a new course starts with, the second at 300; the same
    // table must give different bytes.
    CArchiveWriter low;
    table->AddDrawKey(low);
    course.SetJumpSettings(300, 480, 4);
    CArchiveWriter high;
    table->AddDrawKey(high);
    EXPECT_NE(low.GetData(), high.GetData());
}

// The bracket at three quarters of the line width, the crosses at half of that.
TEST(GateTest, SymbolNarrowsItsLines)
{
    CCourse course;
    const auto gate = MakeKind(Kind::Gate.typeId, course);
    CRecordingGraphics graphics;
    gate->PrepareDrawingStyle(&graphics);
    gate->Describe2D(&graphics);
    // Read after the drawing, so this is the width still in force when Describe2D ended.
    EXPECT_FLOAT_EQ(graphics.GetState().m_lineWidth, 11.25f);
}

}
