/*
 * Shows the colour set as a strip of cells and turns a click into a row and a palette index for
 * the dialog. The popup is both the panel and the drawing in it: its own scene has the popup as
 * its one layer. It keeps no copy of the colours, so after a change of the set Redraw must be
 * called.
 */
#include "dialogs/ColourPopup.h"

#include "Graphics.h"
#include "dialogs/ColourChooser.h"
#include "shapes/ColorSet.h"
#include "colours/Palette.h"
#include "colours/SwatchDrawing.h"

#include <algorithm>
#include <cmath>

CColourPopup::CColourPopup(const CColorSet& colours, CColourChooser& dialog)
    : CPanel(false, false), m_colours(colours), m_dialog(dialog)
{
    // The scene keeps a pointer to this object, so the popup must stay where it was built.
    m_scene.m_layers[0] = this;
    m_scene.m_background = kBackground;
    SetScene(&m_scene);
}

void CColourPopup::ComputeSizes()
{
    // The base goes first, as it would otherwise overwrite the horizontal range set below.
    CPanel::ComputeSizes();
    const int32_t width = kCellWidth * m_colours.GetShownCount();
    m_horizontal = { width, width, width, 0 };
}

void CColourPopup::SetFrame(const CRect& frame)
{
    NewUniqueKey(this);
    CPanel::SetFrame(frame);
}

void CColourPopup::Redraw()
{
    NewUniqueKey(this);
    Invalidate();
}

void CColourPopup::Draw(CGraphics* graphics) const
{
    for (int32_t row = 0; row < m_colours.GetShownCount(); ++row)
        DrawCell(graphics, row);
}

void CColourPopup::DrawCell(CGraphics* graphics, int32_t row) const
{
    const auto left = static_cast<float>(kCellWidth * row);
    const CRect cell { left, 0, left + kCellWidth, GetFrame().y1 - GetFrame().y0 };
    DrawBevelLine(graphics, cell, kDarkLine, kLightLine);
    DrawBevelLine(graphics, Inset(cell, 1), kDarkerLine, kDarkLine);

    // The stripes end on whole pixels, the last at the inner edge.
    const CRect inside = Inset(cell, kColourInset);
    // Multiplying before dividing leaves no gap: 22 pixels and three colours give edges at 0, 7,
    // 14 and 22.
    const auto width = static_cast<int32_t>(inside.x1 - inside.x0);
    const int32_t count = m_colours.GetColourCount(row);
    const CApplicationPalette& palette = GetPalette();
    for (int32_t i = 0; i < count; ++i) {
        const auto x0 = inside.x0 + static_cast<float>(width * i / count);
        const auto x1 = inside.x0 + static_cast<float>(width * (i + 1) / count);
        FillRect(graphics, { x0, inside.y0, x1, inside.y1 }, palette.GetColor(m_colours.GetColour(row, i)));
    }
}

const CCursor* CColourPopup::CursorAt(const CPanelEvent&)
{
    return m_dialog.GetTool() == CColourChooser::Tool::Picker ? &CColourChooser::GetPickerCursor() : &CColourChooser::GetBucketCursor();
}

void CColourPopup::OnMouseDown(const CPanelEvent& event)
{
    const int32_t rows = m_colours.GetShownCount();
    if (rows == 0)
        return;
    const auto x = static_cast<int32_t>(std::floor(event.point.x));
    // Clamping needs at least one row, hence the return above. For x = 45 the cell is 1 and the
    // offset 17; with two colours 17 * 2 / 28 gives stripe 1.
    const int32_t row = std::clamp(x / kCellWidth, 0, rows - 1);
    const int32_t count = m_colours.GetColourCount(row);
    const int32_t stripe = std::clamp((x - kCellWidth * row) * count / kCellWidth, 0, count - 1);
    m_dialog.OnColourChosen(row, m_colours.GetColour(row, stripe));
}

void CColourPopup::OnMouseUp(const CPanelEvent&)
{
    m_dialog.ShowPendingHints();
}
