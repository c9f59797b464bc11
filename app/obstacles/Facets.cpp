/*
 * Draws a flat face as a triangle fan whose winding is worked out from its corners and the wanted
 * normal. Both public functions bring their corners into one vector form and hand it to DrawFan,
 * which differs between them only in sending texture coordinates.
 */
#include "obstacles/Facets.h"

#include "Graphics.h"

#include <vector>

namespace {

CVector3 Minus(const CVector3& a, const CVector3& b)
{
    return { a.x - b.x, a.y - b.y, a.z - b.z };
}

// Whether the corners turn counter-clockwise seen from the side the normal points to: the
// sum of the fan's cross products points along it.
bool TurnsWithNormal(const std::vector<CTexturedCorner>& corners, const CVector3& normal)
{
    CVector3 sum;
    for (size_t i = 1; i + 1 < corners.size(); ++i) {
        const CVector3 u = Minus(corners[i].at, corners[0].at);
        const CVector3 v = Minus(corners[i + 1].at, corners[0].at);
        sum.x += u.y * v.z - u.z * v.y;
        sum.y += u.z * v.x - u.x * v.z;
        sum.z += u.x * v.y - u.y * v.x;
    }
    // Only the sign counts, so the normal need not have unit length. Corners (0,0,0), (1,0,0),
    // (1,1,0) sum to (0,0,1): true for a normal of +z, false for -z.
    return sum.x * normal.x + sum.y * normal.y + sum.z * normal.z >= 0;
}

void DrawFan(CGraphics* graphics, const CVector3& normal, const std::vector<CTexturedCorner>& corners, bool textured)
{
    // Fewer than three corners span no face and draw nothing.
    if (corners.size() < 3)
        return;
    graphics->SetNormal(normal, false);
    graphics->BeginPrimitive(CGraphics::kFan, !TurnsWithNormal(corners, normal), 0);
    for (const CTexturedCorner& corner : corners) {
        if (textured)
            graphics->SetTextureCoords(corner.u, corner.v);
        graphics->AddVertex(corner.at.x, corner.at.y, corner.at.z);
    }
    graphics->EndPrimitive();
}

}

void DrawFacet(CGraphics* graphics, const CVector3& normal, std::initializer_list<CVector3> corners)
{
    std::vector<CTexturedCorner> all;
    for (const CVector3& corner : corners)
        all.push_back({ corner, 0, 0 });
    // The zero texture coordinates are mere filler, since false keeps them from being sent.
    DrawFan(graphics, normal, all, false);
}

void DrawTexturedFacet(CGraphics* graphics, const CVector3& normal, std::initializer_list<CTexturedCorner> corners)
{
    DrawFan(graphics, normal, std::vector<CTexturedCorner>(corners), true);
}
