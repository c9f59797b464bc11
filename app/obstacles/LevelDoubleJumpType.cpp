#include "obstacles/LevelDoubleJumpType.h"

#include "shapes/ShapeCourse.h"
#include "obstacles/BandedPart.h"
#include "obstacles/HeightMarksPart.h"
#include "obstacles/Jump.h"
#include "obstacles/WingData.h"

namespace {

constexpr float kBarDiameter = 15;
// A cup at height h lies h/4 ahead or behind.
constexpr float kLean = 0.25f;

}

void CLevelDoubleJumpType::Describe3D(CGraphics* graphics, const CJump& jump) const
{
    const CWingData* wings = WingDataOf(jump);
    if (!wings)
        return;
    const float height = jump.GetCourse()->GetJumpHeight();
    const int32_t colour = jump.GetPartColourIndex(kUprightPart);
    const CBandedPart bar(colour, jump.GetPartColourIndex(kBandPart), wings->GetPostWidth(), kBarDiameter);
    const CHeightMarksPart front(colour, -kLean, 1, 0);
    const CHeightMarksPart back(colour, kLean, 1, 0);
    DrawSideFrames(graphics, jump, *wings, { &front, &back }, { &front, &back });
    // A bar at the jump height on each upright, and a sloped one under each.
    front.PlaceAtHeight(graphics, bar, false, false, height);
    back.PlaceAtHeight(graphics, bar, false, false, height);
    front.PlaceSlopedBar(graphics, bar, false, false, height);
    back.PlaceSlopedBar(graphics, bar, true, false, height);
}
