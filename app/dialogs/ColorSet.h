#pragma once
// The part colours of the shapes the colour dialog edits, merged: one row per colourable part
// that any of them has, in the order the parts are first met, each with the distinct palette
// indices the shapes use for it, in the order they are first met.

#include "colours/PartColours.h"

#include <cstdint>
#include <vector>

class CColorSet {
public:
    // Merges one edited shape's part colours into the rows.
    void Add(const CPartColours& colours);

    int32_t GetShownCount() const { return static_cast<int32_t>(m_rows.size()); }
    // The number of distinct palette indices of the row's part: 1 when the shapes agree on it.
    // A row outside the set fails a check and gives 0.
    int32_t GetColourCount(int32_t row) const;
    // The row's one palette index when its shapes agree on it, whatever i is; else its i-th
    // distinct index. A row outside the set, or i outside the distinct indices, fails a check
    // and gives 0.
    int32_t GetColour(int32_t row, int32_t i) const;

private:
    struct CRow {
        int32_t part { 0 };
        std::vector<int32_t> colours;
    };

    const CRow* FindRow(int32_t row) const;

    std::vector<CRow> m_rows;
};
