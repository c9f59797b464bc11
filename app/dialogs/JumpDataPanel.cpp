#include "dialogs/JumpDataPanel.h"

#include "course/Course.h"
#include "dialogs/ShapePropertiesDlg.h"

CJumpDataPanel::CJumpDataPanel(const CCourse* course) : CGrid(GridGrowth::Down), m_course(course) {}

std::wstring CJumpDataPanel::PrefPrefix(const CShapeType* type) const
{
    return CShapePropertiesDlg::GetPrefPrefix(type, m_course ? &m_course->GetSpecList() : nullptr);
}

bool CJumpDataPanel::IsMetric() const
{
    return m_course && m_course->IsMetric();
}

const CSpecList* CJumpDataPanel::GetSpecList() const
{
    return m_course ? &m_course->GetSpecList() : nullptr;
}
