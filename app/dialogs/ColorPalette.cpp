/*
 * Draws the swatch grid, turns clicks into palette indexes and finds a darker swatch for a light
 * colour. The panel is a layer of its own scene, so painting comes back to its Draw. A click goes
 * through IndexAtPoint to Select and then fires the chosen event, while a call of Select from
 * other code fires nothing. DarkenedSwatchIndex needs no panel and works on the application's
 * palette alone.
 */
#include "dialogs/ColorPalette.h"

#include "Graphics.h"
#include "colours/Palette.h"
#include "colours/SwatchDrawing.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr CColor kHighlight = 0xFFFFFFFF;
constexpr CColor kLightShade = 0xFFE0E0E0;
constexpr CColor kShade = 0xFFA0A0A0;
constexpr CColor kDarkShade = 0xFF606060;
// Leaves room for the bevel lines at insets 0 and 1; the fill of a 20 by 23 cell is 14 by 17.
constexpr float kFillInset = 3;
// The darkening starts from this component sum and scales down by this step.
constexpr float kDarkSum = 512;
constexpr float kDarkStep = 0.02f;

CRect CellRect(int32_t column, int32_t row)
{
    const auto x = static_cast<float>(column * CColorPalette::kCellWidth);
    const auto y = static_cast<float>(row * CColorPalette::kCellHeight);
    return { x, y, x + CColorPalette::kCellWidth, y + CColorPalette::kCellHeight };
}

// Whether two neighbouring cells are a light swatch and a cube swatch.
bool LightMeetsCube(int32_t column, int32_t row, int32_t otherColumn, int32_t otherRow)
{
    const SwatchKind kind = PaletteSwatchKind(column, row);
    const SwatchKind other = PaletteSwatchKind(otherColumn, otherRow);
    return kind != SwatchKind::kNone && other != SwatchKind::kNone && kind != other;
}

uint32_t Scaled(uint32_t component, float factor)
{
    // The clamp matters when the factor is above 1, as for a component sum below 512: 255 times
    // 1.2 is held at 255.
    return static_cast<uint32_t>(std::clamp(static_cast<float>(component) * factor, 0.0f, 255.0f));
}

}

CColorPalette::CColorPalette() : CPanel(false, false)
{
    m_scene.m_layers[0] = this;
    SetScene(&m_scene);
}

int32_t CColorPalette::IndexAtPoint(CPoint point)
{
    // Negative points must go first: the cast and the division round toward zero, so x = -5 would
    // land in column 0. Inside the grid, x = 45 and y = 50 give column 2 and row 2.
    if (point.x < 0 || point.y < 0)
        return -1;
    const auto column = static_cast<int32_t>(point.x) / kCellWidth;
    const auto row = static_cast<int32_t>(point.y) / kCellHeight;
    if (column >= kColumns || row >= kRows)
        return -1;
    return PaletteIndexAt(column, row, false);
}

void CColorPalette::Select(int32_t index)
{
    if (index == m_selected)
        return;
    m_selected = index;
    // The new key marks the drawing as changed; selecting the same index again returns above and
    // costs no repaint.
    NewUniqueKey(this);
    Invalidate();
}

void CColorPalette::ComputeSizes()
{
    CPanel::ComputeSizes();
    m_horizontal = { kColumns * kCellWidth, kColumns * kCellWidth, kColumns * kCellWidth, 0 };
    m_vertical = { kRows * kCellHeight, kRows * kCellHeight, kRows * kCellHeight, 0 };
}

void CColorPalette::Draw(CGraphics* graphics) const
{
    for (int32_t column = 0; column < kColumns; ++column)
        for (int32_t row = 0; row < kRows; ++row)
            DrawSwatch(graphics, column, row);
    // A second pass, because a separator reaches one pixel into the next cell and a swatch drawn
    // later would cover that half.
    for (int32_t column = 0; column < kColumns; ++column)
        for (int32_t row = 0; row < kRows; ++row)
            DrawSeparators(graphics, column, row);
}

void CColorPalette::DrawSwatch(CGraphics* graphics, int32_t column, int32_t row) const
{
    const int32_t index = PaletteIndexAt(column, row, false);
    if (index < 0)
        return;
    const CRect cell = CellRect(column, row);
    DrawBevelLine(graphics, cell, kHighlight, kDarkShade);
    DrawBevelLine(graphics, Inset(cell, 1), kLightShade, kShade);
    FillRect(graphics, Inset(cell, kFillInset), GetPalette().GetColor(index));
    // The outline replaces both bevel lines, so it has to be drawn after them.
    if (index == m_selected) {
        DrawBevelLine(graphics, cell, kSelectionOutline, kSelectionOutline);
        DrawBevelLine(graphics, Inset(cell, 1), kSelectionOutline, kSelectionOutline);
    }
}

// The grey line on the cell's right and bottom edge where a light swatch meets the cube.
void CColorPalette::DrawSeparators(CGraphics* graphics, int32_t column, int32_t row) const
{
    const CRect cell = CellRect(column, row);
    if (LightMeetsCube(column, row, column + 1, row))
        FillRect(graphics, { cell.x1 - 1, cell.y0, cell.x1 + 1, cell.y1 }, kSeparatorLine);
    if (LightMeetsCube(column, row, column, row + 1))
        FillRect(graphics, { cell.x0, cell.y1 - 1, cell.x1, cell.y1 + 1 }, kSeparatorLine);
}

void CColorPalette::OnMouseDown(const CPanelEvent& event)
{
    const int32_t index = IndexAtPoint(event.point);
    if (index < 0)
        return;
    Select(index);
    // Fires even when the swatch was already selected, so a repeated click still brings the dialog
    // back to the bucket.
    m_chosen.Fire(this);
}

int32_t DarkenedSwatchIndex(int32_t index)
{
    CApplicationPalette& palette = GetPalette();
    if (!palette.IsLightColour(index))
        return index;
    const CColor colour = palette.GetColor(index);
    const uint32_t red = ColorRed(colour);
    const uint32_t green = ColorGreen(colour);
    const uint32_t blue = ColorBlue(colour);
    int32_t found = index;
    // A light colour of 255, 255, 255 has the sum 765 and starts at a factor of about 0.669, which
    // gives 170 for each component; the next try uses 0.649. A try is accepted only if its palette
    // entry is in the grid and not light. If none is, the last entry tried is returned.
    for (float factor = kDarkSum / static_cast<float>(red + green + blue); factor > 0; factor -= kDarkStep) {
        found = palette.GetIndex(MakeColor(Scaled(red, factor), Scaled(green, factor), Scaled(blue, factor)));
        if (palette.IsGridColour(found) && !palette.IsLightColour(found))
            return found;
    }
    return found;
}
