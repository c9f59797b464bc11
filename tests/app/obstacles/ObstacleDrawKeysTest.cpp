// The tunnels', contact obstacles' and other obstacles' draw keys: each changes with every
// setting the face's drawing reads, so that a changed setting redraws the face.

#include "ObstacleFixtures.h"
#include "Preferences.h"
#include "course/Course.h"
#include "rules/ShapeKinds.h"
#include "rules/SpecList.h"
#include "shapes/ShapeFace.h"
#include "shapes/ShapeType.h"

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <ostream>
#include <memory>
#include <string>
#include <vector>

namespace {

using FaceMode = CShape::FaceMode;

// Runs the fields in the order given, which has to be the order in which the shape reads them, as
// the bytes carry no names. The version is set before the first field and matches the 4 that the
// tests pass to ReadRecordInto.
std::string Record(std::initializer_list<std::function<void(CArchiveWriter&)>> fields)
{
    CArchiveWriter writer;
    SetBodyVersion(writer, 4);
    for (const auto& field : fields)
        field(writer);
    return writer.GetData();
}

// Gives a step that Record runs later, so the value is captured by copy. The captured copy is
// const inside the lambda, hence the local v for the archive call.
std::function<void(CArchiveWriter&)> F16(float value)
{
    return [value](CArchiveWriter& w) {
        float v = value;
        w.SerializeFloat16(v);
    };
}

std::function<void(CArchiveWriter&)> I8(int32_t value)
{
    return [value](CArchiveWriter& w) {
        int32_t v = value;
        w.SerializeInt8(v);
    };
}

// Written through Serialize as a bool, not as a number through SerializeInt8; the weave record has
// both kinds of field side by side.
std::function<void(CArchiveWriter&)> Flag(bool value)
{
    return [value](CArchiveWriter& w) {
        bool v = value;
        w.Serialize(v);
    };
}

// A spec list whose dog walk approach zone differs from the first one's.
int OtherDogWalkZoneList()
{
    // Searches on a course of its own, so trying out the lists leaves the tested course alone. The
    // zone of a new course is the one to differ from.
    CCourse course;
    float depth = 0;
    float width = 0;
    course.GetSpecList().GetDogWalkSafetyZone(depth, width);
    for (int index = 1; index < 19; ++index) {
        course.RestoreSpecList(index);
        float otherDepth = 0;
        float otherWidth = 0;
        course.GetSpecList().GetDogWalkSafetyZone(otherDepth, otherWidth);
        // A difference in either measure is enough, and the first such index from 1 to 18 is
        // returned.
        if (otherDepth != depth || otherWidth != width)
            return index;
    }
    return -1;
}

// One setting and the face whose key must notice it. The test applies before and zonesShown ahead
// of the first key and change between the two keys.
struct CKeyCase {
    const char* name;
    uint32_t typeId;
    FaceMode face;
    // The shape's record before the change, or empty for its defaults.
    std::string before;
    // Changes a setting: the course's or the shape's.
    std::function<void(CCourse&, CShape&)> change;
    // The approach zones shown before and after.
    bool zonesShown { false };
};

void PrintTo(const CKeyCase& c, std::ostream* out)
{
    *out << c.name;
}

// The lambda keeps a copy of the record, since the temporary that Record returns is gone by the
// time the test runs the change.
std::function<void(CCourse&, CShape&)> ReadRecord(const std::string& record)
{
    return [record](CCourse&, CShape& shape) { ReadRecordInto(shape, record, 4); };
}

// The long jump's length and planks are passed back as they are, so the height is the one setting
// that differs.
std::function<void(CCourse&, CShape&)> JumpHeight(float height)
{
    return [height](CCourse& course, CShape&) {
        course.SetJumpSettings(height, course.GetLongJumpLength(), course.GetLongJumpPlanks());
    };
}

// Changes a preference and neither the course nor the shape; the fixture's destructor turns it off
// again.
void ShowApproachZones(CCourse&, CShape&)
{
    SetPrefInt(L"PrefShowApproachSafetyZone", 1);
}

// Moves the first part of the type's list to the next colour index, say from 3 to 4, so the new
// index differs from the old whatever the shape began with.
void RecolourFirstPart(CCourse&, CShape& shape)
{
    const int32_t part = shape.GetType()->GetPartColours().GetParts().front().first;
    shape.GetPartColours().SetColourIndex(part, shape.GetPartColourIndex(part) + 1);
}

class ObstacleDrawKeysTest : public testing::TestWithParam<CKeyCase> {
protected:
    // Also runs when an assertion ends the test early, so zones shown for one case don't appear in
    // the next one's first key.
    ~ObstacleDrawKeysTest() override { SetPrefInt(L"PrefShowApproachSafetyZone", 0); }
};

// Takes the key, makes one change, rebuilds the shape and takes the key again. If the two are
// equal, the key misses that setting and the face would keep its old drawing.
TEST_P(ObstacleDrawKeysTest, KeyChangesWithTheSetting)
{
    const CKeyCase& c = GetParam();
    CCourse course;
    // A known starting height, so that the cases that set 300 make a real change.
    course.SetJumpSettings(600, course.GetLongJumpLength(), course.GetLongJumpPlanks());
    auto shape = MakeObstacle<CShape>(course, c.typeId);
    ASSERT_NE(shape, nullptr);
    if (!c.before.empty())
        ReadRecordInto(*shape, c.before, 4);
    // Set ahead of the first key, so that showing the zones is not itself the difference and the
    // other spec list has to be.
    if (c.zonesShown)
        SetPrefInt(L"PrefShowApproachSafetyZone", 1);
    shape->UpdateFaceKey(c.face);
    // The cast gives both branches the common base type, so face refers to the shape's own face
    // and shows its later key too.
    const CShapeBase& face = c.face == FaceMode::Map ? static_cast<const CShapeBase&>(shape->GetFace2D()) : shape->GetFace3D();
    // A copy, as the second UpdateFaceKey changes the key behind the reference.
    const std::string before = face.GetKey();
    c.change(course, *shape);
    // Comes between the change and the second key, so the key is taken from a shape rebuilt with
    // the new setting.
    shape->Rebuild();
    shape->UpdateFaceKey(c.face);
    EXPECT_NE(face.GetKey(), before);
}

// Starting records, with fields in reading order: plank length and height for the dog walk and the
// A-frame, plank length and position for the seesaw.
const std::string kDogWalk = Record({ F16(1440), F16(480) });
const std::string kAFrame = Record({ F16(1080), F16(660) });
const std::string kSeeSaw = Record({ F16(1440), I8(1) });
// Layout and table width come first, and the height is last.
const std::string kCrossover = Record({ I8(0), F16(320), F16(1440), F16(480) });
// Pole count, spacing, guide wires and channel. The wires are on, which the jump height case
// needs: they hang at 0.8 of the height, so going from 600 to 300 moves them from 480 to 240.
const std::string kWeave = Record({ I8(12), F16(120), Flag(true), F16(0) });

// A changed record repeats the starting one except for a single field, such as 1440 to 1200 with
// 480 kept, so a failing case names the setting that the key leaves out. Kinds with an empty
// record start from their defaults.
INSTANTIATE_TEST_SUITE_P(
    Settings, ObstacleDrawKeysTest,
    testing::Values(
        CKeyCase { "dog walk plank length", Kind::DogWalk.typeId, FaceMode::Map, kDogWalk, ReadRecord(Record({ F16(1200), F16(480) })) },
        CKeyCase { "dog walk height", Kind::DogWalk.typeId, FaceMode::Scene3D, kDogWalk, ReadRecord(Record({ F16(1440), F16(400) })) },
        CKeyCase { "dog walk approach zones", Kind::DogWalk.typeId, FaceMode::Map, kDogWalk, ShowApproachZones },
        CKeyCase { "dog walk zones of another organisation", Kind::DogWalk.typeId, FaceMode::Map, kDogWalk,
                   [](CCourse& course, CShape&) { course.RestoreSpecList(OtherDogWalkZoneList()); }, true },
        CKeyCase { "dog walk colours", Kind::DogWalk.typeId, FaceMode::Scene3D, kDogWalk, RecolourFirstPart },
        CKeyCase { "A-frame plank length", Kind::AFrame.typeId, FaceMode::Map, kAFrame, ReadRecord(Record({ F16(960), F16(660) })) },
        CKeyCase { "A-frame height", Kind::AFrame.typeId, FaceMode::Scene3D, kAFrame, ReadRecord(Record({ F16(1080), F16(590) })) },
        CKeyCase { "A-frame approach zones", Kind::AFrame.typeId, FaceMode::Map, kAFrame, ShowApproachZones },
        CKeyCase { "seesaw plank length", Kind::SeeSaw.typeId, FaceMode::Scene3D, kSeeSaw, ReadRecord(Record({ F16(1200), I8(1) })) },
        CKeyCase { "seesaw laid flat", Kind::SeeSaw.typeId, FaceMode::Map, kSeeSaw, ReadRecord(Record({ F16(1440), I8(2) })) },
        CKeyCase { "seesaw approach zone", Kind::SeeSaw.typeId, FaceMode::Map, kSeeSaw, ShowApproachZones },
        CKeyCase { "crossover layout", Kind::Crossover.typeId, FaceMode::Map, kCrossover,
                   ReadRecord(Record({ I8(3), F16(320), F16(1440), F16(480) })) },
        CKeyCase { "crossover table width", Kind::Crossover.typeId, FaceMode::Scene3D, kCrossover,
                   ReadRecord(Record({ I8(0), F16(360), F16(1440), F16(480) })) },
        CKeyCase { "crossover height", Kind::Crossover.typeId, FaceMode::Scene3D, kCrossover,
                   ReadRecord(Record({ I8(0), F16(320), F16(1440), F16(400) })) },
        CKeyCase { "weave pole count", Kind::WeavePoles.typeId, FaceMode::Map, kWeave, ReadRecord(Record({ I8(11), F16(120), Flag(true), F16(0) })) },
        CKeyCase { "weave spacing", Kind::WeavePoles.typeId, FaceMode::Scene3D, kWeave, ReadRecord(Record({ I8(12), F16(100), Flag(true), F16(0) })) },
        CKeyCase { "weave guide wires", Kind::WeavePoles.typeId, FaceMode::Map, kWeave, ReadRecord(Record({ I8(12), F16(120), Flag(false), F16(0) })) },
        CKeyCase { "weave channel", Kind::WeavePoles.typeId, FaceMode::Scene3D, kWeave, ReadRecord(Record({ I8(12), F16(120), Flag(true), F16(100) })) },
        CKeyCase { "weave wires at the jump height", Kind::WeavePoles.typeId, FaceMode::Scene3D, kWeave, JumpHeight(300) },
        CKeyCase { "table at the jump height", Kind::Table.typeId, FaceMode::Scene3D, "", JumpHeight(300) },
        CKeyCase { "table colours", Kind::Table.typeId, FaceMode::Map, "", RecolourFirstPart },
        CKeyCase { "crawl tunnel cover at the jump height", Kind::CrawlTunnel.typeId, FaceMode::Scene3D, "", JumpHeight(300) },
        CKeyCase { "pause box colours", Kind::PauseBox.typeId, FaceMode::Scene3D, "", RecolourFirstPart },
        CKeyCase { "swing plank colours", Kind::SwingPlank.typeId, FaceMode::Scene3D, "", RecolourFirstPart },
        CKeyCase { "hoop tunnel colours", Kind::HoopTunnel.typeId, FaceMode::Scene3D, "", RecolourFirstPart },
        CKeyCase { "sway bridge colours", Kind::SwayBridge.typeId, FaceMode::Scene3D, "", RecolourFirstPart }),
    [](const testing::TestParamInfo<CKeyCase>& info) {
        // GoogleTest takes letters, digits and underscores in these names, so "A-frame height"
        // becomes A_frame_height. Names must still differ after the replacement. The cast keeps
        // isalnum from getting a negative char, for which it is undefined.
        std::string name;
        for (const char* p = info.param.name; *p; ++p)
            name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
        return name;
    });

}
