#pragma once
// A drawable whose drawing is the test's own function; it counts how often it is drawn.

#include "Graphics.h"
#include "Subshape.h"

#include <functional>
#include <utility>

class CDrawnShape : public CSubshape {
public:
    explicit CDrawnShape(std::function<void(CGraphics&)> draw) : m_draw(std::move(draw)) {}

    void Draw(CGraphics* graphics) const override
    {
        ++m_drawCount;
        m_draw(*graphics);
    }

    mutable int m_drawCount { 0 };

private:
    std::function<void(CGraphics&)> m_draw;
};
