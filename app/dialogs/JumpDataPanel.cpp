/*
 * Answers the panels' questions about their course and tolerates a null one: the preference prefix
 * is then built without a specification list, and IsMetric gives false.
 */
#include "dialogs/JumpDataPanel.h"

#include "dialogs/ShapePropertiesDlg.h"
#include "shapes/ShapeCourse.h"

CJumpDataPanel::CJumpDataPanel(const CShapeCourse* course) : CGrid(GridGrowth::Down), m_course(course) {}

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
