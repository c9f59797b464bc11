#pragma once
// Test helpers for the triangle devices: a polygon device that keeps every primitive's
// triangles (the drawable that runs a test function is in DrawnShape.h).

#include "DrawnShape.h"
#include "PolygonGraphics.h"
#include "Subshape.h"

#include <array>
#include <functional>
#include <vector>

using CTriangle = std::array<CVertex, 3>;

struct CRecordedPrimitive {
    int m_kind { 0 };
    int m_vertexCount { 0 };
    std::vector<CTriangle> m_triangles;
    const CBitmap* m_image { nullptr };
};

class CTriangleRecorder : public CPolygonGraphics {
public:
    void DrawText(const std::wstring&, CPoint) override {}
    void Subshape(const CSubshape*, SubshapeTransform, int) override {}
    void BeginPrimitive(int kind, bool flip, int n) override
    {
        m_kind = kind;
        m_vertexCount = 0;
        CPolygonGraphics::BeginPrimitive(kind, flip, n);
    }
    void AddVertex(float x, float y, float z) override
    {
        ++m_vertexCount;
        CPolygonGraphics::AddVertex(x, y, z);
    }
    void EndPrimitive() override
    {
        CRecordedPrimitive primitive { m_kind, m_vertexCount, {}, GetState().m_image };
        const auto& vertices = GetVertices();
        const auto& indices = GetIndices();
        for (size_t i = 0; i + 2 < indices.size(); i += 3)
            primitive.m_triangles.push_back(
                { vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]] });
        m_primitives.push_back(primitive);
        ClearBatch();
    }

    std::vector<CTriangle> AllTriangles() const
    {
        std::vector<CTriangle> all;
        for (const auto& primitive : m_primitives)
            all.insert(all.end(), primitive.m_triangles.begin(), primitive.m_triangles.end());
        return all;
    }

    std::vector<CRecordedPrimitive> m_primitives;

private:
    int m_kind { 0 };
    int m_vertexCount { 0 };
};

// Twice the signed area in the vertices' x and y: positive when the triangle faces up.
inline float UpArea(const CTriangle& t)
{
    return (t[1].x - t[0].x) * (t[2].y - t[0].y) - (t[1].y - t[0].y) * (t[2].x - t[0].x);
}

