#include "colours/Palette.h"

#include "Check.h"

namespace {

constexpr std::array<uint32_t, 5> kLevels { 0, 64, 128, 192, 255 };
constexpr std::array<uint32_t, 5> kLightLevels { 192, 208, 224, 240, 255 };
constexpr std::array<uint32_t, 6> kGreys { 32, 96, 1, 1, 160, 224 };
constexpr CColor kPlaceholderGrey = MakeColor(63, 63, 63);

constexpr int32_t kLightHalf = 131;

bool IsInPalette(int32_t index)
{
    return index >= 0 && index < CApplicationPalette::kSize;
}

CColor CubeColor(int i, int j, int k)
{
    return MakeColor(kLevels[i], kLevels[j], kLevels[k]);
}

}

CApplicationPalette::CApplicationPalette()
{
    // The colour cube, its bright corner replaced by a grey.
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 5; ++j)
            for (int k = 0; k < 5; ++k)
                m_colors.AddColor(i + j + k < 9 ? CubeColor(i, j, k) : kPlaceholderGrey);

    // Six greys.
    for (uint32_t grey : kGreys)
        m_colors.AddColor(MakeColor(grey, grey, grey));

    // The bright cube colours the first cube left out, and light colours in the places of
    //    those whose levels are all 192 or 255 (the light levels hold them already).
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 5; ++j)
            for (int k = 0; k < 5; ++k) {
                const bool bright = i + j + k >= 9 && !(i >= 3 && j >= 3 && k >= 3);
                m_colors.AddColor(bright ? CubeColor(i, j, k)
                                         : MakeColor(kLightLevels[i], kLightLevels[j], kLightLevels[k]));
            }

    // The entries the swatch grid shows, black apart.
    for (int32_t row = 0; row < kSwatchRows - 1; ++row)
        for (int32_t column = 0; column < kSwatchColumns; ++column) {
            const int32_t index = PaletteIndexAt(row, column, false);
            if (index <= 0)
                continue;
            m_grid[index] = true;
            if (PaletteSwatchKind(row, column) == SwatchKind::kLight)
                m_light[index] = true;
        }
}

CColor CApplicationPalette::GetColor(int32_t index) const
{
    if (!ZCHECK(IsInPalette(index)))
        return MakeColor(0, 0, 0);
    return m_colors.GetColors()[index];
}

bool CApplicationPalette::IsGridColour(int32_t index) const
{
    return IsInPalette(index) && m_grid[index];
}

bool CApplicationPalette::IsLightColour(int32_t index) const
{
    return IsInPalette(index) && m_light[index];
}

CApplicationPalette& GetPalette()
{
    static CApplicationPalette palette;
    return palette;
}

SwatchKind PaletteSwatchKind(int32_t row, int32_t column)
{
    if (row < 0 || row >= kSwatchRows || column < 0 || column >= kSwatchColumns)
        return SwatchKind::kNone;
    const int32_t block = row / 6;
    const int32_t rowInBlock = row % 6;
    if (rowInBlock == 5)
        return SwatchKind::kNone;
    return rowInBlock + column + block < 9 ? SwatchKind::kCube : SwatchKind::kLight;
}

int32_t PaletteIndexAt(int32_t row, int32_t column, bool cubeOnly)
{
    // Row r = 6 block + rowInBlock: red level rowInBlock, green level column, blue level block.
    const SwatchKind kind = PaletteSwatchKind(row, column);
    int32_t red = row % 6;
    int32_t green = column;
    int32_t blue = row / 6;
    switch (kind) {
    case SwatchKind::kNone: return -1;
    case SwatchKind::kCube: return 25 * red + 5 * green + blue;
    case SwatchKind::kLight: break;
    }
    if (cubeOnly)
        return -1;
    // The light corner of the two last blocks shows the light greys and pale colours instead.
    if (row >= 18 && red >= 3 && green >= 3) {
        if (red == 3)
            red = 0;
        if (green == 3)
            green = 0;
        if (row < 24)
            blue = 0;
    }
    return kLightHalf + 25 * red + 5 * green + blue;
}

int32_t LightPaletteIndex(int32_t index)
{
    return index < 121 ? index + kLightHalf : 255;
}
