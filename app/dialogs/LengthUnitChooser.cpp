/*
 * Fills a pop-up from two parallel tables and maps a style to its entry's index and back. SetUnits
 * looks the style up among the entries offered and otherwise selects a blank entry, which GetUnits
 * reports as 0.
 */
#include "dialogs/LengthUnitChooser.h"

#include "Check.h"
#include "LayoutItem.h"
#include "StringTable.h"
#include "measure/AppTexts.h"

#include <algorithm>
#include <array>

namespace {

constexpr CStringTable::Id kLabel = UiText::PropertyUnits;
constexpr int32_t kLabelPriority = 3;
// The styles of the entries, in the pop-up's order, and their texts.
constexpr std::array<int32_t, 4> kStyles { 2, 5, 3, 4 };
// Index for index with kStyles. Yards must stay last, since not offering them means leaving out
// the last entry.
constexpr std::array<CStringTable::Id, 4> kTexts { UiText::PropertyFeetInches, UiText::PropertyFeetDecimal, UiText::PropertyFeet,
                                                   UiText::PropertyYards };

}

CLengthUnitChooser::CLengthUnitChooser(int32_t style, bool offerYards, bool withLabel)
    : CGrid(withLabel ? 5 : 2, 1), m_label(GetString(kLabel)), m_offersYards(offerYards)
{
    m_label.SetPriority(kLabelPriority);
    const size_t entries = offerYards ? kStyles.size() : kStyles.size() - 1;
    for (size_t i = 0; i < entries; ++i)
        m_popup.AddItem(GetString(kTexts[i]));
    if (withLabel) {
        SetCellAt(0, &CSpacer::HGap14);
        SetCellAt(1, &m_label);
        SetCellAt(2, &CSpacer::HGap8);
        SetCellAt(3, &m_popup);
    } else {
        SetCellAt(0, &m_popup);
    }
    // Comes after the entries are added, as it selects one of them.
    SetUnits(style);
}

void CLengthUnitChooser::SetUnits(int32_t style)
{
    const auto end = m_offersYards ? kStyles.end() : kStyles.end() - 1;
    const auto found = std::find(kStyles.begin(), end, style);
    if (found != end) {
        m_popup.SetSelection(static_cast<int32_t>(found - kStyles.begin()));
        return;
    }
    ZCHECK(style == 0);
    if (m_blankEntry < 0)
        m_blankEntry = m_popup.AddItem(L"");
    m_popup.SetSelection(m_blankEntry);
}

int32_t CLengthUnitChooser::GetUnits() const
{
    const int32_t selection = m_popup.GetSelection();
    // Tested before the table: without yards the blank entry has index 3, where kStyles holds the
    // style of yards.
    if (selection == m_blankEntry)
        return 0;
    return selection >= 0 && selection < static_cast<int32_t>(kStyles.size()) ? kStyles[static_cast<size_t>(selection)] : 0;
}
