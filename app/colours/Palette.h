#pragma once
// The one application palette of 256 opaque colours that shapes index, and the swatch grid
// of the colour dialog over it. Entries 0 to 124 are a colour cube of the levels 0, 64, 128,
// 192 and 255 (index 25 red + 5 green + blue level, bright corners replaced by a grey),
// 125 to 130 six greys, and 131 to 255 the bright cube colours and light colours of the
// levels 192, 208, 224, 240 and 255.

#include "Color.h"
#include "IndexedPalette.h"

#include <array>
#include <cstdint>

class CApplicationPalette {
public:
    static constexpr int32_t kSize = 256;

    CApplicationPalette();

    // The colour of an entry; an index outside 0 to 255 fails a check and gives opaque black.
    CColor GetColor(int32_t index) const;
    // The entry nearest to the colour (the lowest index on ties).
    int32_t GetIndex(CColor color) { return static_cast<int32_t>(m_colors.GetIndex(color)); }
    const CIndexedPalette& GetColors() const { return m_colors; }

    // Whether a cell of the swatch grid shows the entry, and whether that cell is a light
    // one; false for an index outside 0 to 255.
    bool IsGridColour(int32_t index) const;
    bool IsLightColour(int32_t index) const;

private:
    CIndexedPalette m_colors { kSize };
    std::array<bool, kSize> m_grid {};
    std::array<bool, kSize> m_light {};
};

// Built on first use, kept for the process.
CApplicationPalette& GetPalette();

// The swatch grid: 30 rows in five blocks of six (the sixth row of each block is an empty
// separator) and 5 columns.
constexpr int32_t kSwatchRows = 30;
constexpr int32_t kSwatchColumns = 5;

enum class SwatchKind : int32_t { kNone = 0, kCube = 1, kLight = 2 };

// The palette index a swatch cell shows, or -1 for a cell outside the grid or in a separator
// row. With `cubeOnly` the light cells give -1 too.
int32_t PaletteIndexAt(int32_t row, int32_t column, bool cubeOnly);
SwatchKind PaletteSwatchKind(int32_t row, int32_t column);

// The light counterpart of a cube colour: index + 131 below 121, else 255 (white).
int32_t LightPaletteIndex(int32_t index);
