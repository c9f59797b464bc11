#include "obstacles/DoubleBarJumpType.h"

#include "shapes/ShapeCourse.h"
#include "obstacles/BandedPart.h"
#include "obstacles/HeightMarksPart.h"
#include "obstacles/Jump.h"
#include "obstacles/WingData.h"
#include "rules/SpecList.h"

namespace {

constexpr float kBarDiameter = 15;
// The diagonal bar of the plain layout rests this much below the top bar.
constexpr float kDiagonalDrop = 40;
// The sloped layout: its top bar leans back by half its height, over a bar this much lower.
constexpr float kSlope = 0.5f;
constexpr float kLowerBarDrop = 40;

}

void CDoubleBarJumpType::Describe3D(CGraphics* graphics, const CJump& jump) const
{
    const CWingData* wings = WingDataOf(jump);
    if (!wings)
        return;
    const CSpecList& list = jump.GetCourse()->GetSpecList();
    const float height = jump.GetCourse()->GetJumpHeight();
    const int32_t colour = jump.GetPartColourIndex(kUprightPart);
    const CBandedPart bar(colour, jump.GetPartColourIndex(kBandPart), wings->GetPostWidth(), kBarDiameter);
    const CHeightMarksPart vertical(colour, 0, 1, 0);

    if (list.UsesDoubleJumpAltLayout()) {
        const CHeightMarksPart sloped(colour, kSlope, 1, 0);
        const CHeightMarksPart slopedRight(colour, -kSlope, 1, 0);
        DrawSideFrames(graphics, jump, *wings, { &sloped, &vertical }, { &slopedRight, &vertical });
        sloped.PlaceAtHeight(graphics, bar, false, false, height);
        vertical.PlaceAtHeight(graphics, bar, false, false, height - kLowerBarDrop);
        sloped.PlaceSlopedBar(graphics, bar, false, false, height);
        return;
    }

    const float factor = list.GetDoubleJumpMarkRatio();
    const float drop = list.GetDoubleJumpMarkDrop();
    const CHeightMarksPart front(colour, -factor, 1, drop);
    const CHeightMarksPart frontRight(colour, factor, 1, drop);
    DrawSideFrames(graphics, jump, *wings, { &front, &vertical }, { &frontRight, &vertical });
    front.PlaceAtHeight(graphics, bar, false, false, height);
    vertical.PlaceAtHeight(graphics, bar, false, false, height);
    if (list.UsesDoubleJumpExtraMarks())
        vertical.PlaceSlopedBar(graphics, bar, false, false, height - kDiagonalDrop);
}
