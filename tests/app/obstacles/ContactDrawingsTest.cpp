// The contact obstacles' drawings, part by part: each named part of the map and of the model
// at the place and the size the kind's dimensions give it. Dog walk of 1440 at 480, A-frame of
// 1080 at 660, seesaw of 1440 tilted, the sway bridge of its one size.

#include "ModelParts.h"
#include "ObstacleFixtures.h"
#include "course/Course.h"
#include "rules/ShapeKinds.h"
#include "rules/SpecList.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// The record of a kind's two sizes, and the seesaw's length with its mode.
std::string Sizes(float a, float b)
{
    CArchiveWriter writer;
    writer.SerializeFloat16(a);
    writer.SerializeFloat16(b);
    return writer.GetData();
}

// The length takes 16 bits and the mode a single byte after it, so this record cannot be built
// with Sizes.
std::string SeeSawRecord(float length, int32_t mode)
{
    CArchiveWriter writer;
    writer.SerializeFloat16(length);
    writer.SerializeInt8(mode);
    return writer.GetData();
}

class ContactDrawingsTest : public testing::Test {
protected:
    // An empty record leaves the shape with the sizes it was made with. EXPECT_NE does not stop
    // the helper, so the null test guards the read, and the callers assert on the result before
    // they use it.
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

// Dog walk: e = 720 + sqrt(1440^2 - 480^2). Its leg frames stand at 680 from the middle, their
// feet 0.577 H out and in, leaning to meet under the top plank; their posts 10 square at 49 to
// 59 either side. Only their long sides are measured: the two frames' tops meet. Seesaw: its plank tilted by asin((225 - (1 - cos a) c) / 720), c = 10 / 1.5,
// about (-c sin a, H') so that its -x end touches the ground.
TEST_F(ContactDrawingsTest, ModelPartsStandWhereTheSizesPutThem)
{
    // Half the top plank plus the ground covered by a ramp 1440 long that rises 480: 720 +
    // 1357.645.
    const float e = 720 + std::sqrt(1440.0f * 1440 - 480 * 480);
    ASSERT_NEAR(e, 2077.645f, 0.01f);
    // The feet stand 0.577 * 480 = 276.96 from the frame's top. The post's centre line climbs from
    // 5 to 472.5, which is 467.5, so it leans about 30.6 degrees from the vertical. Its half
    // thickness of 5 then adds 5 cos(lean) = 4.3 in x and 5 sin(lean) = 2.5 in z at each end.
    const float spread = 0.577f * 480;
    const float lean = std::atan2(spread, 480 - 12.5f);
    const float c = 10 / 1.5f;
    // The angle depends on the pivot height and the height on the angle, so a first estimate is
    // corrected once. asin(225 / 720) is 18.21 degrees; that tilt lowers the plank's middle by
    // 0.33, and the second pass gives 18.18 degrees.
    float tilt = std::asin(225 / 720.0f);
    tilt = std::asin((225 - (1 - std::cos(tilt)) * c) / 720);
    // The middle of the plank's underside turns about the tube's centre at radius c. It starts on
    // top at 225, and the tilt takes it down by (1 - cos) c to about 224.67 and sideways by c sin
    // to about -2.08.
    const float pivotHeight = 225 - (1 - std::cos(tilt)) * c;
    const float ox = -c * std::sin(tilt);
    // Turns a place on the plank into model coordinates: x runs along the plank from its middle
    // and z upwards from its underside. A positive x comes out higher, so the +x end is the raised
    // one. The rows read just x and z from the result.
    const auto alongPlank = [&](float x, float z) {
        return CVector3 { ox + x * std::cos(tilt) - z * std::sin(tilt), 0, pivotHeight + x * std::sin(tilt) + z * std::cos(tilt) };
    };
    // A tilted zone's bounds come from different corners. At the low end the top corner reaches
    // furthest towards -x and the foot lies lowest, at about 0; at the high end the foot reaches
    // furthest towards +x and the top corner lies highest. The zones run from 300 to 720 along a
    // plank 15 thick.
    const CVector3 lowFoot = alongPlank(-720, 0);
    const CVector3 lowTop = alongPlank(-720, 15);
    const CVector3 zoneEnd = alongPlank(-300, 0);
    const CVector3 zoneEndTop = alongPlank(-300, 15);
    const CVector3 highTop = alongPlank(720, 15);
    const CVector3 highFoot = alongPlank(720, 0);
    // Height of the tube's centre, 218.33, so that its top touches 225, where the level plank
    // would rest.
    const float p = 225 - c;

    struct CRow {
        uint32_t typeId;
        std::string record;
        CModelPart part;
    };
    const std::string dogWalk = Sizes(1440, 480);
    const std::string seeSaw = SeeSawRecord(1440, 1);
    const std::vector<CRow> rows {
        { Kind::DogWalk.typeId, dogWalk, { "dog walk top plank", 16, { -720.5f, 720.5f, -61, 61, 464, 481 }, { -720, 720, -60, 60, 465, 480 } } },
        { Kind::DogWalk.typeId, dogWalk,
          { "dog walk outer leg frame's post", 2, { 675, 962, 48.9f, 59.1f, 2, 476 },
            { 680 - 5 * std::cos(lean), 680 + spread + 5 * std::cos(lean), 49, 59, 5 - 5 * std::sin(lean),
              472.5f + 5 * std::sin(lean) }, 100 } },
        { Kind::DogWalk.typeId, dogWalk,
          { "dog walk inner leg frame's post at -x", 2, { -685, -398, -59.1f, -48.9f, 2, 476 },
            { -680 - 5 * std::cos(lean), -680 + spread + 5 * std::cos(lean), -59, -49, 5 - 5 * std::sin(lean),
              472.5f + 5 * std::sin(lean) }, 100 } },
        { Kind::DogWalk.typeId, dogWalk,
          { "dog walk ground brace joining the feet", 4, { 400, 960, 50.9f, 57.1f, 1.9f, 8.1f },
            { 680 - spread, 680 + spread, 51, 57, 2, 8 } } },
        { Kind::SeeSaw.typeId, seeSaw,
          { "seesaw contact zone down at -x", 6, { -700, -250, -61, 61, -0.1f, 160 },
            { lowTop.x, zoneEnd.x, -60, 60, lowFoot.z, zoneEndTop.z } } },
        { Kind::SeeSaw.typeId, seeSaw,
          { "seesaw contact zone up at +x", 6, { 250, 700, -61, 61, 300, 480 },
            { alongPlank(300, 15).x, highFoot.x, -60, 60, alongPlank(300, 0).z, highTop.z } } },
        { Kind::SeeSaw.typeId, seeSaw, { "seesaw pivot tube", 2, { -c - 0.1f, c + 0.1f, -110.1f, 110.1f, p - c - 0.1f, p + c + 0.1f },
                         { -c, c, -110, 110, p - c, p + c } } },
        { Kind::SwayBridge.typeId, "", { "sway bridge's deck side rail", 2, { -390.1f, 390.1f, -120.1f, -109.9f, -0.1f, 10.1f },
                     { -390, 390, -120, -110, 0, 10 } } },
        { Kind::SwayBridge.typeId, "", { "sway bridge's end post", 2, { 379.9f, 390.1f, 109.9f, 120.1f, 9.9f, 180.1f },
                     { Kind::WindowJump.typeId, 390, 110, 120, 10, 180 } } },
    };
    // Each row gets a shape and a facet list of its own, so parts drawn for one row cannot match
    // another.
    for (const CRow& row : rows) {
        auto shape = Make(row.typeId, row.record);
        ASSERT_NE(shape, nullptr);
        CColouredFacets model;
        DrawModel(*shape, model);
        ExpectModelPart(model, *shape, row.part, 0.1f);
    }
}

// The map's named rectangles, filled as the kind's parts are: contact zones in the fill colour,
// the parts between blank, the approach zones in the highlight colour at their distance and
// width before the ends.
TEST_F(ContactDrawingsTest, MapPartsStandWhereTheSizesPutThem)
{
    // A named local, so that it lives until the loop at the end has drawn its maps.
    const CApproachZonesShown shown;
    float walkDistance = 0;
    float walkWidth = 0;
    // The distances and widths are asked of the course's own rules, so the expected approach zones
    // follow those rules instead of fixed figures.
    m_course.GetSpecList().GetDogWalkSafetyZone(walkDistance, walkWidth);
    float frameDistance = 0;
    float frameWidth = 0;
    m_course.GetSpecList().GetAFrameSafetyZone(frameDistance, frameWidth);
    float sawDistance = 0;
    float sawWidth = 0;
    m_course.GetSpecList().GetSeeSawSafetyZone(sawDistance, sawWidth);
    // A width of zero would turn the expected approach zones into rectangles without area. One
    // zero factor makes the product zero and stops the test here.
    ASSERT_GT(walkWidth * frameWidth * sawWidth, 0);

    const float walkEnd = 720 + std::sqrt(1440.0f * 1440 - 480 * 480);
    // Half the A-frame's ground length: a side of 1080 that rises 660 covers 854.87. The contact
    // zone starts at 0.566 of that, about 483.9.
    const float frameFoot = std::sqrt(1080.0f * 1080 - 660 * 660);
    const float frameZone = 0.566f * frameFoot;
    // Comes to 678.8, less than the plank's half length of 720. The contact zones take the outer
    // half of it, from 339.4.
    const float sawEnd = 0.4714f * 1440;
    // The ramp is 480 long and rises 180, so it covers 444.97 beyond the deck's end at 390 and
    // stops at about 834.97.
    const float bridgeEnd = std::sqrt(480.0f * 480 - 180 * 180) + 390;

    // Names the part's role and not a colour, because the colours are asked of each shape in the
    // loop.
    enum class Fill { Zone, Blank, Approach };
    struct CRow {
        const char* name;
        uint32_t typeId;
        std::string record;
        CRect rect;
        Fill fill;
    };
    const std::string dogWalk = Sizes(1440, 480);
    const std::string aFrame = Sizes(1080, 660);
    const std::string seeSaw = SeeSawRecord(1440, 1);
    // Rectangles list the smaller x first. A zone's outer edge therefore comes first on the -x
    // side and last on the +x side. Approach zones are 120 deep, measured inwards from that outer
    // edge.
    const std::vector<CRow> rows {
        { "dog walk contact zone at -x", Kind::DogWalk.typeId, dogWalk, { -walkEnd, -60, -(walkEnd - 370), 60 }, Fill::Zone },
        { "dog walk leg mark", Kind::DogWalk.typeId, dogWalk, { 720 - 140, 60, 720 - 100, 120 }, Fill::Zone },
        { "dog walk walking surface", Kind::DogWalk.typeId, dogWalk, { -(walkEnd - 370), -60, walkEnd - 370, 60 }, Fill::Blank },
        { "dog walk approach zone at -x", Kind::DogWalk.typeId, dogWalk,
          { -(walkDistance + walkEnd), -walkWidth / 2, -(walkDistance + walkEnd - 120), walkWidth / 2 }, Fill::Approach },
        { "dog walk approach zone at +x", Kind::DogWalk.typeId, dogWalk,
          { walkDistance + walkEnd - 120, -walkWidth / 2, walkDistance + walkEnd, walkWidth / 2 }, Fill::Approach },
        { "A-frame contact zone at +x", Kind::AFrame.typeId, aFrame, { frameZone, -180, frameFoot, 180 }, Fill::Zone },
        { "A-frame upper ramps", Kind::AFrame.typeId, aFrame, { -frameZone, -180, frameZone, 180 }, Fill::Blank },
        { "A-frame approach zone at -x", Kind::AFrame.typeId, aFrame,
          { -(frameDistance + frameFoot), -frameWidth / 2, -(frameDistance + frameFoot - 120), frameWidth / 2 },
          Fill::Approach },
        { "A-frame approach zone at +x", Kind::AFrame.typeId, aFrame,
          { frameDistance + frameFoot - 120, -frameWidth / 2, frameDistance + frameFoot, frameWidth / 2 }, Fill::Approach },
        { "seesaw contact zone at -x", Kind::SeeSaw.typeId, seeSaw, { -sawEnd, -60, -sawEnd / 2, 60 }, Fill::Zone },
        { "seesaw fulcrum mark", Kind::SeeSaw.typeId, seeSaw, { -60, 60, 60, 120 }, Fill::Zone },
        { "seesaw middle", Kind::SeeSaw.typeId, seeSaw, { -sawEnd / 2, -60, sawEnd / 2, 60 }, Fill::Blank },
        { "seesaw approach zone before -x", Kind::SeeSaw.typeId, seeSaw,
          { -(sawEnd + sawDistance), -sawWidth / 2, -(sawEnd + sawDistance - 120), sawWidth / 2 }, Fill::Approach },
        { "sway bridge deck", 280, "", { -390, -120, 390, 120 }, Fill::Blank },
        { "sway bridge ramp at +x", 280, "", { 390, -120, bridgeEnd, 120 }, Fill::Zone },
    };
    for (const CRow& row : rows) {
        // Puts the row's name into failures raised further down, whose own message holds just the
        // rectangle's corners.
        SCOPED_TRACE(row.name);
        auto shape = Make(row.typeId, row.record);
        ASSERT_NE(shape, nullptr);
        CRecordingGraphics map;
        DrawMap(*shape, map);
        const CColor fill = row.fill == Fill::Zone ? shape->GetFillColour()
            : row.fill == Fill::Blank              ? shape->GetBackgroundColour()
                                                   : shape->GetHighlightColour();
        EXPECT_TRUE(MapHasRect(MapRects(map), row.rect, fill, 0.1f))
            << row.rect.x0 << " " << row.rect.y0 << " " << row.rect.x1 << " " << row.rect.y1;
    }
}

}
