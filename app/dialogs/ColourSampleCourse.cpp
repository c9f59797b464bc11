#include "dialogs/ColourSampleCourse.h"

#include "obstacles/ShapeTypeLookup.h"
#include "paths/ObstacleNumber.h"
#include "paths/TextShape.h"
#include "shapes/Shape.h"
#include "shapes/ShapeCourse.h"
#include "shapes/ShapeKindTable.h"
#include "shapes/ShapeType.h"
#include "Transform.h"

#include <memory>

namespace {

constexpr float kCellSide = 1000;
constexpr int kColumns = 8;
// A kind drawn by dragging (a line, a path) runs this far across its cell.
constexpr float kDragLength = 600;

bool IsDrawnByDrag(const CShape& shape)
{
    const ShapeCategory category = shape.GetCategory();
    return category == ShapeCategory::Path || category == ShapeCategory::Line || category == ShapeCategory::UnusableArea;
}

// A shape of the kind in the variant, given what the user gives it: a line, a path or an area
// is dragged across the cell, a number and a text get their text.
// The shape added, or null when the kind makes none.
const CShape* AddSample(CShapeCourse& course, const CShapeType& type, int32_t variant, int cell)
{
    const CPoint corner { kCellSide * static_cast<float>(cell % kColumns),
                          kCellSide * static_cast<float>(cell / kColumns) };
    const CPoint from { corner.x + (kCellSide - kDragLength) / 2, corner.y + kCellSide / 2 };
    const CPoint to { from.x + kDragLength, from.y };
    CTransform placement;
    placement.SetTranslation2D(from);
    std::unique_ptr<CShape> shape = CreateShapeAt(type, &course, placement, nullptr);
    if (!shape)
        return nullptr;
    shape->SetVariant(variant);
    if (IsDrawnByDrag(*shape)) {
        shape->DragTo({ (from.x + to.x) / 2, from.y - kDragLength / 3 });
        shape->DragTo(to);
        shape->EndMove();
    }
    if (auto* number = dynamic_cast<CObstacleNumber*>(shape.get()))
        number->SetNumberText(L"1");
    if (auto* text = dynamic_cast<CTextShape*>(shape.get()))
        text->SetText(L"Abc");
    shape->Rebuild();
    const CShape* added = shape.get();
    course.InsertIntoShapeSet(shape.release());
    return added;
}

}

void FillColourSampleCourse(CShapeCourse& course)
{
    int cell = 0;
    for (const CShapeKindRow& row : GetShapeKindRows()) {
        const CShapeType* type = FindShapeType(row.typeId);
        if (!type)
            continue;
        // The variant count is a shape's to tell: the first one tells it.
        const CShape* first = AddSample(course, *type, 0, cell++);
        const int32_t variants = first ? first->GetVariantCount() : 0;
        for (int32_t variant = 1; variant < variants; ++variant)
            AddSample(course, *type, variant, cell++);
    }
    for (CShape* shape : course.GetShapes())
        shape->SetSelected(false);
}
