#pragma once
// The blinking caret of a text field: a filled rectangle, opaque black and half-transparent
// white in turn. Every change takes a new unique key so that renderers draw it afresh.

#include "Geometry.h"
#include "Subshape.h"

#include <cstdint>

class CTextCaret final : public CSubshape {
public:
    // Restarts the blinking with the caret shown.
    void SetRect(const CRect& rect);
    void Blink();

    void Draw(CGraphics* graphics) const override;

    const CRect& GetRect() const { return m_rect; }
    uint32_t GetStep() const { return m_step; }

private:
    CRect m_rect;
    uint32_t m_step { 0 };
};
