#pragma once
// The spacing arcs a dog path draws ahead of a point: arcs at 2520 and 1800 units over a
// quarter turn (45 degrees either side of +x), optionally an outer arc at 2511.6 units, in
// one of the automatic colours. The caller places the drawable at the point, turned along
// the path.

#include "Geometry.h"
#include "Subshape.h"

#include <cstdint>

class CSpacingArcShape final : public CSubshape {
public:
    CSpacingArcShape();

    // -1 until SetAutoColour.
    int32_t GetColourIndex() const { return m_colourIndex; }
    // Takes the automatic colour after the current one (the first when none) into the key.
    void SetAutoColour();
    bool HasOuterArc() const { return m_outerArc; }
    // Into the key as well.
    void SetOuterArc(bool outer);

    // Without a colour a failed check, and the arcs are drawn in the first automatic colour.
    void Draw(CGraphics* graphics) const override;

private:
    void MakeKey();

    int32_t m_colourIndex { -1 };
    bool m_outerArc { false };
};

// Whether the point lies within 2520 units of the centre (2760 unless `near`) and strictly
// inside the quarter-turn wedge around the direction: the direction's dot product with the
// offset exceeds the magnitude of their cross product.
bool WithinSpacing(CPoint centre, CPoint direction, CPoint point, bool near);
