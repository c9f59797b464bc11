#pragma once
// A device that turns paths into triangles: strokes become strips with mitred or bevelled
// joins, fills become fans (convex outlines) or tesselated meshes, with a white base and a
// hatch texture for hatched brushes. Everything goes through the primitive interface, so
// subclasses see only triangles.

#include "Graphics.h"

#include <deque>

class CBitmap;

class CPolygonGraphics : public CGraphics {
public:
    CPolygonGraphics() = default;

    // The outline as one fan at depth z, with hatch texture coordinates; `flip` reverses the
    // winding, so that outlines of either orientation give triangles that face the same way.
    void FillFan(const std::deque<CPoint>& points, bool flip, float z);

    // The 8 x 8 hatch tile shared by the process: it tiles into a grid of white lines.
    static const CBitmap* GetHatchBitmap();

protected:
    void MoveToImpl(CPoint p) override;
    void LineToImpl(CPoint p) override;
    void ClosePathImpl() override;
    void EndPathImpl() override;

    // Paints the points collected so far (fill, then stroke over it) and starts afresh; a
    // closed subpath wraps around from its last point to its first.
    void FlushSubpath(bool closed);

private:
    void FillSubpath();
    void FillOutline(float z);
    void StrokeSubpath(bool closed);

    std::deque<CPoint> m_points;
};
