#include "VectorGraphics.h"

void CVectorGraphics::EndPrimitive()
{
    // The vertices are already transformed: draw them with the identity, solid.
    const BrushType brush = GetState().m_brushType;
    const CColor fill = GetState().m_fillColor;
    const CTransform transform = GetTransform();
    SetBrushType(kSolidBrush);
    GetTransform().SetIdentity();

    // One filled path per triangle, a 3D vertex (x, y) being the path point (x, -y).
    ForEachBatchTriangle([this](const CVertex& a, const CVertex& b, const CVertex& c) {
        SetFillColor(a.color);
        BeginPath(false, true, 1);
        MoveTo({ a.x, -a.y });
        LineTo({ b.x, -b.y });
        LineTo({ c.x, -c.y });
        EndPath();
    });

    SetBrushType(brush);
    SetFillColor(fill);
    SetTransform(transform);
    ClearBatch();
}
