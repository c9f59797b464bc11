#pragma once
// The free-standing pipe frame that carries a tire or a window panel: two T-footed uprights
// W apart joined by a bottom and a top cross pipe, all of pipe 15 across, in one colour. Its
// origin is on the ground at the middle of the bottom pipe; the feet run along y. Both sides
// share one recording, which does not depend on the width.

#include "Subshape.h"

#include <cstdint>

class CTireFramePart final : public CSubshape {
public:
    CTireFramePart(int32_t colourIndex, float width, float height);

    void Draw(CGraphics* graphics) const override;

private:
    // One upright with its foot, drawn at x = W/2.
    void DrawSide(CGraphics* graphics) const;

    float m_width { 0 };
    float m_height { 0 };
    int32_t m_colourIndex { 0 };
};
