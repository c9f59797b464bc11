#include "obstacles/PortalPair.h"

void CPortalPair::Place(CPoint position, CPoint direction)
{
    m_line.SetPosition(position);
    m_line.SetDirection(direction);
    m_reverse.SetPosition(position);
    m_reverse.SetDirection(direction * -1);
}
