// Every kind of the contact obstacles, the pause box and the weave poles as the registry makes
// it: written, read into a new shape and written again, in both versions, the bytes stay; and
// its drawings carry no coordinate that is not a number, at its defaults and at sizes a file
// or a dialog may give.

#include "FiniteGraphics.h"
#include "ObstacleFixtures.h"
#include "dialogs/ShapePropertiesDlg.h"
#include "obstacles/AFrame.h"
#include "obstacles/Crossover.h"
#include "obstacles/DogWalk.h"
#include "obstacles/SeeSaw.h"
#include "obstacles/ShapeTypeLookup.h"
#include "obstacles/WeavePoles.h"
#include "rules/ShapeKinds.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

struct CKindRow {
    const char* name;
    uint32_t typeId;
    // Sizes away from the defaults: the crossover's with a height its planks cannot reach,
    // the other plank kinds' the shortest and steepest a file gives.
    void (*resize)(CShape& shape);
};

void NoSizes(CShape& /*shape*/) {}

const CKindRow kKinds[] = {
    { "AFrame", Kind::AFrame.typeId, [](CShape& s) { static_cast<CAFrame&>(s).SetSize(480, 479); } },
    { "Crossover", Kind::Crossover.typeId,
      [](CShape& s) {
          auto& crossover = static_cast<CCrossover&>(s);
          crossover.SetSize(303, 700, 900);
          crossover.SetLayout(CCrossover::Layout::TwoAtRightAngle);
      } },
    { "DogWalk", Kind::DogWalk.typeId, [](CShape& s) { static_cast<CDogWalk&>(s).SetSize(480, 346); } },
    { "PauseBox", Kind::PauseBox.typeId, NoSizes },
    { "SeeSaw", Kind::SeeSaw.typeId,
      [](CShape& s) {
          static_cast<CSeeSaw&>(s).SetPlankLength(CSeeSaw::kShortestPlank);
          static_cast<CSeeSaw&>(s).SetMode(CSeeSaw::Mode::Level);
      } },
    { "SwayBridge", Kind::SwayBridge.typeId, NoSizes },
    { "SwingPlank", Kind::SwingPlank.typeId, NoSizes },
    { "WeavePoles", Kind::WeavePoles.typeId,
      [](CShape& s) {
          auto& weave = static_cast<CWeavePoles&>(s);
          weave.SetPoleCount(7);
          weave.SetSpacing(210);
          weave.SetChannel(66);
          weave.SetGuideWires(true);
      } },
};

class ContactKindTest : public testing::TestWithParam<CKindRow> {
protected:
    std::unique_ptr<CShape> Make() { return MakeObstacle<CShape>(m_course, GetParam().typeId); }

    CCourse m_course;
};

TEST_P(ContactKindTest, IsBuiltByTheRegistry)
{
    const auto shape = Make();
    ASSERT_NE(shape, nullptr);
    EXPECT_EQ(shape->GetType(), FindShapeType(GetParam().typeId));
    EXPECT_NE(shape->GetType()->CreatePropertiesDialog(&m_course, shape->GetType()->GetDisplayNameId()), nullptr);
}

TEST_P(ContactKindTest, WrittenReadAndWrittenAgainGivesTheSameBytes)
{
    for (bool resized : { false, true }) {
        auto shape = Make();
        if (resized)
            GetParam().resize(*shape);
        shape->Rebuild();
        for (int32_t major : { 3, 4 }) {
            const std::string record = RecordOf(*shape, major);
            auto read = Make();
            ReadRecordInto(*read, record, major);
            EXPECT_EQ(RecordOf(*read, major), record) << major << (resized ? " resized" : "");
            EXPECT_EQ(read->GetHandleCount(), shape->GetHandleCount());
            for (int i = 0; i < shape->GetHandleCount(); ++i)
                EXPECT_EQ(read->GetHandle(i), shape->GetHandle(i)) << i;
        }
    }
}

TEST_P(ContactKindTest, DrawsOnlyNumbers)
{
    for (bool resized : { false, true }) {
        auto shape = Make();
        if (resized)
            GetParam().resize(*shape);
        shape->Rebuild();
        CFiniteGraphics device;
        shape->GetFace2D().Draw(&device);
        shape->GetFace3D().Draw(&device);
        EXPECT_EQ(device.m_nonFinite, 0) << (resized ? "resized" : "defaults");
        CColouredFacets model;
        DrawModel(*shape, model);
        EXPECT_FALSE(model.m_facets.empty());
        for (int i = 0; i < shape->GetHandleCount(); ++i)
            EXPECT_TRUE(std::isfinite(shape->GetHandle(i).x) && std::isfinite(shape->GetHandle(i).y));
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, ContactKindTest, testing::ValuesIn(kKinds),
                         [](const auto& info) { return std::string(info.param.name); });

}
