#pragma once
// One sloped plank of a contact obstacle, from the top edge at its origin down to the
// ground along +x: the hinge bar and the rounded top edge, the plank with its contact zone
// (the last 420 along the slope) and the slats across it. The plank is 120 wide, centred on
// y = 0; it stands `height` high at its top and lies `plankLength` along the slope.

#include "Subshape.h"

#include <cstdint>

class CRampPart final : public CSubshape {
public:
    // A height too great for the plank's length leans the plank no steeper than upright; a
    // height below the plank's thickness lays it flat.
    CRampPart(int32_t contactColourIndex, int32_t plankColourIndex, int32_t hingeColourIndex, float height,
              float plankLength);

    void Draw(CGraphics* graphics) const override;

    // The slope's angle, in radians.
    float GetSlope() const;

private:
    float m_height { 0 };
    float m_plankLength { 0 };
    int32_t m_contactColourIndex { 0 };
    int32_t m_plankColourIndex { 0 };
    int32_t m_hingeColourIndex { 0 };
};
