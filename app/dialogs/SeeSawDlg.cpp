#include "dialogs/SeeSawDlg.h"

#include "Check.h"

void CSeeSawDlg::SetPlankLength(float plankLength)
{
    if (GetShapeCount() < 2)
        m_plankLength = plankLength;
    else if (plankLength != m_plankLength)
        m_plankLength = 0;
}

void CSeeSawDlg::SetFlat(bool flat)
{
    if (GetShapeCount() < 2)
        m_flat = flat;
    else if (flat != m_flat)
        m_flatMixed = true;
}

float CSeeSawDlg::GetPlankLength() const
{
    ZCHECK(m_plankLength > 0);
    return m_plankLength;
}

bool CSeeSawDlg::IsFlat() const
{
    ZCHECK(!m_flatMixed);
    return m_flat;
}
