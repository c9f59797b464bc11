#pragma once
// The colours that shapes such as the spacing arcs take in turn: saturated, bluish palette
// colours ordered so that each is as far as it can be from the ones before it and from the
// map's black, red and greens.

#include "Color.h"
#include "IndexedPalette.h"

#include <cstdint>

class CAutoColourList {
public:
    CAutoColourList();

    int32_t GetCount() const { return static_cast<int32_t>(m_colors.GetColors().size()); }
    // An index outside the list fails a check and gives the first colour.
    CColor GetColor(int32_t index) const;
    const CIndexedPalette& GetColors() const { return m_colors; }

    // The index after `index`, wrapping to 0 after the last; any index outside the list
    // (-1 for none) gives 0.
    int32_t Next(int32_t index) const;

private:
    CIndexedPalette m_colors;
};

// Built from the application palette on first use, kept for the process.
const CAutoColourList& GetAutoColourList();
