#pragma once
// One jump cup: the small curved holder that an upright carries at each height mark. The
// cup's hollow lies below its origin and runs along x, so that a bar whose top is at the
// origin rests in it.

#include "Subshape.h"

#include <cstdint>

class CHeightMark final : public CSubshape {
public:
    explicit CHeightMark(int32_t colourIndex);

    void Draw(CGraphics* graphics) const override;

private:
    int32_t m_colourIndex { 0 };
};
