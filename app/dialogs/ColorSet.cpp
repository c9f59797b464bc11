/*
 * Merges the part colours of several shapes into rows and answers lookups by row. Add only
 * appends, so row numbers stay valid as shapes are added; both getters go through FindRow, which
 * checks the row and gives null for a bad one.
 */
#include "dialogs/ColorSet.h"

#include "Check.h"

#include <algorithm>

void CColorSet::Add(const CPartColours& colours)
{
    for (const auto& [part, index] : colours.GetParts()) {
        auto row = std::ranges::find(m_rows, part, &CRow::part);
        if (row == m_rows.end())
            row = m_rows.insert(m_rows.end(), CRow { part, {} });
        // A new row starts empty, so its first index is put in here and no row stays without a
        // colour.
        if (std::ranges::find(row->colours, index) == row->colours.end())
            row->colours.push_back(index);
    }
}

int32_t CColorSet::GetColourCount(int32_t row) const
{
    const CRow* found = FindRow(row);
    return found ? static_cast<int32_t>(found->colours.size()) : 0;
}

int32_t CColorSet::GetColour(int32_t row, int32_t i) const
{
    const CRow* found = FindRow(row);
    if (!found)
        return 0;
    if (found->colours.size() == 1)
        return found->colours.front();
    if (!ZCHECK(i >= 0 && static_cast<size_t>(i) < found->colours.size()))
        return 0;
    return found->colours[static_cast<size_t>(i)];
}

const CColorSet::CRow* CColorSet::FindRow(int32_t row) const
{
    if (!ZCHECK(row >= 0 && row < GetShownCount()))
        return nullptr;
    return &m_rows[static_cast<size_t>(row)];
}
