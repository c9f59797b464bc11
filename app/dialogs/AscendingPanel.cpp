#include "dialogs/AscendingPanel.h"

#include "Check.h"

void CAscendingPanel::SetAscending(bool ascending)
{
    if (!m_fed)
        m_ascending = ascending;
    else if (ascending != m_ascending)
        m_mixed = true;
    m_fed = true;
}

bool CAscendingPanel::GetAscending() const
{
    if (!ZCHECK(!m_mixed))
        return false;
    return m_ascending;
}
