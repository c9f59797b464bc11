#pragma once
// The parts strip of the colour dialog: one cell per row of the dialog's colour set, 28 pixels
// wide, side by side from the left. Each cell is a sunken bevelled frame; inside it the row's
// distinct colours are stripes of equal width, from the left in the colour set's order. A
// click chooses the colour under the pointer for the cell's row.

#include "Color.h"
#include "Panel.h"
#include "Scene.h"
#include "Subshape.h"

#include <cstdint>

class CColourChooser;
class CColorSet;

class CColourPopup final : public CPanel, public CSubshape {
public:
    static constexpr int32_t kCellWidth = 28;
    // The colours lie this far inside the cell's edges: two lines of bevel and a gap.
    static constexpr int32_t kColourInset = 3;
    static constexpr CColor kBackground = MakeColor(224, 224, 224);
    // The bevel's outer line is dark above and left and light below and right; its inner line
    // darker still above and left and dark below and right.
    static constexpr CColor kLightLine = MakeColor(224, 224, 224);
    static constexpr CColor kDarkLine = MakeColor(160, 160, 160);
    static constexpr CColor kDarkerLine = MakeColor(96, 96, 96);

    // Neither is owned; both must outlive the popup.
    CColourPopup(const CColorSet& colours, CColourChooser& dialog);

    // Exactly 28 pixels across per row of the colour set; vertically a panel's ranges.
    void ComputeSizes() override;
    // The cells fill the frame's height, so a new frame is a new look.
    void SetFrame(const CRect& frame) override;
    // The colour set changed: a new look and a repaint.
    void Redraw();

    void Draw(CGraphics* graphics) const override;
    // The dialog's picker cursor while its picker is on, else its bucket cursor.
    const CCursor* CursorAt(const CPanelEvent& event) override;

protected:
    // The cell under the pointer is x / 28 (the first for x up to 27, at most the last); its
    // stripe is (x - 28 * cell) * count / 28 for a row of count colours, at most the last.
    // That row and the stripe's palette index go to the dialog. Nothing without rows.
    void OnMouseDown(const CPanelEvent& event) override;
    // Lets the dialog show the hints that wait for the release.
    void OnMouseUp(const CPanelEvent& event) override;

private:
    void DrawCell(CGraphics* graphics, int32_t row) const;

    const CColorSet& m_colours;
    CColourChooser& m_dialog;
    CScene m_scene { true, 1 };
};
