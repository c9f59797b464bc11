#include "obstacles/WingData.h"

#include "Archive.h"
#include "Check.h"
#include "StringTable.h"
#include "measure/HouseMode.h"
#include "dialogs/JumpDlg.h"
#include "obstacles/BarJumpType.h"

namespace {

// Narrower wings than this are stored and read as none.
constexpr float kNarrowestWing = 80;
// The house style's one wing width.
constexpr float kHouseWingWidth = 240;

constexpr CStringTable::Id kWingedNameId = 2042;
constexpr CStringTable::Id kWinglessNameId = 2043;

float NarrowWingAsNone(float wingWidth)
{
    return wingWidth < kNarrowestWing ? 0 : wingWidth;
}

}

void CWingData::ToDialog(CJumpDlg& dialog) const
{
    CWingPanel& panel = dialog.GetWingPanel();
    panel.SetPostWidth(m_postWidth);
    panel.SetWinged(m_wingWidth != 0);
    if (m_wingWidth != 0)
        panel.SetWingWidth(m_wingWidth);
}

void CWingData::FromDialog(const CJumpDlg& dialog, const CJumpType* type)
{
    const auto* barType = dynamic_cast<const CBarJumpType*>(type);
    if (!ZCHECK(barType))
        return;
    const CWingPanel& panel = dialog.GetWingPanel();
    if (panel.HasPostWidth())
        m_postWidth = panel.GetPostWidth();

    const bool mixed = panel.IsWingedMixed();
    if (!mixed && !panel.GetWinged()) {
        m_wingWidth = 0;
        return;
    }
    // Checked, or mixed: a mixed box leaves a wingless jump wingless.
    if (panel.HasWingWidth()) {
        if (!mixed || m_wingWidth != 0)
            m_wingWidth = panel.GetWingWidth();
        return;
    }
    if (!mixed && m_wingWidth == 0)
        m_wingWidth = barType->GetDefaultWingWidth();
}

std::wstring CWingData::GetName() const
{
    return GetString(m_wingWidth == 0 ? kWinglessNameId : kWingedNameId);
}

void CWingData::Serialize(CArchive& archive)
{
    archive.SerializeFloat16(m_postWidth);
    // Written and read, a wing too narrow counts as none; writing (a file, a face key) leaves
    // the jump as it is.
    float wingWidth = NarrowWingAsNone(m_wingWidth);
    archive.SerializeFloat16(wingWidth);
    if (!archive.IsReading())
        return;
    m_wingWidth = NarrowWingAsNone(wingWidth);
    // A jump needs uprights apart; a file that holds none gets the default.
    if (m_postWidth <= 0)
        m_postWidth = kDefaultPostWidth;
    if (IsHouseMode() && m_wingWidth != 0)
        m_wingWidth = kHouseWingWidth;
}
