/*
 * Builds courses of dog and human figures and writes them out as seed inputs. One course of six
 * figures is serialised in both format versions, as a body and as text. The damaged seeds start
 * from a course with a single figure, whose own record is located in the finished body and swapped
 * for hand-made bytes, so everything around it stays well formed.
 */
#include "FigureSeeds.h"

#include "ArchiveWriter.h"
#include "CourseSamples.h"
#include "FuzzSupport.h"
#include "course/Course.h"
#include "course/CourseBody.h"
#include "course/CourseText.h"
#include "obstacles/ShapeTypeLookup.h"
#include "paths/DogPose.h"
#include "paths/DogShape.h"
#include "paths/HumanPose.h"
#include "paths/HumanShape.h"
#include "shapes/ShapeType.h"

#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// Binary mode keeps the bytes exact: a 0x0A inside a record would otherwise become 0x0D 0x0A on
// Windows. An existing seed of the same name is overwritten.
void Put(const fs::path& folder, const std::string& name, const std::string& bytes)
{
    const fs::path programFolder = folder / "CourseTextFuzz";
    fs::create_directories(programFolder);
    std::ofstream(programFolder / name, std::ios::binary) << bytes;
}

template <typename Shape>
Shape& Place(CCourse& course, uint32_t typeId, CPoint at, float degrees)
{
    // The pointer form of the cast gives null when the type id makes another class, which the next
    // check reports.
    auto* shape = dynamic_cast<Shape*>(&PlaceShape(course, *FindShapeType(typeId), at, degrees));
    FuzzRequire(shape != nullptr, "a figure kind makes its shapes");
    return *shape;
}

void FillFigures(CCourse& course)
{
    course.RestoreRingSize(12000, 9600);
    const float heights[] = { 0, -1, 300 };
    for (int i = 0; i < 3; ++i) {
        auto& dog = Place<CDogShape>(course, CDogShape::kTypeId, { 2000.0f + 3000 * i, 2500 }, 40.0f * i);
        // Steps through the presets by three: offsets 1, 4 and 7 from the first id.
        dog.GetPose().CopyValues(dog.GetPose().GetPresetPose(CDogPose::kFirstPresetId + 3 * i + 1));
        dog.SetHeight(heights[i]);
        dog.SetScale(100 + 50 * i);
        dog.Rebuild();
    }
    for (int i = 0; i < 3; ++i) {
        auto& human = Place<CHumanShape>(course, CHumanShape::kTypeId, { 2000.0f + 3000 * i, 7000 }, -35.0f * i);
        const CJointTable& preset = human.GetPose().GetPresetPose(CHumanPose::kFirstPresetId + i + 1);
        human.GetPose().CopyValues(preset);
        human.GetPose().CopyExtraState(preset);
        // Set after both copies, so 0, 1 or 2 stays whatever the preset brought along.
        human.GetPose().SetSecondHandShape(i);
        human.SetScale(80 + 20 * i);
        human.Rebuild();
    }
}

// One figure of the kind with its record's bytes replaced.
std::string DamagedBody(uint32_t typeId, const std::string& damaged, bool previous)
{
    CCourse course(L"Seed", L"");
    course.RestoreRingSize(12000, 9600);
    CShape& shape = PlaceShape(course, *FindShapeType(typeId), { 4321, 5678 }, 0);
    CArchiveWriter record;
    // Must match the version of the body written below, since the record is found there by its
    // exact bytes.
    record.SetVersion(previous ? 3 : 4, previous ? 84 : 34);
    shape.SerializeExtra(record);
    std::string body = WriteCourseBody(course, { .previousVersion = previous });
    const size_t at = body.find(record.GetData());
    FuzzRequire(at != std::string::npos, "a figure's record lies in its body");
    // The replacement may differ in length; the bytes after the record just move up or back.
    body.replace(at, record.GetData().size(), damaged);
    return (previous ? "b" : "B") + body;
}

}

void WriteFigureSeeds(const fs::path& folder)
{
    CCourse course(L"Seed", L"");
    FillFigures(course);
    for (bool previous : { false, true }) {
        const std::string version = previous ? "v3" : "v4";
        Put(folder, "figures-body-" + version,
            (previous ? "b" : "B") + WriteCourseBody(course, { .previousVersion = previous }));
        Put(folder, "figures-text-" + version, CourseText(course, { .previousVersion = previous }));
    }
    // A previous-version person with a label, both arms raised: the label becomes a text.
    Put(folder, "human-label-v3",
        DamagedBody(CHumanShape::kTypeId, std::string("Handler\x1D\x02\x02\x78\x00", 12), true));
    // Hand shapes 7 and -3, every joint at 127 and a scale of -5.
    Put(folder, "human-out-of-range",
        DamagedBody(CHumanShape::kTypeId, std::string("\x07\xFD") + std::string(22, '\x7F') + "\xFB\xFF", false));
    // A pose of every joint at -128, a height of -30000 and a scale of 0; then a record that
    // ends inside the pose.
    Put(folder, "dog-out-of-range",
        DamagedBody(CDogShape::kTypeId, std::string(24, '\x80') + std::string("\xD0\x8A\x00\x00", 4), false));
    // Two joint bytes, 5 and 10, where a full pose takes 24; what followed the record in the body
    // now comes straight after them.
    Put(folder, "dog-short", DamagedBody(CDogShape::kTypeId, std::string("\x05\x0A", 2), false));
}
