#include "ArchiveWriter.h"
#include "GeometryPrint.h"
#include "RecordingGraphics.h"
#include "course/Course.h"
#include "course/CourseBody.h"
#include "obstacles/MiniChute.h"
#include "obstacles/ShapeTypeLookup.h"
#include "rules/ShapeKinds.h"
#include "shapes/ShapeType.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Its type id is 400, and 380 (the window jump) in a previous-format file.
TEST(MiniChuteTest, PreviousFormatStoresItAsAWindowJump)
{
    const CShapeType* type = FindShapeType(Kind::MiniChute.typeId);
    ASSERT_NE(type, nullptr);
    CArchiveWriter previous;
    previous.SetVersion(3, 84);
    CArchiveWriter current;
    current.SetVersion(4, 34);
    EXPECT_EQ(type->GetTypeId(&previous), 380u);
    EXPECT_EQ(type->GetTypeId(&current), 400u);
    EXPECT_EQ(type->GetTypeId(nullptr), 400u);

    // The shape record in a body begins with that id.
    CCourse course;
    auto chute = CreateShapeAt(*type, &course, CTransform(), nullptr);
    ASSERT_NE(chute, nullptr);
    CArchiveWriter record;
    record.SetVersion(3, 84);
    WriteShapeRecord(record, *chute);
    EXPECT_EQ(record.GetData().substr(0, 2), std::string("\x7C\x01", 2));
}

TEST(MiniChuteTest, PassedEitherWayThroughItsEnds)
{
    CCourse course;
    auto chute = CreateShapeAt(*FindShapeType(Kind::MiniChute.typeId), &course, CTransform(), nullptr);
    EXPECT_EQ(chute->GetHandle(0), (CPoint { -180, 0 }));
    EXPECT_EQ(chute->GetHandle(1), (CPoint { 180, 0 }));
    EXPECT_EQ(chute->GetPortals().size(), 4u);
    EXPECT_FALSE(FindShapeType(Kind::MiniChute.typeId)->IsStandardKind());
}

// The base, then the cloth inside and outside: 65 rows of two vertices each, the arch half a
// circle of 180 round a centre 180 up.
TEST(MiniChuteTest, ClothArchesOverTheBase)
{
    CCourse course;
    auto chute = CreateShapeAt(*FindShapeType(Kind::MiniChute.typeId), &course, CTransform(), nullptr);
    CRecordingGraphics graphics;
    graphics.m_clearBatchAtEnd = false;
    chute->Describe3D(&graphics);
    const auto& cloth = graphics.m_primitives.back();
    float top = 0;
    for (const CVertex& v : cloth.vertices)
        top = std::max(top, v.z);
    EXPECT_NEAR(top, 360, 0.01);
    CRecordingGraphics map;
    chute->PrepareDrawingStyle(&map);
    chute->Describe2D(&map);
    EXPECT_EQ(std::ranges::count(map.m_calls, "EndPath"), 2);
}

}
