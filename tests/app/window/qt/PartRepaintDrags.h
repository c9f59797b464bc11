#pragma once
// The window and drags the map's part repaint tests take on either back end, over a wall, three
// tires and two lines: a shape moved onto another and off it, turned by its handle, a line's
// end dragged, a shape dragged back under the line, and a tire dragged with the line joined to
// it, which follows unselected.

#include "CourseSamples.h"
#include "GeometryPrint.h"
#include "course/Course.h"
#include "obstacles/ShapeTypeLookup.h"
#include "rules/ShapeKinds.h"
#include "shapes/Portal.h"
#include "shapes/Shape.h"
#include "window/CourseWindow.h"

#include <memory>
#include <vector>

// One drag: the shape selected for it and the course points the pointer passes, from the press.
struct CPartRepaintDrag {
    const char* name;
    CShape* shape;
    std::vector<CPoint> way;
    // A shape the drag moves without its being selected, or null.
    const CShape* follower { nullptr };
};

// A window on a new course of a 30 x 20 m ring with 2 m margins.
inline CCourseWindow* OpenPartRepaintWindow()
{
    auto made = std::make_unique<CCourse>();
    made->RestoreRingSize(3000, 2000);
    made->SetMargins({ 200, 200, 200, 200 });
    return CCourseWindow::Open(std::move(made));
}

// Places the shapes in the course and gives the drags over them.
inline std::vector<CPartRepaintDrag> PlacePartRepaintDrags(CCourse& course)
{
    const auto handleOf = [](const CShape& shape, int handle) { return shape.GetPlacement().Apply2D(shape.GetHandle(handle)); };
    PlaceShape(course, *FindShapeType(Kind::WallJump.typeId), { 1400, 1000 }, 0);
    CShape& tire = PlaceShape(course, *FindShapeType(Kind::TireJump.typeId), { 800, 1000 }, 0);
    CShape& turned = PlaceShape(course, *FindShapeType(Kind::TireJump.typeId), { 2400, 600 }, 0);
    CShape& line = PlaceShape(course, *FindShapeType(Kind::StraightLine.typeId), { 600, 1600 }, 0);
    GiveData(line, { 800, 300 });
    CShape& joined = PlaceShape(course, *FindShapeType(Kind::TireJump.typeId), { 2500, 1600 }, 0);
    CShape& joinedLine = PlaceShape(course, *FindShapeType(Kind::StraightLine.typeId), { 0, 0 }, 0);
    const CPoint portal = joined.GetPortals().front()->GetWorldPosition();
    joinedLine.MoveTo(portal);
    joinedLine.DragTo(portal + CPoint { -700, 200 });
    joinedLine.EndMove();
    joinedLine.Rebuild();
    return {
        { "over another shape and off it", &tire, { { 800, 1000 }, { 1100, 1000 }, { 1400, 1050 }, { 1900, 1100 } } },
        { "turned by its handle", &turned, { handleOf(turned, 1), { 2600, 800 }, { 2400, 850 }, { 2200, 700 } } },
        { "a line's end", &line, { handleOf(line, 1), { 1800, 1500 }, { 1500, 1200 } } },
        { "back under the line", &tire, { { 1900, 1100 }, { 1500, 1500 }, { 1000, 1700 } } },
        { "with a line joined to it", &joined, { { 2500, 1600 }, { 2300, 1400 }, { 2600, 1300 } }, &joinedLine },
    };
}
