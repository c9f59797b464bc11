#pragma once
// Courses for the tests and the fuzz programs' seeds: a shape of every kind whose shapes are
// built (taken from the registry, so a kind built later joins without an edit), and a course
// that uses every part of a course body.

#include "course/Course.h"
#include "obstacles/ShapeTypeLookup.h"
#include "paths/ObstacleNumber.h"
#include "paths/TextShape.h"
#include "rules/ShapeKinds.h"
#include "shapes/Shape.h"
#include "shapes/ShapeKindTable.h"
#include "shapes/ShapeType.h"

#include <memory>
#include <vector>

// The kinds whose shapes are built, in the registry's order of construction.
inline std::vector<const CShapeType*> BuiltKinds()
{
    std::vector<const CShapeType*> kinds;
    for (const CShapeKindRow& row : GetShapeKindRows())
        if (const CShapeType* type = FindShapeType(row.typeId); type && type->CreateShape())
            kinds.push_back(type);
    return kinds;
}

// A shape of the kind with its defaults, at the position turned by the angle; the course owns
// it.
inline CShape& PlaceShape(CCourse& course, const CShapeType& type, CPoint position, float degrees)
{
    CTransform placement;
    placement.SetTranslation2D(position);
    placement.RotateZ(degrees);
    CShape* placed = CreateShapeAt(type, &course, placement, nullptr).release();
    course.InsertIntoShapeSet(placed);
    placed->Rebuild();
    return *placed;
}

// What a user gives a shape of the kinds that get their data by more than being placed: paths
// lines and unusable areas are drawn by a drag, a number and a text get their text.
inline void GiveData(CShape& shape, CPoint position)
{
    const ShapeCategory category = shape.GetCategory();
    if (category == ShapeCategory::Path || category == ShapeCategory::Line || category == ShapeCategory::UnusableArea) {
        shape.MoveTo(position);
        shape.DragTo(position + CPoint { 1200, 400 });
        shape.DragTo(position + CPoint { 1800, -300 });
        shape.EndMove();
        shape.Rebuild();
    }
    if (auto* number = dynamic_cast<CObstacleNumber*>(&shape)) {
        number->SetNumberText(L"3");
        number->JoinGroup(false);
        number->Rebuild();
    }
    if (auto* text = dynamic_cast<CTextShape*>(&shape)) {
        text->SetText(L"Ring 2\nJumpers \U0001F415");
        text->SetHidable(true);
        text->SetShowBox(true);
        text->Rebuild();
    }
}

// Every setting away from its default (the 3D flags too, which a reader keeps only while 3D
// is available), organisation 12 with its own jump settings, margins, both view records,
// coordinate points while coordinates are hidden, a shape of every built kind (each turned,
// with colours and data of its own), and a comparison shape.
inline void FillSampleCourse(CCourse& course)
{
    course.RestoreSpecList(12);
    course.RestoreRingSize(12000, 9600);
    course.SetMargins({ 120, 240, 360, 480 });
    course.SetJumpSettings(200, 480, 4);
    CCourseSettings settings;
    settings.ukcClass = 7;
    settings.showUKCFooter = false;
    settings.showPaths = false;
    settings.showObsCoords = false;
    settings.showNumbers = false;
    settings.showHidableText = false;
    settings.hideGrass = true;
    settings.background = 1;
    settings.metricGridSpacing = 5;
    settings.usGridSpacing = 20;
    settings.displayOriginX = 2;
    settings.displayOriginY = 0;
    settings.metric = true;
    settings.baselineCoordFirst = false;
    settings.usCoordUnitsX = 2;
    settings.usCoordUnitsY = 5;
    settings.show3D = true;
    settings.camera3D = true;
    course.SetSettings(settings);
    course.GetCamera3D().SetHeading(30);
    course.GetCamera3D().SetPosition({ 5000, -4000, 1800 });
    course.GetMapView().SetViewportSize({ 800, 600 });
    course.AddCoordinatePoint({ 1200, 2400 });
    course.AddCoordinatePoint({ -300, 9000 });

    int i = 0;
    for (const CShapeType* type : BuiltKinds()) {
        const CPoint position { 1500.0f + 2000 * static_cast<float>(i % 5), 2000.0f + 1500 * static_cast<float>(i / 5) };
        CShape& shape = PlaceShape(course, *type, position, static_cast<float>(15 + 40 * i));
        GiveData(shape, position);
        for (const auto& [part, index] : type->GetPartColours().GetParts())
            shape.GetPartColours().SetColourIndex(part, (index + 7 * (i + 1)) % 256);
        ++i;
    }

    // A table of another course, compared.
    CCourse other;
    PlaceShape(other, *FindShapeType(Kind::Table.typeId), { 700, 8000 }, -30);
    course.LoadComparisonCourse(other, false, false);
}
