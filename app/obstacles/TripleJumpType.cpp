#include "obstacles/TripleJumpType.h"

#include "obstacles/BandedPart.h"
#include "obstacles/HeightMarksPart.h"

void CTripleJumpType::DescribeModel3D(CGraphics* graphics, const CJump& jump, const CModel3D& model) const
{
    const CHeightMarksPart first(model.colour, -1, 0.5f, 0);
    const CHeightMarksPart second(model.colour, -0.5f, 0.75f, 0);
    const CHeightMarksPart top(model.colour, 0, 1, 0);
    // The right frame is turned: its scales lean the other way to lie along the same lines.
    const CHeightMarksPart firstRight(model.colour, 1, 0.5f, 0);
    const CHeightMarksPart secondRight(model.colour, 0.5f, 0.75f, 0);
    DrawSideFrames(graphics, jump, model.wings, { &first, &second, &top }, { &firstRight, &secondRight, &top });
    for (const CHeightMarksPart* line : { &first, &second, &top })
        line->PlaceAtHeight(graphics, model.bar, false, false, model.height);
}
