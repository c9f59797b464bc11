#include "obstacles/TripleJumpType.h"

#include "shapes/ShapeCourse.h"
#include "obstacles/BandedPart.h"
#include "obstacles/HeightMarksPart.h"
#include "obstacles/Jump.h"
#include "obstacles/WingData.h"

namespace {

constexpr float kBarDiameter = 15;

}

void CTripleJumpType::Describe3D(CGraphics* graphics, const CJump& jump) const
{
    const CWingData* wings = WingDataOf(jump);
    if (!wings)
        return;
    const float height = jump.GetCourse()->GetJumpHeight();
    const int32_t colour = jump.GetPartColourIndex(kUprightPart);
    const CBandedPart bar(colour, jump.GetPartColourIndex(kBandPart), wings->GetPostWidth(), kBarDiameter);
    const CHeightMarksPart first(colour, -1, 0.5f, 0);
    const CHeightMarksPart second(colour, -0.5f, 0.75f, 0);
    const CHeightMarksPart top(colour, 0, 1, 0);
    // The right frame is turned: its scales lean the other way to lie along the same lines.
    const CHeightMarksPart firstRight(colour, 1, 0.5f, 0);
    const CHeightMarksPart secondRight(colour, 0.5f, 0.75f, 0);
    DrawSideFrames(graphics, jump, *wings, { &first, &second, &top }, { &firstRight, &secondRight, &top });
    for (const CHeightMarksPart* line : { &first, &second, &top })
        line->PlaceAtHeight(graphics, bar, false, false, height);
}
