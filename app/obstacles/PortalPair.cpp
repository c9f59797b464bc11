/*
 * Keeps a gate's two portals in step: Place gives them one position and opposite directions, and
 * Attach hands both to their owner.
 */
#include "obstacles/PortalPair.h"

#include "shapes/Shape.h"

void CPortalPair::Place(CPoint position, CPoint direction)
{
    m_line.SetPosition(position);
    m_line.SetDirection(direction);
    m_reverse.SetPosition(position);
    m_reverse.SetDirection(direction * -1);
}

void CPortalPair::Attach(bool attach)
{
    m_line.GetOwner()->AttachPortal(&m_line, attach);
    m_reverse.GetOwner()->AttachPortal(&m_reverse, attach);
}
