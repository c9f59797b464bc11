#include "dialogs/CrossoverDlg.h"

#include "Check.h"

namespace {

// The first shape's value stands; a later different one gives 0.
void Feed(bool first, float& field, float value)
{
    if (first)
        field = value;
    else if (value != field)
        field = 0;
}

float Checked(float value)
{
    ZCHECK(value > 0);
    return value;
}

}

void CCrossoverDlg::SetWhichPlanks(int32_t layout)
{
    if (GetShapeCount() < 2)
        m_whichPlanks = layout;
    else if (layout != m_whichPlanks)
        m_whichPlanksMixed = true;
}

void CCrossoverDlg::SetPlankLength(float plankLength)
{
    Feed(GetShapeCount() < 2, m_plankLength, plankLength);
}

void CCrossoverDlg::SetHeight(float height)
{
    Feed(GetShapeCount() < 2, m_height, height);
}

void CCrossoverDlg::SetPlatformWidth(float width)
{
    Feed(GetShapeCount() < 2, m_platformWidth, width);
}

int32_t CCrossoverDlg::GetWhichPlanks() const
{
    ZCHECK(!m_whichPlanksMixed);
    return m_whichPlanks;
}

float CCrossoverDlg::GetPlankLength() const
{
    return Checked(m_plankLength);
}

float CCrossoverDlg::GetHeight() const
{
    return Checked(m_height);
}

float CCrossoverDlg::GetPlatformWidth() const
{
    return Checked(m_platformWidth);
}
