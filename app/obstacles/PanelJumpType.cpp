/*
 * Draws a solid panel between two uprights, in plan and in 3D, and gives fixed sizes to jumps read
 * from the old text. Both drawings take the post width from the jump's wing data and draw nothing
 * when there is none. The course's jump height matters only in 3D, where it sets the panel's top
 * and the rails.
 */
#include "obstacles/PanelJumpType.h"

#include "Check.h"
#include "Graphics.h"
#include "shapes/ShapeCourse.h"
#include "obstacles/BandedPart.h"
#include "obstacles/HeightMarksPart.h"
#include "obstacles/Jump.h"
#include "obstacles/WingData.h"

namespace {

constexpr float kLegacyPostWidth = 540;
constexpr float kLegacyWingWidth = 300;
constexpr float kHalfDepth = 60;
constexpr float kPostHalfLength = 120;
// The panel stands 10 in from the uprights, from the ground rail's top to just under the top
// rail; rails every 40 while they stay above 30.
constexpr float kPanelInset = 10;
constexpr float kPanelBottom = 15;
constexpr float kPanelTopGap = 5;
constexpr float kRailStep = 40;
constexpr float kLowestRail = 30;

}

void CPanelJumpType::ReadLegacyText(CJump& jump, const std::string& /*fileName*/, std::istream& /*line*/) const
{
    // The cast gives null for data of another class; the check then fails and the jump keeps its
    // sizes.
    auto* wings = dynamic_cast<CWingData*>(jump.GetJumpData());
    if (ZCHECK(wings))
        wings->SetSizes(kLegacyPostWidth, kLegacyWingWidth);
}

void CPanelJumpType::Describe2D(CGraphics* graphics, const CJump& jump) const
{
    const CWingData* wings = WingDataOf(jump);
    if (!wings)
        return;
    const float h = wings->GetPostWidth() / 2;
    Draw2DWings(graphics, jump);
    graphics->SetFillColor(jump.GetForegroundColour());
    graphics->BeginPath(true, true, 0);
    graphics->AddRect(CRect(-h, -kHalfDepth, h, kHalfDepth));
    graphics->EndPath();
    graphics->BeginPolyline(0);
    for (const float x : { -h, h }) {
        graphics->MoveTo({ x, -kPostHalfLength });
        graphics->LineTo({ x, kPostHalfLength });
    }
    graphics->EndPath();
}

void CPanelJumpType::Describe3D(CGraphics* graphics, const CJump& jump) const
{
    const CWingData* wings = WingDataOf(jump);
    if (!wings)
        return;
    const float height = jump.GetCourse()->GetJumpHeight();
    const float postWidth = wings->GetPostWidth();
    const int32_t railColour = jump.GetPartColourIndex(kUprightPart);
    const CBandedPart rail(railColour, railColour, postWidth, 15);
    Draw3DUprights(graphics, jump);

    // The panel, a sheet without thickness.
    const float top = height - kPanelTopGap;
    // A low jump has no room for the panel: at height 20 the top would be 15, level with the
    // bottom, so only the rail is drawn.
    if (top > kPanelBottom) {
        const float half = postWidth / 2 - kPanelInset;
        graphics->SetColor(jump.GetPartColour(kBandPart));
        graphics->DrawBox(CBox(-half, half, 0, 0, kPanelBottom, top), 0);
    }

    // The rails, the top one whatever the height.
    const CHeightMarksPart line(0, 0, 1, 0);
    line.PlaceAtHeight(graphics, rail, false, false, height);
    // The bound is strict: a height of 150 gives rails at 150, 110 and 70, but none at 30.
    for (float h = height - kRailStep; h > kLowestRail; h -= kRailStep)
        line.PlaceAtHeight(graphics, rail, false, false, h);
}
