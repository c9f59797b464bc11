#include "course/OldCourseText.h"

#include "MessageBox.h"
#include "StringTable.h"
#include "course/Course.h"
#include "course/CourseText.h"
#include "measure/AppTexts.h"
#include "measure/StorableRange.h"
#include "obstacles/ShapeTypeLookup.h"
#include "paths/ObsNumGroup.h"
#include "paths/TextShape.h"
#include "rules/JumpHeightTable.h"
#include "rules/SpecList.h"
#include "shapes/Shape.h"
#include "shapes/ShapeType.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <sstream>

namespace {

constexpr CStringTable::Id kUnreadLinesMessage = UiText::MessageSomeLinesCourse;
// Ten units to the inch; the ring is 10 to 250 feet each way.
constexpr double kUnitsPerInch = 10;
constexpr double kMinRingInches = 120;
constexpr double kMaxRingInches = 3000;
// What a missing number reads as.
constexpr double kMissing = -999;
constexpr double kFullTurn = 360;

struct CInches {
    double first { 0 };
    double second { 0 };
};

// Cuts a trailing "(a b)" off the line and gives its two inch values (0 for what does not
// read as a number).
CInches CutInchPair(std::string& line)
{
    CInches inches;
    const size_t open = line.rfind('(');
    if (line.empty() || line.back() != ')' || open == std::string::npos)
        return inches;
    std::istringstream pair(line.substr(open + 1, line.size() - open - 2));
    if (!(pair >> inches.first))
        inches.first = 0;
    if (!(pair >> inches.second))
        inches.second = 0;
    line.erase(open);
    return inches;
}

double ReadNumber(std::istream& in)
{
    double value = kMissing;
    if (!(in >> value))
        return kMissing;
    return value;
}

// A coordinate in units, held to what a body stores while it is still a double: a number of
// any size becomes a position the course can save as it shows it.
float ToCoordinate(double units)
{
    if (std::isnan(units))
        return 0;
    return static_cast<float>(std::clamp(units, static_cast<double>(kMinStorableCoordinate),
                                         static_cast<double>(kMaxStorableCoordinate)));
}

float RingLength(double feet, double inches)
{
    return static_cast<float>(std::clamp(feet * 12 + inches, kMinRingInches, kMaxRingInches) * kUnitsPerInch);
}

void ResetSettings(CCourse& course)
{
    CCourseSettings settings = course.GetSettings();
    settings.showObsCoords = false;
    settings.displayOriginX = 0;
    settings.displayOriginY = 2;
    settings.show3D = false;
    settings.camera3D = false;
    course.SetSettings(settings);
    course.SetMargins({});
    course.RestoreSpecList(DefaultSpecListIndex());
    const CJumpHeightTable& heights = course.GetSpecList().GetJumpHeights();
    const float jumpHeight = heights.GetDefaultHeight();
    float longJumpLength = 0;
    int32_t longJumpPlanks = 0;
    heights.Lookup(jumpHeight, longJumpLength, longJumpPlanks);
    course.SetJumpSettings(jumpHeight, longJumpLength, longJumpPlanks);
    course.ApplyHouseModeDefaults();
}

void ReadDimensions(CCourse& course, std::string line)
{
    const CInches inches = CutInchPair(line);
    std::istringstream in(line);
    std::string word;
    while (in >> word && word != "Dimensions") {
    }
    const double width = ReadNumber(in);
    const double height = ReadNumber(in);
    course.RestoreRingSize(RingLength(width, inches.first), RingLength(height, inches.second));
}

// One shape line; false when it makes no shape.
bool ReadShapeLine(CCourse& course, std::string line, bool merge)
{
    const CInches inches = CutInchPair(line);
    std::istringstream in(line);
    std::string fileName;
    in >> fileName;
    const double x = ReadNumber(in);
    const double y = ReadNumber(in);
    const double angle = ReadNumber(in);
    if (angle < kMissing + 1)
        return false;
    const CShapeType* type = FindShapeTypeByFileName(fileName);
    if (!type)
        return false;
    // A kind whose shape class is not built reads as an unknown one.
    std::unique_ptr<CShape> shape = type->CreateShape();
    if (!shape)
        return false;

    // Feet up from the bottom edge of the ring; the angle reduced to one turn while it is
    // exact, so that any number read gives an angle a body stores.
    CTransform placement;
    placement.SetTranslation2D({ ToCoordinate((x * 12 + inches.first) * kUnitsPerInch),
                                 ToCoordinate(course.GetHeight() - (y * 12 + inches.second) * kUnitsPerInch) });
    placement.RotateZ(static_cast<float>(-std::fmod(angle, kFullTurn)));
    shape->Init(&course, type, placement, DisplayState::Normal);
    in >> std::ws;
    shape->ReadLegacyText(fileName, in);
    shape->SetSelected(merge);
    CShape* added = shape.release();
    course.InsertIntoShapeSet(added);
    added->Rebuild();
    return true;
}

}

bool ReadOldCourseText(CCourse& course, std::istream& stream, const std::string& dimensionsLine, bool merge,
                       bool showMessages)
{
    // The settings of an old course and its ring.
    if (!merge) {
        ResetSettings(course);
        ReadDimensions(course, dimensionsLine);
    }

    // A shape a line up to the end line; a line that makes no shape is skipped.
    bool complete = true;
    bool shapesLeftOut = false;
    std::string line;
    for (;;) {
        if (!ReadTextLine(stream, line, true) && line.empty()) {
            complete = false;
            break;
        }
        if (line.starts_with("End Trevalle"))
            break;
        if (!course.HasRoomForShape())
            shapesLeftOut = true;
        else if (!ReadShapeLine(course, line, merge))
            complete = false;
    }

    // The margins that header and footer texts ask for, once every line is read; a paste only
    // raises the course's margins and keeps its shapes.
    if (merge)
        course.SetMargins(CTextShape::RaisedLegacyMargins(course));
    else
        CTextShape::ApplyLegacyMargins(course);

    // A series that runs unbroken numbers itself from now on.
    for (const std::unique_ptr<CObsNumGroup>& group : course.GetObsNumGroups())
        if (group->IsConsecutive(false))
            group->SetAutoNumber(true);

    course.AfterLoad(merge);

    // What could not be read.
    if (!complete && showMessages)
        CMessageBox::Show(GetString(kUnreadLinesMessage), CMessageBox::kWarning, {});
    if (shapesLeftOut && showMessages)
        CCourse::ShowShapeLimitMessage();
    return complete && !shapesLeftOut;
}
