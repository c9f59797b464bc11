#include "dialogs/PlankObstacleDlg.h"

#include "Check.h"

CPlankObstacleDlg::CPlankObstacleDlg(CCourse* course, CStringTable::Id nameId, float plankLength, float height)
    : CShapePropertiesDlg(course, nameId), m_plankLength(plankLength), m_height(height)
{
}

void CPlankObstacleDlg::SetPlankLength(float plankLength)
{
    if (GetShapeCount() < 2)
        m_plankLength = plankLength;
    else if (plankLength != m_plankLength)
        m_plankLength = 0;
}

void CPlankObstacleDlg::SetHeight(float height)
{
    if (GetShapeCount() < 2)
        m_height = height;
    else if (height != m_height)
        m_height = 0;
}

float CPlankObstacleDlg::GetPlankLength() const
{
    ZCHECK(m_plankLength > 0);
    return m_plankLength;
}

float CPlankObstacleDlg::GetHeight() const
{
    ZCHECK(m_height > 0);
    return m_height;
}
