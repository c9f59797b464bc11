#include "dialogs/JumpDlg.h"

#include "Check.h"
#include "obstacles/JumpType.h"

#include <algorithm>

void CJumpDlg::SetJumpData(const CJumpType* type)
{
    if (!ZCHECK(type))
        return;
    if (!m_fed) {
        m_jumpType = type;
        m_shownKind = type->GetJumpDataKind();
        m_fed = true;
    } else if (type != m_jumpType) {
        if (type->GetJumpDataKind() != m_shownKind)
            m_shownKind = CJumpData::Kind::None;
        m_jumpType = nullptr;
    }
    if (std::ranges::find(m_variants, type) == m_variants.end())
        m_variants.push_back(type);
    SetShapeType(type);
}
