#include "obstacles/TripleBarJumpType.h"

#include "shapes/ShapeCourse.h"
#include "obstacles/BandedPart.h"
#include "obstacles/HeightMarksPart.h"
#include "obstacles/Jump.h"
#include "obstacles/WingData.h"

namespace {

constexpr float kBarDiameter = 15;
constexpr float kLean = 0.5f;

}

void CTripleBarJumpType::Describe3D(CGraphics* graphics, const CJump& jump) const
{
    const CWingData* wings = WingDataOf(jump);
    if (!wings)
        return;
    const float height = jump.GetCourse()->GetJumpHeight();
    const int32_t colour = jump.GetPartColourIndex(kUprightPart);
    const CBandedPart bar(colour, jump.GetPartColourIndex(kBandPart), wings->GetPostWidth(), kBarDiameter);
    const CHeightMarksPart front(colour, -kLean, 1, 0);
    const CHeightMarksPart middle(colour, 0, 1, 0);
    const CHeightMarksPart back(colour, kLean, 1, 0);
    DrawSideFrames(graphics, jump, *wings, { &front, &middle, &back }, { &front, &middle, &back });
    for (const CHeightMarksPart* line : { &front, &middle, &back })
        line->PlaceAtHeight(graphics, bar, false, false, height);
}
