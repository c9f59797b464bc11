// The collapsed tunnel's and the mini chute's drawings, part by part: each named part of the
// model and of the map at the place and the size the kind's dimensions give it. (The hoop
// tunnel's and the crawl tunnel's frames have tables of their own.)

#include "ModelParts.h"
#include "ObstacleFixtures.h"
#include "course/Course.h"
#include "rules/ShapeKinds.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// A collapsed tunnel of 960 with a barrel of 240: the mouth at -480, the barrel to -180 with
// its axis 4 + 120 up, the chute from there to 480, leaving the barrel round and lying flat
// from 2.5 diameters on, 4 / pi of its flat width wide at its end; the stand under the barrel's
// middle at -330, its wide floor plate 50 to 100 out. The mini chute: a base 384 by 360, 1 to
// 16 up, under a cloth whose half circle of 180 stands 180 up.
std::string CollapsedRecord(float length, float diameter)
{
    CArchiveWriter writer;
    SetBodyVersion(writer, 4);
    writer.SerializeFloat16(length);
    writer.SerializeFloat16(diameter);
    return writer.GetData();
}

CBox Around(const CBox& box)
{
    return { box.xmin - 0.1f, box.xmax + 0.1f, box.ymin - 0.1f, box.ymax + 0.1f, box.zmin - 0.1f, box.zmax + 0.1f };
}

TEST(TunnelDrawingsTest, ModelPartsStandWhereTheSizesPutThem)
{
    struct CRow {
        uint32_t typeId;
        CModelPart part;
    };
    const auto part = [](const char* name, int32_t colourPart, const CBox& extent) {
        return CModelPart { name, colourPart, Around(extent), extent };
    };
    const std::vector<CRow> rows {
        { Kind::CollapsedTunnel.typeId, { "barrel", 30, { -476, -184, -120.1f, 120.1f, 3.9f, 244.1f }, { -475, -185, -120, 120, 4, 244 } } },
        { Kind::CollapsedTunnel.typeId, part("rim at the mouth", 7, { -480, -470, -125, 125, -1, 249 }) },
        { Kind::CollapsedTunnel.typeId, { "chute", 31, { -180.1f, 480.1f, -240.1f, 240.1f, -0.1f, 244.1f }, { -180, 480, -240, 240, 0, 244 } } },
        { Kind::CollapsedTunnel.typeId, part("dark inner end", 31, { -190, -190, -120, 120, 4, 244 }) },
        { Kind::CollapsedTunnel.typeId, part("stand's wide floor plate", 2, { -280, -230, -160, 160, 0, 2 }) },
        { Kind::CollapsedTunnel.typeId, part("turned stand's wide floor plate", 2, { -430, -380, -160, 160, 0, 2 }) },
        { Kind::MiniChute.typeId, part("mini chute's base", 8, { -192, 192, -180, 180, 1, 16 }) },
        // The cloth's last row of x -193 and 191 given as they are.
        { Kind::MiniChute.typeId, part("mini chute's cloth over its base", 8, { -193, 192, -180, 180, 0, 360 }) },
    };
    for (const CRow& row : rows) {
        CCourse course;
        auto shape = MakeObstacle<CShape>(course, row.typeId);
        ASSERT_NE(shape, nullptr);
        if (row.typeId == Kind::CollapsedTunnel.typeId)
            ReadRecordInto(*shape, CollapsedRecord(960, 240), 4);
        CColouredFacets model;
        DrawModel(*shape, model);
        ExpectModelPart(model, *shape, row.part, 0.1f);
    }
}

TEST(TunnelDrawingsTest, MapPartsStandWhereTheSizesPutThem)
{
    struct CRow {
        const char* name;
        uint32_t typeId;
        CRect rect;
    };
    for (const CRow& row : { CRow { "collapsed tunnel's barrel", 50, { -480, -120, -180, 120 } },
                             CRow { "mini chute's barrel", 400, { -192, -180, -80, 160 } } }) {
        SCOPED_TRACE(row.name);
        CCourse course;
        auto shape = MakeObstacle<CShape>(course, row.typeId);
        ASSERT_NE(shape, nullptr);
        if (row.typeId == Kind::CollapsedTunnel.typeId)
            ReadRecordInto(*shape, CollapsedRecord(960, 240), 4);
        CRecordingGraphics map;
        shape->PrepareDrawingStyle(&map);
        DrawMap(*shape, map);
        EXPECT_TRUE(MapHasRect(MapRects(map), row.rect, shape->GetFillColour(), 0.05f));
    }
}

}
