/*
 * Draws the uprights, then the top bar at the model's height, then a lower bar unless the layout
 * has one bar; a single marks part places both bars.
 */
#include "obstacles/SingleBarJumpType.h"

#include "shapes/ShapeCourse.h"
#include "obstacles/BandedPart.h"
#include "obstacles/HeightMarksPart.h"
#include "obstacles/Jump.h"
#include "obstacles/WingData.h"
#include "rules/SpecList.h"

namespace {

// A diagonal lower bar only above this height.
constexpr float kLowestDiagonal = 40;

}

void CSingleBarJumpType::DescribeModel3D(CGraphics* graphics, const CJump& jump, const CModel3D& model) const
{
    Draw3DUprights(graphics, jump);
    const CHeightMarksPart line(0, 0, 1, 0);
    // The top model.bar.
    line.PlaceAtHeight(graphics, model.bar, false, false, model.height);
    // The lower model.bar.
    if (GetLayout().oneBar)
        return;
    // Both conditions must hold: at a height of exactly 40 the lower bar is not sloped, whatever
    // the spec list says.
    if (model.height > kLowestDiagonal && jump.GetCourse()->GetSpecList().UsesSingleJumpMarkVariant())
        line.PlaceSlopedBar(graphics, model.bar, false, true, model.height);
    else
        line.PlaceAtHeight(graphics, model.bar, true, model.wings.GetWingWidth() == 0, model.height);
}
