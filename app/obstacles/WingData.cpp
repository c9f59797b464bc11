#include "obstacles/WingData.h"

#include "Archive.h"
#include "Check.h"
#include "StringTable.h"
#include "dialogs/JumpDlg.h"
#include "measure/AppTexts.h"
#include "measure/HouseMode.h"
#include "obstacles/BarJumpType.h"

#include <algorithm>

namespace {

// The house style's one wing width.
constexpr float kHouseWingWidth = 240;

float NarrowWingAsNone(float wingWidth)
{
    return wingWidth < CWingData::kLeastWingWidth ? 0 : wingWidth;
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
        m_postWidth = std::clamp(panel.GetPostWidth(), kLeastPostWidth, kMostPostWidth);

    const bool mixed = panel.IsWingedMixed();
    if (!mixed && !panel.GetWinged()) {
        m_wingWidth = 0;
        return;
    }
    // Checked, or mixed: a mixed box leaves a wingless jump wingless.
    if (panel.HasWingWidth()) {
        if (!mixed || m_wingWidth != 0)
            SetSizes(m_postWidth, panel.GetWingWidth());
        return;
    }
    if (!mixed && m_wingWidth == 0)
        m_wingWidth = barType->GetDefaultWingWidth();
}

std::wstring CWingData::GetName() const
{
    return GetString(m_wingWidth == 0 ? UiText::SummaryWingless : UiText::SummaryWinged);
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
    // A jump needs uprights apart; a file that holds none gets the default, and sizes beyond
    // the jump's are held to them.
    SetSizes(m_postWidth > 0 ? m_postWidth : kDefaultPostWidth, m_wingWidth);
    if (IsHouseMode() && m_wingWidth != 0)
        m_wingWidth = kHouseWingWidth;
}

void CWingData::SetSizes(float postWidth, float wingWidth)
{
    m_postWidth = std::clamp(postWidth, kLeastPostWidth, kMostPostWidth);
    m_wingWidth = wingWidth < kLeastWingWidth ? 0 : std::min(wingWidth, kMostWingWidth);
}
