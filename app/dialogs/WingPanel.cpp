#include "dialogs/WingPanel.h"

#include "Check.h"

namespace {

// The first value fills the field; a later different one empties it.
void FeedWidth(bool& fed, float& field, float value)
{
    ZCHECK(value != 0);
    if (!fed)
        field = value;
    else if (value != field)
        field = 0;
    fed = true;
}

float ReadWidth(float field)
{
    if (!ZCHECK(field > 0))
        return 0;
    return field;
}

}

void CWingPanel::SetPostWidth(float postWidth)
{
    FeedWidth(m_postWidthFed, m_postWidth, postWidth);
}

void CWingPanel::SetWinged(bool winged)
{
    if (!m_wingedFed)
        m_winged = winged;
    else if (winged != m_winged)
        m_wingedMixed = true;
    m_wingedFed = true;
}

void CWingPanel::SetWingWidth(float wingWidth)
{
    FeedWidth(m_wingWidthFed, m_wingWidth, wingWidth);
}

float CWingPanel::GetPostWidth() const
{
    return ReadWidth(m_postWidth);
}

bool CWingPanel::GetWinged() const
{
    if (!ZCHECK(!m_wingedMixed))
        return false;
    return m_winged;
}

float CWingPanel::GetWingWidth() const
{
    return ReadWidth(m_wingWidth);
}
