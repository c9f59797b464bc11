#pragma once
// A recorded polyline: outline computations hand their result to a graphics device in it.

#include "Geometry.h"

#include <vector>

class CGraphics;

class CRecordedPath {
public:
    void MoveTo(const CPoint& point);
    void LineTo(const CPoint& point);
    void Clear();
    // Makes room for this many points, so that recording up to them allocates nothing.
    void Reserve(size_t points);
    // Draws the points into the device's open path: a start as MoveTo, any other as LineTo.
    void Replay(CGraphics& graphics) const;

    const std::vector<CPoint>& GetPoints() const { return m_points; }
    // In step with the points: true where a point starts a subpath.
    const std::vector<bool>& GetStarts() const { return m_starts; }

private:
    std::vector<CPoint> m_points;
    std::vector<bool> m_starts;
};
