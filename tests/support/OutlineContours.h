#pragma once
// An outline as the closed contours it draws, whatever contour comes first and wherever each
// starts: two outlines of the same contours compare equal.

#include "OutlineTesselator.h"
#include "RecordedPath.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

using COutlineContours = std::vector<std::vector<std::pair<float, float>>>;

inline COutlineContours OutlineContours(const CRecordedPath& outline)
{
    COutlineContours contours;
    const std::vector<CPoint>& points = outline.GetPoints();
    for (size_t i = 0; i < points.size(); ++i) {
        if (outline.GetStarts()[i] || contours.empty())
            contours.emplace_back();
        contours.back().push_back({ points[i].x, points[i].y });
    }
    for (auto& contour : contours)
        std::rotate(contour.begin(), std::min_element(contour.begin(), contour.end()), contour.end());
    std::sort(contours.begin(), contours.end());
    return contours;
}

// Whether the outlines have the same contours of the same points, each point within the
// tolerance: where edges cross, the point the tesselator makes may differ in its last bits
// with the order it meets the edges in.
inline bool SameContours(const COutlineContours& a, const COutlineContours& b, float tolerance)
{
    const auto near = [tolerance](const std::pair<float, float>& p, const std::pair<float, float>& q) {
        return std::abs(p.first - q.first) <= tolerance && std::abs(p.second - q.second) <= tolerance;
    };
    return std::ranges::equal(a, b, [&](const auto& ca, const auto& cb) { return std::ranges::equal(ca, cb, near); });
}

// The outline of the triangles (three corners each, in the device's plane) each drawn as a
// primitive of its own, as the outline device took every triangle before it matched up edges.
template <class Triangles>
COutlineContours EachTriangleAloneContours(const Triangles& triangles)
{
    COutlineTesselator device;
    CRecordedPath outline;
    device.SetTarget(&outline);
    for (const auto& triangle : triangles) {
        device.BeginPrimitive(CGraphics::kTriangles, false, 3);
        for (const auto& corner : triangle)
            device.AddVertex(corner.x, corner.y, corner.z);
        device.EndPrimitive();
    }
    device.EndPolygon();
    return OutlineContours(outline);
}
