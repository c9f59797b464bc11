#pragma once
// What a course holds, at the precision its body stores it, so that a test or a fuzz program
// can check a course after a round trip or an undo against the course it came from: ring,
// margins, organisation, jump settings, every setting, both view records, the course's own
// coordinate points and every shape by kind, position, angle, part colours and the kind's
// own data.

#include "ArchiveWriter.h"
#include "GeometryMath.h"
#include "GeometryPrint.h"
#include "course/Course.h"
#include "course/CourseBody.h"
#include "shapes/Shape.h"
#include "shapes/ShapeType.h"
#include "rules/SpecList.h"
#include "shapes/ViewCamera.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

struct CShapeFacts {
    uint32_t typeId { 0 };
    // As a body stores it (AsStored).
    CPoint position;
    // The angle in whole degrees from 0 to 359, as a body stores it.
    int32_t degrees { 0 };
    // (part, palette index) in the kind's order.
    std::vector<std::pair<int32_t, int32_t>> colours;
    // The kind's own data as a current-format record holds it.
    std::string data;

    bool operator==(const CShapeFacts&) const = default;
};

struct CCourseSnapshot {
    float width { 0 };
    float height { 0 };
    CMargins margins;
    int32_t specList { 0 };
    float jumpHeight { 0 };
    float longJumpLength { 0 };
    int32_t longJumpPlanks { 0 };
    CCourseSettings settings;
    // The 3D camera record and the map view record as the archive writes them.
    std::string camera3D;
    std::string mapView;
    // As a body stores them (AsStored).
    std::vector<CPoint> coordinatePoints;
    std::vector<CShapeFacts> shapes;
    std::vector<CShapeFacts> comparisonShapes;

    bool operator==(const CCourseSnapshot&) const = default;
};

// An angle as a body stores it: whole degrees, 0 for one that is no number, here brought
// into 0 to 359.
inline int32_t WholeDegrees(float degrees)
{
    if (!std::isfinite(degrees))
        return 0;
    const auto whole = static_cast<int32_t>(std::lround(std::fmod(static_cast<double>(degrees), 360.0)));
    return (whole % 360 + 360) % 360;
}

// A point as a body stores it: whole units, each held to the 16-bit range. (Where the model
// lets a value past that range, its own tests say so; here the course is compared as stored.)
inline CPoint AsStored(const CPoint& point)
{
    const CPoint whole = RoundToWholeUnits(point);
    return { std::clamp(whole.x, -32768.0f, 32767.0f), std::clamp(whole.y, -32768.0f, 32767.0f) };
}

// The kind's own data as a record of the current format holds it, or of the previous one where
// `previous` (a version that may store a kind in a form of its own).
inline CShapeFacts FactsOf(CShape& shape, bool previous = false)
{
    CArchiveWriter data;
    if (previous) {
        data.SetVersion(kPreviousFormatMajor, kPreviousFormatMinor);
        data.SetContinuousPoints(true);
    } else {
        data.SetVersion(kCourseFormatMajor, kCourseFormatMinor);
    }
    shape.SerializeExtra(data);
    const auto parts = shape.GetPartColours().GetParts();
    return { shape.GetType()->GetTypeId(nullptr), AsStored(shape.GetPlacement().GetTranslation2D()),
             WholeDegrees(shape.GetPlacement().GetRotation()), { parts.begin(), parts.end() }, data.GetData() };
}

inline std::string RecordOf(CViewCamera camera)
{
    CArchiveWriter record;
    record.SetVersion(kCourseFormatMajor, kCourseFormatMinor);
    camera.Serialize(record);
    return record.GetData();
}

inline CCourseSnapshot SnapshotOf(const CCourse& course, bool previousData = false)
{
    CCourseSnapshot snapshot { course.GetWidth(),
                               course.GetHeight(),
                               course.GetMargins(),
                               course.GetSpecList().GetIndex(),
                               course.GetJumpHeight(),
                               course.GetLongJumpLength(),
                               course.GetLongJumpPlanks(),
                               course.GetSettings(),
                               RecordOf(course.GetCamera3D()),
                               RecordOf(course.GetMapView()),
                               {},
                               {},
                               {} };
    for (const CPoint& point : course.GetCoordinatePoints())
        snapshot.coordinatePoints.push_back(AsStored(point));
    for (CShape* shape : course.GetShapes())
        snapshot.shapes.push_back(FactsOf(*shape, previousData));
    for (CShape* shape : course.GetComparisonShapes())
        snapshot.comparisonShapes.push_back(FactsOf(*shape, previousData));
    return snapshot;
}

inline void PrintTo(const CShapeFacts& facts, std::ostream* out)
{
    *out << "kind " << facts.typeId << " at ";
    PrintTo(facts.position, out);
    *out << ", " << facts.degrees << " degrees, colours";
    for (const auto& [part, index] : facts.colours)
        *out << ' ' << part << ':' << index;
    *out << ", " << facts.data.size() << " data bytes";
    // Short records in full, so that a difference shows where it lies.
    if (facts.data.size() <= 64) {
        *out << ':';
        for (const unsigned char byte : facts.data)
            *out << ' ' << "0123456789abcdef"[byte >> 4] << "0123456789abcdef"[byte & 15];
    }
}

inline void PrintTo(const CCourseSnapshot& s, std::ostream* out)
{
    const CCourseSettings& c = s.settings;
    *out << "ring " << s.width << " x " << s.height << ", margins " << s.margins.top << ' ' << s.margins.bottom << ' '
         << s.margins.left << ' ' << s.margins.right << ", list " << s.specList << ", jumps " << s.jumpHeight << ' '
         << s.longJumpLength << ' ' << s.longJumpPlanks << ", settings " << c.ukcClass << c.showUKCFooter << c.showPaths
         << c.showObsCoords << c.showNumbers << c.showHidableText << c.hideGrass << ' ' << c.background << ' '
         << c.metricGridSpacing << ' ' << c.usGridSpacing << ' ' << c.displayOriginX << c.displayOriginY << c.metric
         << c.baselineCoordFirst << ' ' << c.usCoordUnitsX << c.usCoordUnitsY << c.show3D << c.camera3D << ", camera "
         << s.camera3D.size() << " and map view " << s.mapView.size() << " bytes, points";
    for (const CPoint& point : s.coordinatePoints) {
        *out << ' ';
        PrintTo(point, out);
    }
    for (const auto* set : { &s.shapes, &s.comparisonShapes }) {
        *out << (set == &s.shapes ? "\n shapes:" : "\n comparison shapes:");
        for (const CShapeFacts& facts : *set) {
            *out << "\n  ";
            PrintTo(facts, out);
        }
    }
}
