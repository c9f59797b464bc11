#include "dialogs/WeavePolesDlg.h"

#include "Check.h"
#include "course/Course.h"
#include "rules/SpecList.h"

#include <cmath>

CWeavePolesDlg::CWeavePolesDlg(CCourse* course) : CShapePropertiesDlg(course, kNameId)
{
    if (!course)
        return;
    m_poleCount = course->GetSpecList().GetWeavePoleCount();
    // Whole tenths of an inch, as a remembered spacing is stored.
    m_spacing = std::trunc(course->GetSpecList().GetWeaveSpacing());
}

void CWeavePolesDlg::SetPoleCount(int32_t count)
{
    if (GetShapeCount() < 2)
        m_poleCount = count;
    else if (count != m_poleCount)
        m_poleCount = 0;
}

void CWeavePolesDlg::SetSpacing(float spacing)
{
    if (GetShapeCount() < 2)
        m_spacing = spacing;
    else if (spacing != m_spacing)
        m_spacing = 0;
}

void CWeavePolesDlg::SetChannel(float channel)
{
    if (GetShapeCount() < 2)
        m_channel = channel;
    else if (channel != m_channel)
        m_channel = -1;
}

void CWeavePolesDlg::SetExtraMarks(bool extraMarks)
{
    if (GetShapeCount() < 2) {
        m_extraMarks = extraMarks;
    } else if (extraMarks != m_extraMarks) {
        m_extraMarks = false;
        m_extraMarksMixed = true;
    }
}

int32_t CWeavePolesDlg::GetPoleCount() const
{
    ZCHECK(m_poleCount >= 1);
    return m_poleCount;
}

float CWeavePolesDlg::GetSpacing() const
{
    ZCHECK(m_spacing > 0);
    return m_spacing;
}

float CWeavePolesDlg::GetChannel() const
{
    ZCHECK(m_channel >= 0);
    return m_channel;
}

bool CWeavePolesDlg::GetExtraMarks() const
{
    ZCHECK(!m_extraMarksMixed);
    return m_extraMarks;
}
