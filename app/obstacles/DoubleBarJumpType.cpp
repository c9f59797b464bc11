/*
 * Draws the side frames and bars of the double-bar jump in one of two layouts, chosen by the
 * course's rule list. Each layout first builds its height marks, with a separate part of opposite
 * slope for the right side. The side frames take the marks in pairs, and the bars are then placed
 * through the same parts, so frames and bars agree.
 */
#include "obstacles/DoubleBarJumpType.h"

#include "shapes/ShapeCourse.h"
#include "obstacles/BandedPart.h"
#include "obstacles/HeightMarksPart.h"
#include "obstacles/Jump.h"
#include "rules/SpecList.h"

namespace {

// The diagonal bar of the plain layout rests this much below the top bar.
constexpr float kDiagonalDrop = 40;
// The sloped layout: its top bar leans back by half its height, over a bar this much lower.
constexpr float kSlope = 0.5f;
constexpr float kLowerBarDrop = 40;

}

void CDoubleBarJumpType::DescribeModel3D(CGraphics* graphics, const CJump& jump, const CModel3D& model) const
{
    const CSpecList& list = jump.GetCourse()->GetSpecList();
    const CHeightMarksPart vertical(model.colour, 0, 1, 0);

    if (list.UsesDoubleJumpAltLayout()) {
        const CHeightMarksPart sloped(model.colour, kSlope, 1, 0);
        const CHeightMarksPart slopedRight(model.colour, -kSlope, 1, 0);
        DrawSideFrames(graphics, jump, model.wings, { &sloped, &vertical }, { &slopedRight, &vertical });
        sloped.PlaceAtHeight(graphics, model.bar, false, false, model.height);
        // For a model height of 500 the sloped marks hold the top bar at 500 and the upright ones
        // the lower bar at 460.
        vertical.PlaceAtHeight(graphics, model.bar, false, false, model.height - kLowerBarDrop);
        sloped.PlaceSlopedBar(graphics, model.bar, false, false, model.height);
        return;
    }

    const float factor = list.GetDoubleJumpMarkRatio();
    const float drop = list.GetDoubleJumpMarkDrop();
    const CHeightMarksPart front(model.colour, -factor, 1, drop);
    const CHeightMarksPart frontRight(model.colour, factor, 1, drop);
    DrawSideFrames(graphics, jump, model.wings, { &front, &vertical }, { &frontRight, &vertical });
    // Both bars are given the same height: the front part received its drop when it was built, so
    // subtracting it here would count it twice.
    front.PlaceAtHeight(graphics, model.bar, false, false, model.height);
    vertical.PlaceAtHeight(graphics, model.bar, false, false, model.height);
    if (list.UsesDoubleJumpExtraMarks())
        vertical.PlaceSlopedBar(graphics, model.bar, false, false, model.height - kDiagonalDrop);
}
