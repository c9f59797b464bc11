/*
 * Records a path as points with a parallel flag for each, true where a new subpath starts.
 */
#include "RecordedPath.h"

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
