#pragma once
// Named parts of an obstacle's drawings, found where they should be: the model's triangles of
// one colour part inside a search box, and the map's rectangles with the fill colour of their
// path. A table of such rows says where a drawing puts its parts and how large they are.

#include "ObstacleFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

// Keeps, beside each triangle's colour, the shade it was drawn at.
class CShadedFacets : public CColouredFacets {
public:
    void BeginPrimitive(int kind, bool flip, int n) override
    {
        m_shade = GetState().m_shade;
        CColouredFacets::BeginPrimitive(kind, flip, n);
    }

    void EndPrimitive() override
    {
        CColouredFacets::EndPrimitive();
        m_shades.resize(m_facets.size(), m_shade);
    }

    std::vector<float> m_shades;

private:
    float m_shade { 1 };
};

inline bool Inside(const CBox& region, const CVector3& p)
{
    return p.x >= region.xmin && p.x <= region.xmax && p.y >= region.ymin && p.y <= region.ymax
        && p.z >= region.zmin && p.z <= region.zmax;
}

// The longest side of the box round a triangle.
inline float SpanOf(const CFacet& facet)
{
    const CBox box = ExtentOf({ facet });
    return std::max({ box.xmax - box.xmin, box.ymax - box.ymin, box.zmax - box.zmin });
}

// The indices of the triangles of that colour lying wholly inside the region, leaving out
// those spanning less than `minimumSpan` (the ends of a neighbouring part).
inline std::vector<size_t> FacetsInside(const CColouredFacets& model, CColor colour, const CBox& region,
                                        float minimumSpan = 0)
{
    std::vector<size_t> found;
    for (size_t i = 0; i < model.m_facets.size(); ++i) {
        const CFacet& facet = model.m_facets[i];
        if (model.m_colours[i] == colour && Inside(region, facet[0].position) && Inside(region, facet[1].position)
            && Inside(region, facet[2].position) && SpanOf(facet) >= minimumSpan)
            found.push_back(i);
    }
    return found;
}

inline CBox ExtentOfFacets(const CColouredFacets& model, const std::vector<size_t>& indices)
{
    std::vector<CFacet> facets;
    for (size_t i : indices)
        facets.push_back(model.m_facets[i]);
    return ExtentOf(facets);
}

// A part of the model: the triangles of a colour part inside the region span the extent.
struct CModelPart {
    std::string name;
    int32_t colourPart;
    CBox region;
    CBox extent;
    float minimumSpan { 0 };
};

inline void ExpectModelPart(const CColouredFacets& model, const CShape& shape, const CModelPart& part,
                            float tolerance = 0.05f)
{
    SCOPED_TRACE(part.name);
    const std::vector<size_t> found = FacetsInside(model, shape.GetPartColour(part.colourPart), part.region, part.minimumSpan);
    ASSERT_FALSE(found.empty());
    const CBox extent = ExtentOfFacets(model, found);
    EXPECT_NEAR(extent.xmin, part.extent.xmin, tolerance);
    EXPECT_NEAR(extent.xmax, part.extent.xmax, tolerance);
    EXPECT_NEAR(extent.ymin, part.extent.ymin, tolerance);
    EXPECT_NEAR(extent.ymax, part.extent.ymax, tolerance);
    EXPECT_NEAR(extent.zmin, part.extent.zmin, tolerance);
    EXPECT_NEAR(extent.zmax, part.extent.zmax, tolerance);
}

// A rectangle of the map and the fill colour of the path that holds it.
struct CMapRect {
    CRect rect;
    CColor fill;
};

// Every closed four-cornered figure of the map's paths, as a rectangle from its corners.
inline std::vector<CMapRect> MapRects(const CRecordingGraphics& map)
{
    std::vector<CMapRect> rects;
    size_t path = 0;
    std::vector<CPoint> corners;
    const auto flush = [&] {
        if (corners.size() == 4 && path < map.m_pathStates.size()) {
            CRect r { corners[0].x, corners[0].y, corners[0].x, corners[0].y };
            for (const CPoint& p : corners) {
                r.x0 = std::min(r.x0, p.x);
                r.y0 = std::min(r.y0, p.y);
                r.x1 = std::max(r.x1, p.x);
                r.y1 = std::max(r.y1, p.y);
            }
            rects.push_back({ r, map.m_pathStates[path].m_fillColor });
        }
        corners.clear();
    };
    for (const std::string& call : map.m_calls) {
        if (call.starts_with("MoveTo")) {
            flush();
            corners.push_back(LoggedPoint(call));
        } else if (call.starts_with("LineTo")) {
            corners.push_back(LoggedPoint(call));
        } else if (call == "EndPath") {
            flush();
            ++path;
        }
    }
    return rects;
}

// Whether the map holds the rectangle, within a tolerance, filled in that colour.
inline bool MapHasRect(const std::vector<CMapRect>& rects, const CRect& expected, CColor fill, float tolerance = 0.05f)
{
    for (const CMapRect& r : rects)
        if (r.fill == fill && std::abs(r.rect.x0 - expected.x0) <= tolerance
            && std::abs(r.rect.y0 - expected.y0) <= tolerance && std::abs(r.rect.x1 - expected.x1) <= tolerance
            && std::abs(r.rect.y1 - expected.y1) <= tolerance)
            return true;
    return false;
}
