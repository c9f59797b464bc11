/*
 * Splits a polygon into fans for a polygon graphics. The emitted points gather in a run, which is
 * filled when the next one starts.
 */
#include "MeshTesselator.h"

#include "PolygonGraphics.h"

CMeshTesselator& GetMeshTesselator()
{
    static CMeshTesselator tesselator;
    return tesselator;
}

void CMeshTesselator::TesselatePolygon(const std::deque<CPoint>& points, CPolygonGraphics& target, float z)
{
    if (points.empty())
        return;
    m_target = &target;
    m_z = z;
    BeginPolygon();
    BeginPath(false, true, 1);
    MoveTo(points.front());
    for (auto it = points.begin() + 1; it != points.end(); ++it)
        LineTo(*it);
    EndPath();
    EndPolygon();
    // No further start follows the last run, so it is flushed here while the target and depth
    // still apply.
    FlushRun();
}

void CMeshTesselator::EmitStart(CPoint p)
{
    FlushRun();
    m_run.push_back(p);
}

void CMeshTesselator::EmitNext(CPoint p)
{
    m_run.push_back(p);
}

void CMeshTesselator::FlushRun()
{
    if (m_run.empty())
        return;
    m_target->FillFan(m_run, false, m_z);
    m_run.clear();
}
