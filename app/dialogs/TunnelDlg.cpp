#include "dialogs/TunnelDlg.h"

#include "Check.h"
#include "course/Course.h"
#include "rules/SpecList.h"

CTunnelDlg::CTunnelDlg(CCourse* course) : CShapePropertiesDlg(course, kNameId)
{
    if (!course)
        return;
    const CSpecList& list = course->GetSpecList();
    if (list.GetChuteLengthCount() > 0)
        list.GetChuteLength(0, m_length);
    m_diameter = list.GetChuteDiameter();
}

void CTunnelDlg::SetLength(float length)
{
    if (GetShapeCount() < 2)
        m_length = length;
    else if (length != m_length)
        m_length = 0;
}

void CTunnelDlg::SetDiameter(float diameter)
{
    if (GetShapeCount() < 2)
        m_diameter = diameter;
    else if (diameter != m_diameter)
        m_diameter = 0;
}

float CTunnelDlg::GetLength() const
{
    ZCHECK(m_length > 0);
    return m_length;
}

float CTunnelDlg::GetDiameter() const
{
    ZCHECK(m_diameter != 0);
    return m_diameter;
}
