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
    const std::deque<CVertex>& vertices = GetVertices();
    const std::deque<uint32_t>& indices = GetIndices();
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const CVertex& a = vertices[indices[i]];
        const CVertex& b = vertices[indices[i + 1]];
        const CVertex& c = vertices[indices[i + 2]];
        SetFillColor(a.color);
        BeginPath(false, true, 1);
        MoveTo({ a.x, -a.y });
        LineTo({ b.x, -b.y });
        LineTo({ c.x, -c.y });
        EndPath();
    }

    SetBrushType(brush);
    SetFillColor(fill);
    SetTransform(transform);
    ClearBatch();
}
