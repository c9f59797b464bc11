#include "dialogs/PipeTunnelDlg.h"

#include "Check.h"
#include "course/Course.h"
#include "rules/SpecList.h"

namespace {

// The first shape's value stands; a later different one gives the mixed value.
template <typename Value>
void Feed(bool first, Value& field, Value value, Value mixed)
{
    if (first)
        field = value;
    else if (value != field)
        field = mixed;
}

}

CPipeTunnelDlg::CPipeTunnelDlg(CCourse* course) : CShapePropertiesDlg(course, kNameId)
{
    m_sections = GetDefaultSections(m_style);
    if (course) {
        m_length = course->GetSpecList().GetTunnelLength();
        m_diameter = course->GetSpecList().GetTunnelDiameter();
    }
}

int32_t CPipeTunnelDlg::GetDefaultSections(int32_t style)
{
    switch (style) {
    case kBendStyle:
        return 2;
    case kArcStyle:
        return 1;
    case kSectionStyle:
        return 4;
    default:
        ZFAIL();
        return 2;
    }
}

void CPipeTunnelDlg::SetStyle(int32_t style)
{
    if (IsFirstShape())
        m_style = style;
    else if (style != m_style)
        m_styleMixed = true;
}

void CPipeTunnelDlg::SetAngle(int32_t angle)
{
    Feed(!m_angleSeen, m_angle, angle, -1);
    m_angleSeen = true;
}

void CPipeTunnelDlg::SetSections(int32_t sections)
{
    Feed(!m_sectionsSeen, m_sections, sections, 0);
    m_sectionsSeen = true;
}

void CPipeTunnelDlg::SetLength(float length)
{
    Feed(IsFirstShape(), m_length, length, 0.0f);
}

void CPipeTunnelDlg::SetDiameter(float diameter)
{
    Feed(IsFirstShape(), m_diameter, diameter, 0.0f);
}

int32_t CPipeTunnelDlg::GetSections() const
{
    ZCHECK(m_sections != 0);
    return m_sections;
}

float CPipeTunnelDlg::GetLength() const
{
    ZCHECK(m_length != 0);
    return m_length;
}

float CPipeTunnelDlg::GetDiameter() const
{
    ZCHECK(m_diameter != 0);
    return m_diameter;
}
