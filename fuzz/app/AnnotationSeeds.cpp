/*
 * Builds small courses full of lines, texts and areas and writes them out as starting inputs for
 * CourseTextFuzz. Most seeds come in two versions, as the current and the previous format write
 * the same shapes. A seed that holds a body starts with one letter, "B" or, for the previous
 * version, "b"; a seed of course text goes without it. Besides the ordinary course there are a
 * handwritten old text, shapes with out-of-range codes and a record whose bytes are replaced.
 */
#include "AnnotationSeeds.h"

#include "ArchiveWriter.h"
#include "CourseSamples.h"
#include "FuzzSupport.h"
#include "course/Course.h"
#include "course/CourseBody.h"
#include "course/CourseText.h"
#include "obstacles/ShapeTypeLookup.h"
#include "paths/StraightLine.h"
#include "paths/TextShape.h"
#include "paths/UnusableArea.h"
#include "rules/ShapeKinds.h"
#include "shapes/ShapeType.h"

#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// Binary mode keeps zero bytes and CRLF line ends as given. The temporary stream closes at the end
// of its statement, so the file is written out before the next one; a file of the same name is
// overwritten.
void Put(const fs::path& folder, const std::string& name, const std::string& bytes)
{
    const fs::path programFolder = folder / "CourseTextFuzz";
    fs::create_directories(programFolder);
    std::ofstream(programFolder / name, std::ios::binary) << bytes;
}

// The cast gives null when the type makes another class, and the check then aborts before the
// dereference. The type id must be one that FindShapeType knows, as its result is dereferenced
// unchecked.
template <typename Shape>
Shape& Place(CCourse& course, uint32_t typeId, CPoint at, float degrees)
{
    auto* shape = dynamic_cast<Shape*>(&PlaceShape(course, *FindShapeType(typeId), at, degrees));
    FuzzRequire(shape != nullptr, "an annotation kind makes its shapes");
    return *shape;
}

// Takes a shape through a whole drag, in the order begin, move, end, added, rebuilt. The start
// comes from here, so callers place the shape at an empty point first.
void Drag(CShape& shape, CPoint from, CPoint to)
{
    shape.MoveTo(from);
    shape.DragTo(to);
    shape.EndMove();
    shape.AfterShapeAdded();
    shape.Rebuild();
}

void FillAnnotations(CCourse& course)
{
    course.RestoreRingSize(12000, 9600);
    course.SetMargins({ 600, 400, 0, 0 });
    // A jump whose portals the first line's end links to.
    PlaceShape(course, *FindShapeType(Kind::SingleBarJump.typeId), { 6000, 4000 }, 30);

    auto& linked = Place<CStraightLine>(course, CStraightLine::kTypeId, {}, 0);
    // Ends 50 units from the jump's own point on each axis; the jump has to be in the course
    // before this drag.
    Drag(linked, { 2000, 4000 }, { 5950, 4050 });
    linked.SetArrowHeads(2);
    linked.SetShowLength(true);
    linked.SetUnits(5);
    linked.Rebuild();
    auto& stub = Place<CStraightLine>(course, CStraightLine::kTypeId, {}, 0);
    Drag(stub, { 8000, 8000 }, { 8000, 9000 });
    // Point 1 goes back to where the drag began, which leaves a line without length.
    stub.Bend(1, { 8000, 8000 });
    stub.SetPen(0);
    stub.Rebuild();

    auto& header = Place<CTextShape>(course, CTextShape::kTypeId, { 6000, 0 }, 0);
    // Holds a character above U+FFFF and a line break, so both pass through each format.
    header.SetText(L"Agility \U0001F415 Ring 2\nJudge: A. Nyman");
    header.PlaceInMargin(CTextShape::kTop);
    header.Rebuild();
    auto& note = Place<CTextShape>(course, CTextShape::kTypeId, { 3000, 7000 }, 20);
    note.SetText(L"Walk-through 9:00");
    note.SetShowBox(true);
    note.SetHidable(true);
    note.SetTilted(true);
    note.Rebuild();

    // The three areas get 0, 50 and 100 percent in turn.
    int32_t percent = 0;
    for (const CPoint at : { CPoint { 1000, 1000 }, CPoint { 10000, 1500 }, CPoint { 9000, 6000 } }) {
        auto& area = Place<CUnusableArea>(course, CUnusableArea::kTypeId, {}, 0);
        Drag(area, at, at + CPoint { 1500, 900 });
        area.SetPercentRounded(percent);
        area.Rebuild();
        percent += 50;
    }
    auto& bent = Place<CUnusableArea>(course, CUnusableArea::kTypeId, {}, 0);
    Drag(bent, { 0, 9500 }, { 1800, 8000 });
    bent.BeginHandleDrag(2);
    // The new point lies outside the dragged rectangle (0 to 1800 by 8000 to 9500), so the area is
    // no longer a rectangle.
    bent.Bend(2, { 2500, 7000 });
    bent.EndHandleDrag();
    bent.Rebuild();
    // The previous version writes a gate as an unusable area.
    PlaceShape(course, *FindShapeType(Kind::Gate.typeId), { 7000, 2500 }, 45);
}

// One shape of the kind with its record's bytes replaced.
std::string DamagedBody(uint32_t typeId, const std::string& damaged, bool previous)
{
    CCourse course(L"Seed", L"");
    course.RestoreRingSize(12000, 9600);
    CShape& shape = PlaceShape(course, *FindShapeType(typeId), { 4321, 5678 }, 0);
    if (auto* text = dynamic_cast<CTextShape*>(&shape))
        text->SetText(L"Note");
    CArchiveWriter record;
    // The record has to be serialised at the version the body is written in, or its bytes would
    // not be found there and the check below would abort.
    record.SetVersion(previous ? 3 : 4, previous ? 84 : 34);
    shape.SerializeExtra(record);
    std::string body = WriteCourseBody(course, { .previousVersion = previous });
    const size_t at = body.find(record.GetData());
    FuzzRequire(at != std::string::npos, "a shape's record lies in its body");
    // The replacement may differ in length from the record; what follows it in the body then
    // shifts.
    body.replace(at, record.GetData().size(), damaged);
    return (previous ? "b" : "B") + body;
}

}

void WriteAnnotationSeeds(const fs::path& folder)
{
    CCourse course(L"Seed", L"");
    FillAnnotations(course);
    for (bool previous : { false, true }) {
        const std::string version = previous ? "v3" : "v4";
        Put(folder, "annotations-body-" + version, (previous ? "b" : "B") + WriteCourseBody(course, { .previousVersion = previous }));
        Put(folder, "annotations-text-" + version, CourseText(course, { .previousVersion = previous }));
    }
    // Doubled backslashes reach the file as single ones: escaped quotes, the octal escapes \101
    // and \342, and \9, which is not octal. The two UnusableArea lines give the same corners in
    // opposite order.
    Put(folder, "annotations-old-text",
        "Begin Trevalle\r\nDimensions 100 80\r\n"
        "Text 50 85 0 1 \"Novice\" \"Say \\\"go\\\" \\101\\342!\" | C H\r\n"
        "Text 10 -2 0 0 \"Footer line\" | L F\r\n"
        "Text 20 20 0 -1 \"bad\\9\" C\r\n"
        "HandlerArea 40 30 0 100 200 700 200\r\n"
        "UnusableArea 0 0 0 10 20 110 70 2\r\n"
        "UnusableArea 0 0 0 110 70 10 20 1\r\n"
        "End Trevalle\r\n");
    // Records with points are not damaged byte by byte (their points are differences from
    // the points before them): the codes no dialog gives go in through the shapes. A line of
    // pen 9, heads 7 and units 99 ending where it starts; an area with every corner on one
    // point.
    for (bool previous : { false, true }) {
        CCourse damaged(L"Seed", L"");
        damaged.RestoreRingSize(12000, 9600);
        auto& line = Place<CStraightLine>(damaged, CStraightLine::kTypeId, { 4000, 4000 }, 0);
        line.SetPen(9);
        line.SetArrowHeads(7);
        line.SetUnits(99);
        auto& area = Place<CUnusableArea>(damaged, CUnusableArea::kTypeId, { 5000, 5000 }, 0);
        for (int i = 0; i < CUnusableArea::kCorners; ++i)
            area.SetCorner(i, {});
        Put(folder, std::string("annotations-out-of-range") + (previous ? "-v3" : "-v4"),
            (previous ? "b" : "B") + WriteCourseBody(damaged, { .previousVersion = previous }));
    }
    // A text that is not the serialised form, with a wrap width of 0.
    for (bool previous : { false, true })
        Put(folder, std::string("text-zero-wrap") + (previous ? "-v3" : "-v4"),
            DamagedBody(CTextShape::kTypeId, std::string("\x05Note\x1D\x00\x00\x01\x00\x01", 11), previous));
}
