#pragma once
// The swing plank (type 290): a plank 480 long hung low in a frame 360 wide, crossed either
// way. It has a fixed size and no data of its own.

#include "Subshape.h"
#include "obstacles/PortalPair.h"
#include "obstacles/SimpleObstacle.h"

#include <cstdint>

class CSwingPlank final : public CSimpleObstacle {
public:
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

    // One panel of the frame's tubes, flat in the local x-y plane: a rectangle of tube strips
    // from x 0 to the width and from y the base to the height, seen from both sides, its +z
    // side in the first shade and its -z side in the second. A panel too narrow or too low for
    // its strips fails a check and is not drawn.
    struct CTubePanel {
        float width;
        float base;
        float height;
        float upShade;
        float downShade;
    };
    static void DrawTubePanel(CGraphics* graphics, const CTubePanel& panel);

    void Describe2D(CGraphics* graphics) const override;
    void Describe3D(CGraphics* graphics) const override;

protected:
    std::span<const CPoint> GetHandles() const override;

private:
    CPortalPair m_minusX { this, { -240, 0 }, { -10000, 0 }, 0 };
    CPortalPair m_plusX { this, { 240, 0 }, { 10000, 0 }, 0 };
};
