/*
 * Gives three lines that differ only in lean to the side frames and places a bar on each.
 */
#include "obstacles/TripleBarJumpType.h"

#include "obstacles/BandedPart.h"
#include "obstacles/HeightMarksPart.h"

namespace {

constexpr float kLean = 0.5f;

}

void CTripleBarJumpType::DescribeModel3D(CGraphics* graphics, const CJump& jump, const CModel3D& model) const
{
    const CHeightMarksPart front(model.colour, -kLean, 1, 0);
    const CHeightMarksPart middle(model.colour, 0, 1, 0);
    const CHeightMarksPart back(model.colour, kLean, 1, 0);
    // Turning the right frame swaps the leans -0.5 and 0.5, both in this set, so one list serves
    // both sides.
    DrawSideFrames(graphics, jump, model.wings, { &front, &middle, &back }, { &front, &middle, &back });
    for (const CHeightMarksPart* line : { &front, &middle, &back })
        line->PlaceAtHeight(graphics, model.bar, false, false, model.height);
}
