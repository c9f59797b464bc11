/*
 * Records a path as points and replays it into a graphics. A parallel flag marks each point that
 * starts a subpath, so both vectors must grow and clear together.
 */
#include "RecordedPath.h"

#include "Graphics.h"

void CRecordedPath::MoveTo(const CPoint& point)
{
    m_points.push_back(point);
    m_starts.push_back(true);
}

void CRecordedPath::LineTo(const CPoint& point)
{
    m_points.push_back(point);
    m_starts.push_back(false);
}

void CRecordedPath::Clear()
{
    m_points.clear();
    m_starts.clear();
}

void CRecordedPath::Reserve(size_t points)
{
    m_points.reserve(points);
    m_starts.reserve(points);
}

void CRecordedPath::Replay(CGraphics& graphics) const
{
    for (size_t i = 0; i < m_points.size(); ++i) {
        if (m_starts[i])
            graphics.MoveTo(m_points[i]);
        else
            graphics.LineTo(m_points[i]);
    }
}
