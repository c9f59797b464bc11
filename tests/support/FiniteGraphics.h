#pragma once
// A device that draws every sub-shape in place and counts the coordinates it is handed that
// are not finite numbers: the points of paths and texts on the map and the model's vertices,
// each in the frame of the whole drawing.

#include "Graphics.h"
#include "Subshape.h"

#include <cmath>
#include <string>

class CFiniteGraphics : public CGraphics {
public:
    void DrawText(const std::wstring& /*text*/, CPoint position) override { Count(position); }

    void Subshape(const CSubshape* drawable, SubshapeTransform /*mode*/, int /*tag*/) override
    {
        if (!drawable)
            return;
        const CTransform saved = GetTransform();
        const CTransform outer = m_outer;
        m_outer = CTransform(m_outer, GetTransform());
        PushState();
        ResetDrawingState({ 0, 0, 1 });
        drawable->Draw(this);
        PopState();
        m_outer = outer;
        SetTransform(saved);
    }

    // Only counted: the triangles a batch would make of the vertices are never looked at.
    void AddVertex(float x, float y, float z) override
    {
        const CVector3 at = m_outer.Apply(GetState().m_transform.Apply({ x, y, z }));
        if (!std::isfinite(at.x) || !std::isfinite(at.y) || !std::isfinite(at.z))
            ++m_nonFinite;
    }

    int m_nonFinite { 0 };

protected:
    void MoveToImpl(CPoint p) override { Count(p); }
    void LineToImpl(CPoint p) override { Count(p); }
    void ClosePathImpl() override {}

private:
    void Count(CPoint p)
    {
        if (!std::isfinite(p.x) || !std::isfinite(p.y))
            ++m_nonFinite;
    }

    CTransform m_outer;
};
