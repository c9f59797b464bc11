#include "obstacles/LevelDoubleJumpType.h"

#include "obstacles/BandedPart.h"
#include "obstacles/HeightMarksPart.h"

namespace {

// A cup at height h lies h/4 ahead or behind.
constexpr float kLean = 0.25f;

}

void CLevelDoubleJumpType::DescribeModel3D(CGraphics* graphics, const CJump& jump, const CModel3D& model) const
{
    const CHeightMarksPart front(model.colour, -kLean, 1, 0);
    const CHeightMarksPart back(model.colour, kLean, 1, 0);
    DrawSideFrames(graphics, jump, model.wings, { &front, &back }, { &front, &back });
    // A model.bar at the jump model.height on each upright, and a sloped one under each.
    front.PlaceAtHeight(graphics, model.bar, false, false, model.height);
    back.PlaceAtHeight(graphics, model.bar, false, false, model.height);
    front.PlaceSlopedBar(graphics, model.bar, false, false, model.height);
    back.PlaceSlopedBar(graphics, model.bar, true, false, model.height);
}
