#pragma once
// The colour dialog's swatch grid: 29 columns of 20 pixels by 5 rows of 23, each cell the
// palette entry PaletteIndexAt (column, row) shows (a separator column stays empty). A click
// on a swatch selects it and fires the chosen event.

#include "Color.h"
#include "Event.h"
#include "Panel.h"
#include "Scene.h"
#include "Subshape.h"

#include <cstdint>

class CColorPalette final : public CPanel, public CSubshape {
public:
    static constexpr int32_t kColumns = 29;
    static constexpr int32_t kRows = 5;
    static constexpr int32_t kCellWidth = 20;
    static constexpr int32_t kCellHeight = 23;
    static constexpr CColor kSelectionOutline = 0xFF800000;
    static constexpr CColor kSeparatorLine = 0xFF808080;

    CColorPalette();

    // The palette index of the swatch at the point, or -1 where there is none.
    static int32_t IndexAtPoint(CPoint point);

    int32_t GetSelected() const { return m_selected; }
    // A new selection is a new look.
    void Select(int32_t index);

    // Fixed at 580 by 115 pixels.
    void ComputeSizes() override;
    void Draw(CGraphics* graphics) const override;

    CEvent<CColorPalette*> m_chosen;

protected:
    void OnMouseDown(const CPanelEvent& event) override;

private:
    void DrawSwatch(CGraphics* graphics, int32_t column, int32_t row) const;
    void DrawSeparators(CGraphics* graphics, int32_t column, int32_t row) const;

    int32_t m_selected { 0 };
    CScene m_scene { true, 1 };
};

// A colour that would vanish on the light ground of a sample's first part: for a light
// swatch colour, the nearest darker swatch colour that is not light, found by scaling the
// colour down from a component sum of 512; any other index as it is.
int32_t DarkenedSwatchIndex(int32_t index);
