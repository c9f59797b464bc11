#pragma once
// A 3D device for tests that draws every sub-shape in place, with lighting on, and keeps each
// triangle it is given in the frame of the outermost drawing, with the normals its corners
// were given. A triangle whose corners turn clockwise seen from the side its normals point
// to faces away: the 3D view culls it, so a solid would show a hole there.

#include "Graphics.h"
#include "Subshape.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

struct CFacetCorner {
    CVector3 position;
    CVector3 normal;
};
using CFacet = std::array<CFacetCorner, 3>;

inline CVector3 Minus(const CVector3& a, const CVector3& b)
{
    return { a.x - b.x, a.y - b.y, a.z - b.z };
}

inline CVector3 Cross(const CVector3& u, const CVector3& v)
{
    return { u.y * v.z - u.z * v.y, u.z * v.x - u.x * v.z, u.x * v.y - u.y * v.x };
}

// Whether the corners turn clockwise seen from the side the normals point to.
inline bool FacesAway(const CFacet& f)
{
    const CVector3 g = Cross(Minus(f[1].position, f[0].position), Minus(f[2].position, f[0].position));
    const CVector3 n { f[0].normal.x + f[1].normal.x + f[2].normal.x, f[0].normal.y + f[1].normal.y + f[2].normal.y,
                       f[0].normal.z + f[1].normal.z + f[2].normal.z };
    return g.x * n.x + g.y * n.y + g.z * n.z < 0;
}

inline int CountFacingAway(const std::vector<CFacet>& facets)
{
    return static_cast<int>(std::ranges::count_if(facets, [](const CFacet& f) { return FacesAway(f); }));
}

// The bounds of every corner.
inline CBox ExtentOf(const std::vector<CFacet>& facets)
{
    CBox box { 1e9f, -1e9f, 1e9f, -1e9f, 1e9f, -1e9f };
    for (const CFacet& facet : facets)
        for (const CFacetCorner& corner : facet) {
            box.xmin = std::min(box.xmin, corner.position.x);
            box.xmax = std::max(box.xmax, corner.position.x);
            box.ymin = std::min(box.ymin, corner.position.y);
            box.ymax = std::max(box.ymax, corner.position.y);
            box.zmin = std::min(box.zmin, corner.position.z);
            box.zmax = std::max(box.zmax, corner.position.z);
        }
    return box;
}

class CFacingRecorder : public CGraphics {
public:

    CFacingRecorder() { ResetDrawingState(kLight); }

    void DrawText(const std::wstring& text, CPoint) override { m_texts.push_back(text); }
    void MoveToImpl(CPoint) override {}
    void LineToImpl(CPoint) override {}
    void ClosePathImpl() override {}

    void Subshape(const CSubshape* drawable, SubshapeTransform, int) override
    {
        ++m_subshapes;
        if (!drawable)
            return;
        const CTransform saved = GetTransform();
        const CTransform outer = m_outer;
        m_outer = CTransform(m_outer, GetTransform());
        PushState();
        ResetDrawingState(kLight);
        drawable->Draw(this);
        PopState();
        m_outer = outer;
        SetTransform(saved);
    }

    void BeginPrimitive(int kind, bool flip, int n) override
    {
        m_kind = kind;
        m_flip = flip;
        m_rowLength = n;
        m_corners.clear();
        CGraphics::BeginPrimitive(kind, flip, n);
    }

    void AddVertex(float x, float y, float z) override
    {
        const CVector3 local = GetState().m_transform.Apply({ x, y, z });
        const CVector3 normal = m_outer.ApplyToVector(GetState().m_normal);
        m_corners.push_back({ m_outer.Apply(local), normal });
        CGraphics::AddVertex(x, y, z);
    }

    void EndPrimitive() override
    {
        const int count = static_cast<int>(m_corners.size());
        for (int c = 0; c < count; ++c) {
            switch (m_kind) {
            case kTriangles:
                if (c % 3 == 2)
                    Add(c - 2, c - 1, c);
                break;
            case kFan:
                if (c >= 2)
                    Add(0, c - 1, c);
                break;
            default: {
                const int n = m_rowLength;
                if (c < n)
                    break;
                const int r = c % n;
                if (r > 0)
                    Add(c - n, c - 1, c);
                if (r < n - 1)
                    Add(c - n + 1, c - n, c);
                break;
            }
            }
        }
        ClearBatch();
    }

    std::vector<CFacet> m_facets;
    std::vector<std::wstring> m_texts;
    int m_subshapes { 0 };

private:
    static constexpr CVector3 kLight { 0.3f, -0.5f, 0.8124f };

    void Add(int a, int b, int c)
    {
        if (m_flip)
            std::swap(b, c);
        const CFacet facet { m_corners[static_cast<size_t>(a)], m_corners[static_cast<size_t>(b)],
                             m_corners[static_cast<size_t>(c)] };
        // A triangle of no area shows nothing either way.
        const CVector3 g = Cross(Minus(facet[1].position, facet[0].position), Minus(facet[2].position, facet[0].position));
        if (g.x * g.x + g.y * g.y + g.z * g.z < 1e-8f)
            return;
        m_facets.push_back(facet);
    }

    int m_kind { kTriangles };
    bool m_flip { false };
    int m_rowLength { 1 };
    std::vector<CFacetCorner> m_corners;
    CTransform m_outer;
};
