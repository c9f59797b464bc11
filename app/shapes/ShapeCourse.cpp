/*
 * Orders a course's shapes and computes the area it draws.
 */
#include "shapes/ShapeCourse.h"

#include "shapes/Shape.h"

#include <tuple>

bool CShapeCourse::CShapeOrder::operator()(const CShape* a, const CShape* b) const
{
    // Two shapes equal in both category and serial are duplicates to a ShapeSet.
    return std::tuple(a->GetCategory(), a->GetSerial()) < std::tuple(b->GetCategory(), b->GetSerial());
}

CRect CShapeCourse::GetDrawingArea() const
{
    const CMargins& margins = GetMargins();
    return { -margins.left, -margins.top, GetWidth() + margins.right, GetHeight() + margins.bottom };
}
