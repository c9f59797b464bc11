// The weave poles', the table's, the pause box's, the barrel's and the tango mat's drawings, part by part: each named part of
// the model and of the map at the place and the size the kind's settings give it.

#include "ModelParts.h"
#include "ObstacleFixtures.h"
#include "course/Course.h"
#include "rules/ShapeKinds.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// A weave poles record: count, spacing, guide wires, channel.
std::string WeaveRecord(int32_t count, float spacing, bool wires, float channel)
{
    CArchiveWriter writer;
    SetBodyVersion(writer, 4);
    writer.SerializeInt8(count);
    writer.SerializeFloat16(spacing);
    writer.Serialize(wires);
    writer.SerializeFloat16(channel);
    return writer.GetData();
}

class OtherObstacleDrawingsTest : public testing::Test {
protected:
    OtherObstacleDrawingsTest() { m_course.SetJumpSettings(600, m_course.GetLongJumpLength(), m_course.GetLongJumpPlanks()); }

    std::unique_ptr<CShape> Make(uint32_t typeId, const std::string& record)
    {
        auto shape = MakeObstacle<CShape>(m_course, typeId);
        EXPECT_NE(shape, nullptr);
        if (shape && !record.empty())
            ReadRecordInto(*shape, record, 4);
        return shape;
    }

    CCourse m_course;
};

CBox Around(const CBox& box)
{
    return { box.xmin - 0.1f, box.xmax + 0.1f, box.ymin - 0.1f, box.ymax + 0.1f, box.zmin - 0.1f, box.zmax + 0.1f };
}

// Weave poles of 12 at 120 in a channel of 100: half length 660, pole i at -660 + 120 i, the
// even ones at +50 and the odd at -50 across (the model's y runs against the map's), each 10
// thick banded from 70 to 100; feet 30 wide reaching 15 to 125 out on alternate sides. The
// table at the jump height of 600: top 5 and skirt 35 deep over its 360 square, a leg 550
// long at each corner 155 in, and the foot rail 310 long. The pause box: each side of pipes
// 97.5 and bands 30 in its side's colour, from its corner at -240. The barrel 120 about its
// axis and 335 high, its hoops 5 thick at 117 and 217; the tango mat flat at 4 with its tabs
// out to 210, its posts 392.5 high at (+-292.5, +-210).
TEST_F(OtherObstacleDrawingsTest, ModelPartsStandWhereTheSettingsPutThem)
{
    struct CRow {
        uint32_t typeId;
        std::string record;
        CModelPart part;
    };
    const std::string weave = WeaveRecord(12, 120, false, 100);
    const auto part = [](const char* name, int32_t colourPart, const CBox& extent) {
        return CModelPart { name, colourPart, Around(extent), extent };
    };
    const std::vector<CRow> rows {
        { Kind::WeavePoles.typeId, weave, part("first pole's foot piece", 17, { -665, -655, 45, 55, 0, 70 }) },
        { Kind::WeavePoles.typeId, weave, part("second pole's lowest band", 21, { -545, -535, -55, -45, 70, 100 }) },
        { Kind::WeavePoles.typeId, weave, part("last pole's top piece and collar", 17, { 655, 665, -55, -45, 300, 390 }) },
        { Kind::WeavePoles.typeId, weave, part("base rail", 2, { -720, 720, -15, 15, 0, 2 }) },
        { Kind::WeavePoles.typeId, weave, part("first pole's foot", 2, { -675, -645, 15, 125, 0, 2 }) },
        { Kind::WeavePoles.typeId, weave, part("second pole's foot, the other way", 2, { -555, -525, -125, -15, 0, 2 }) },
        { Kind::Table.typeId, "", part("table top", 6, { -180, 180, -180, 180, 595, 600 }) },
        { Kind::Table.typeId, "", part("table skirt", 16, { -180, 180, -180, 180, 560, 595 }) },
        { Kind::Table.typeId, "", part("table leg", 17, { -165, -145, -165, -145, 10, 560 }) },
        { Kind::Table.typeId, "", part("table foot rail", 17, { -155, 155, -165, -145, 0, 20 }) },
        { Kind::PauseBox.typeId, "", part("pause box's first band", 21, { -142.5f, -112.5f, -247.5f, -232.5f, 0, 15 }) },
        { Kind::PauseBox.typeId, "", part("pause box's second pipe", 17, { -112.5f, -15, -247.5f, -232.5f, 0, 15 }) },
        { Kind::PauseBox.typeId, "", part("pause box's band on the next side", 22, { 232.5f, 247.5f, -142.5f, -112.5f, 0, 15 }) },
        { Kind::Barrel.typeId, "", { "barrel", 0, { -120.1f, 120.1f, -120.1f, 120.1f, -0.1f, 335.1f }, { -120, 120, -120, 120, 0, 335 } } },
        { Kind::Barrel.typeId, "", part("barrel's lower hoop", 0, { -125, 125, -125, 125, 112, 122 }) },
        { Kind::Barrel.typeId, "", part("barrel's upper hoop", 0, { -125, 125, -125, 125, 212, 222 }) },
        { Kind::TangoMat.typeId, "", part("tango mat with its tabs", 16, { -360, 360, -210, 210, 4, 4 }) },
        { Kind::TangoMat.typeId, "", part("tango mat's corner post", 17, { 285, 300, 202.5f, 217.5f, 0, 392.5f }) },
    };
    for (const CRow& row : rows) {
        auto shape = Make(row.typeId, row.record);
        ASSERT_NE(shape, nullptr);
        CColouredFacets model;
        DrawModel(*shape, model);
        ExpectModelPart(model, *shape, row.part, 0.05f);
    }
}

// Guide wires hang at 0.8 of the course's jump height, their clip rings reaching 11 above it
// or, on every other pair of wires turned over, below it.
TEST_F(OtherObstacleDrawingsTest, GuideWiresHangAtTheJumpHeight)
{
    for (float height : { 300.0f, 600.0f }) {
        m_course.SetJumpSettings(height, m_course.GetLongJumpLength(), m_course.GetLongJumpPlanks());
        auto poles = Make(Kind::WeavePoles.typeId, WeaveRecord(12, 120, true, 0));
        ASSERT_NE(poles, nullptr);
        CColouredFacets model;
        DrawModel(*poles, model);
        const CBox wires = ExtentOf(model.FacetsIn(poles->GetPartColour(4)));
        EXPECT_NEAR(wires.zmin, 0.8f * height - 11, 0.05f) << height;
        EXPECT_NEAR(wires.zmax, 0.8f * height + 11, 0.05f) << height;
    }
}

// The map: the poles' background over the row and across the channel; the table's and the
// pause box's squares.
TEST_F(OtherObstacleDrawingsTest, MapPartsStandWhereTheSettingsPutThem)
{
    struct CRow {
        const char* name;
        uint32_t typeId;
        std::string record;
        CRect rect;
    };
    const std::vector<CRow> rows {
        { "weave poles' background", Kind::WeavePoles.typeId, WeaveRecord(12, 120, false, 100), { -690, -110, 690, 110 } },
        { "single pole's background", Kind::WeavePoles.typeId, WeaveRecord(1, 120, false, 0), { -30, -60, 30, 60 } },
        { "table", Kind::Table.typeId, "", { -180, -180, 180, 180 } },
        { "pause box", Kind::PauseBox.typeId, "", { -240, -240, 240, 240 } },
    };
    for (const CRow& row : rows) {
        SCOPED_TRACE(row.name);
        auto shape = Make(row.typeId, row.record);
        ASSERT_NE(shape, nullptr);
        CRecordingGraphics map;
        DrawMap(*shape, map);
        EXPECT_TRUE(MapHasRect(MapRects(map), row.rect, shape->GetBackgroundColour(), 0.05f));
    }
}

}
