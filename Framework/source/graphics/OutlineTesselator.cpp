/*
 * Records emitted outlines into a path, a start as a move and a next point as a line. SetTarget
 * must come first.
 */
#include "OutlineTesselator.h"

#include "Check.h"
#include "RecordedPath.h"

COutlineTesselator& COutlineTesselator::GetObject()
{
    static COutlineTesselator tesselator;
    return tesselator;
}

void COutlineTesselator::SetTarget(CRecordedPath* recorder)
{
    m_target = recorder;
    BeginPolygon();
}

void COutlineTesselator::EmitStart(CPoint p)
{
    if (ZCHECK(m_target))
        m_target->MoveTo(p);
}

void COutlineTesselator::EmitNext(CPoint p)
{
    if (ZCHECK(m_target))
        m_target->LineTo(p);
}
