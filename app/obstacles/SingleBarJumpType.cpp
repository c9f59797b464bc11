#include "obstacles/SingleBarJumpType.h"

#include "shapes/ShapeCourse.h"
#include "obstacles/BandedPart.h"
#include "obstacles/HeightMarksPart.h"
#include "obstacles/Jump.h"
#include "obstacles/WingData.h"
#include "rules/SpecList.h"

namespace {

constexpr float kBarDiameter = 15;
// A diagonal lower bar only above this height.
constexpr float kLowestDiagonal = 40;

}

void CSingleBarJumpType::Describe3D(CGraphics* graphics, const CJump& jump) const
{
    const CWingData* wings = WingDataOf(jump);
    if (!wings)
        return;
    const float height = jump.GetCourse()->GetJumpHeight();
    const CBandedPart bar(jump.GetPartColourIndex(kUprightPart), jump.GetPartColourIndex(kBandPart), wings->GetPostWidth(),
                          kBarDiameter);
    Draw3DUprights(graphics, jump);
    const CHeightMarksPart line(0, 0, 1, 0);
    // The top bar.
    line.PlaceAtHeight(graphics, bar, false, false, height);
    // The lower bar.
    if (GetLayout().oneBar)
        return;
    if (height > kLowestDiagonal && jump.GetCourse()->GetSpecList().UsesSingleJumpMarkVariant())
        line.PlaceSlopedBar(graphics, bar, false, true, height);
    else
        line.PlaceAtHeight(graphics, bar, true, wings->GetWingWidth() == 0, height);
}
