/*
 * Leaves the whole drawing pass to the course's DrawShapes.
 */
#include "window/LineShapesLayer.h"

#include "course/Course.h"

void CLineShapesLayer::Draw(CGraphics* graphics) const
{
    m_course.DrawShapes(graphics, false, CShape::FaceMode::Map, false);
}
