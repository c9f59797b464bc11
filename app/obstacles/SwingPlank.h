#pragma once
// The swing plank (type 290): a plank 480 long hung low in a frame 360 wide, crossed either
// way. It has a fixed size and no data of its own.

#include "Subshape.h"
#include "shapes/RowShapeType.h"
#include "obstacles/PortalPair.h"
#include "obstacles/SimpleObstacle.h"

#include <cstdint>

class CSwingPlank final : public CSimpleObstacle {
public:
    class CSwingPlankType final : public CRowShapeType {
    public:
        using CRowShapeType::CRowShapeType;
        std::unique_ptr<CShape> CreateShape() const override { return std::make_unique<CSwingPlank>(); }
    };

    // One corner of the frame: a post with its feet, strut and brace in the frame colour, and
    // the hanger from the post's top down to the plank's corner in the second colour. The
    // feet point along -x, or along +x when `turned`; the hanger leans towards +y.
    class COuterBase final : public CSubshape {
    public:
        COuterBase(int32_t frameColourIndex, int32_t hangerColourIndex, bool turned);
        void Draw(CGraphics* graphics) const override;

    private:
        CColor m_frameColour { 0 };
        CColor m_hangerColour { 0 };
        bool m_turned { false };
    };

    void Describe2D(CGraphics* graphics) const override;
    void Describe3D(CGraphics* graphics) const override;

protected:
    std::span<const CPoint> GetHandles() const override;

private:
    CPortalPair m_minusX { this, { -240, 0 }, { -10000, 0 }, 0 };
    CPortalPair m_plusX { this, { 240, 0 }, { 10000, 0 }, 0 };
};
