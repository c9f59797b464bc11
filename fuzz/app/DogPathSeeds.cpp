/*
 * Builds two courses on the same set of obstacles, one with ordinary dog paths and one with
 * damaged ones, and writes each as a body in both format versions. Obstacles go in before paths,
 * since the fitted path is drawn across them and the numbered path takes its group from a number
 * already placed. Each path is driven as a drag would drive it, then changed through its setters
 * or its point list. The files land in the CourseTextFuzz folder, in the bare body form that
 * target accepts.
 */
#include "DogPathSeeds.h"

#include "CourseSamples.h"
#include "FuzzSupport.h"
#include "GeometryMath.h"
#include "course/Course.h"
#include "course/CourseBody.h"
#include "obstacles/ShapeTypeLookup.h"
#include "paths/DogPath.h"
#include "paths/EndLine.h"
#include "paths/FittedPathMode.h"
#include "paths/FreePathMode.h"
#include "paths/NumberedPathMode.h"
#include "paths/ObstacleNumber.h"
#include "rules/ShapeKinds.h"

#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr uint32_t kJumpTypeId = Kind::SingleBarJump.typeId;
constexpr uint32_t kTunnelTypeId = Kind::Tunnel.typeId;
constexpr uint32_t kWeavePolesTypeId = Kind::WeavePoles.typeId;
constexpr uint32_t kEndLineTypeId = Kind::EndLine.typeId;
constexpr uint32_t kNumberTypeId = Kind::ObstacleNumber.typeId;

void Put(const fs::path& folder, const std::string& name, const std::string& bytes)
{
    const fs::path programFolder = folder / "CourseTextFuzz";
    fs::create_directories(programFolder);
    // Binary mode keeps the body's bytes as they are; text mode on Windows would turn each newline
    // byte into two.
    std::ofstream(programFolder / name, std::ios::binary) << bytes;
}

CDogPath& NewPath(CCourse& course)
{
    // The cast is on a pointer, so another kind gives null and reaches the check below instead of
    // throwing.
    auto* path = dynamic_cast<CDogPath*>(&PlaceShape(course, *FindShapeTypeByFileName("DogPath"), {}, 0));
    FuzzRequire(path != nullptr, "the dog path kind makes dog paths");
    return *path;
}

// A path drawn in the mode through the corners, as a user's drag gives it.
CDogPath& DrawPath(CCourse& course, const CDogPathMode& mode, const std::vector<CPoint>& corners)
{
    CDogPath& path = NewPath(course);
    path.SetMode(mode);
    CTransform placement;
    placement.SetTranslation2D(corners.front());
    path.SetPlacement(placement);
    path.MoveTo(corners.front());
    for (size_t i = 1; i < corners.size(); ++i) {
        const CPoint leg = corners[i] - corners[i - 1];
        // The extra step keeps each move under 30 units and the count above zero: a leg of 3000
        // gives 101 steps of about 29.7, and a leg of zero length gives one.
        const int steps = static_cast<int>(Length2D(leg) / 30) + 1;
        for (int k = 1; k <= steps; ++k)
            path.DragTo(corners[i - 1] + leg * (static_cast<float>(k) / static_cast<float>(steps)));
    }
    path.EndMove();
    path.Rebuild();
    return path;
}

void AddNumber(CCourse& course, CPoint at, const wchar_t* text)
{
    auto& number = dynamic_cast<CObstacleNumber&>(PlaceShape(course, *FindShapeType(kNumberTypeId), at, 0));
    number.SetNumberText(text);
    number.JoinGroup(false);
    number.Rebuild();
}

// Three jumps, a tunnel, weave poles, start and finish and the numbers 1 to 5.
void FillWithObstacles(CCourse& course)
{
    course.RestoreRingSize(12000, 9600);
    PlaceShape(course, *FindShapeType(kJumpTypeId), { 2000, 2000 }, 0);
    PlaceShape(course, *FindShapeType(kJumpTypeId), { 5000, 2000 }, 30);
    PlaceShape(course, *FindShapeType(kTunnelTypeId), { 8000, 3000 }, 90);
    PlaceShape(course, *FindShapeType(kWeavePolesTypeId), { 6000, 6000 }, 0);
    PlaceShape(course, *FindShapeType(kJumpTypeId), { 2500, 7000 }, -45);
    auto& start = dynamic_cast<CEndLine&>(PlaceShape(course, *FindShapeType(kEndLineTypeId), { 800, 1000 }, 0));
    auto& finish = dynamic_cast<CEndLine&>(PlaceShape(course, *FindShapeType(kEndLineTypeId), { 1000, 8500 }, 0));
    start.SetLineKind(static_cast<int32_t>(CEndLine::LineKind::Start));
    finish.SetLineKind(static_cast<int32_t>(CEndLine::LineKind::Finish));
    start.Rebuild();
    finish.Rebuild();
    // Each number stands 600 units from its obstacle, in running order: the jump at 2000, 2000 has
    // its number at 2000, 2600, the tunnel at 8000, 3000 has its at 8600, 3000.
    const CPoint numbers[] = { { 2000, 2600 }, { 5000, 2600 }, { 8600, 3000 }, { 6000, 6600 }, { 2500, 7600 } };
    for (size_t i = 0; i < std::size(numbers); ++i)
        AddNumber(course, numbers[i], std::to_wstring(i + 1).c_str());
}

void AddPaths(CCourse& course)
{
    // The legs cross the obstacles in number order: the first runs down x = 2000 through the jump
    // at y = 2000, and the last ends on the jump at 2500, 7000.
    CDogPath& fitted = DrawPath(course, GetFittedPathMode(),
                                { { 2000, 3500 }, { 2000, 500 }, { 5000, 500 }, { 5000, 3500 }, { 8000, 4500 },
                                  { 8000, 1500 }, { 6000, 4500 }, { 6000, 7500 }, { 2500, 7000 } });
    fitted.SetArrowFreq(2);
    fitted.SetDiscrim(true);
    CDogPath& free = DrawPath(course, GetFreePathMode(), { { 500, 500 }, { 11000, 9000 }, { 11000, 500 } });
    free.SetShowLength(false);
    free.SetUnits(7);
    // Only the first number found gets a path. The break must stay right after it, because NewPath
    // places a shape in the course whose shapes this loop is walking.
    for (const CShape* shape : course.GetShapes()) {
        if (const auto* number = dynamic_cast<const CObstacleNumber*>(shape)) {
            CDogPath& numbered = NewPath(course);
            numbered.GetPoints().clear();
            numbered.SetObsNumGroup(number->GetGroup());
            numbered.SetMode(GetNumberedPathMode());
            numbered.Rebuild();
            break;
        }
    }
}

// Values out of range, a single point and none.
void AddDamagedPaths(CCourse& course)
{
    CDogPath& odd = DrawPath(course, GetFreePathMode(), { { 3000, 4000 }, { 4000, 4500 } });
    odd.SetArrowFreq(9);
    odd.SetUnits(99);
    CDogPath& single = DrawPath(course, GetFreePathMode(), { { 3000, 5000 }, { 4000, 5500 } });
    // The point list is cut after DrawPath has finished, and no Rebuild follows here.
    single.GetPoints().resize(1);
    CDogPath& none = DrawPath(course, GetFreePathMode(), { { 3000, 6000 }, { 4000, 6500 } });
    none.GetPoints().clear();
}

}

void WriteDogPathSeeds(const fs::path& folder)
{
    CCourse course(L"Seed", L"");
    FillWithObstacles(course);
    AddPaths(course);
    // The fuzz target takes off the first letter and wraps the rest in an envelope: "B" for
    // version 4, "b" for version 3. Letter and previousVersion must agree.
    Put(folder, "dogpaths-v4", "B" + WriteCourseBody(course, {}));
    Put(folder, "dogpaths-v3", "b" + WriteCourseBody(course, { .previousVersion = true }));
    CCourse damaged(L"Seed", L"");
    FillWithObstacles(damaged);
    AddDamagedPaths(damaged);
    Put(folder, "dogpaths-damaged-v4", "B" + WriteCourseBody(damaged, {}));
    Put(folder, "dogpaths-damaged-v3", "b" + WriteCourseBody(damaged, { .previousVersion = true }));
}
