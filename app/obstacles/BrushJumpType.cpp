#include "obstacles/BrushJumpType.h"

#include "Check.h"
#include "Graphics.h"
#include "ImageFileType.h"
#include "shapes/ShapeCourse.h"
#include "obstacles/BandedPart.h"
#include "obstacles/Facets.h"
#include "obstacles/HeightMarksPart.h"
#include "obstacles/Jump.h"
#include "obstacles/WingData.h"

namespace {

constexpr float kLegacyPostWidth = 540;
constexpr float kLegacyWingWidth = 300;
constexpr float kEndInset = 60;
constexpr float kBulge = 80;
constexpr float kHalfDepth = 120;
// The panel stands 10 in from the uprights and 30 under the bar; the image repeats every 240.
constexpr float kPanelInset = 10;
constexpr float kUnderBar = 30;
constexpr float kImageRepeat = 240;

}

void CBrushJumpType::ReadLegacyText(CJump& jump, const std::string& /*fileName*/, std::istream& /*line*/) const
{
    auto* wings = dynamic_cast<CWingData*>(jump.GetJumpData());
    if (ZCHECK(wings))
        wings->SetSizes(kLegacyPostWidth, kLegacyWingWidth);
}

void CBrushJumpType::Describe2D(CGraphics* graphics, const CJump& jump) const
{
    const CWingData* wings = WingDataOf(jump);
    if (!wings)
        return;
    Draw2DWings(graphics, jump);
    const float a = wings->GetPostWidth() / 2 - kEndInset;
    graphics->SetFillColor(jump.GetFillColour());
    graphics->BeginPath(true, true, 0);
    graphics->MoveTo({ a, -kHalfDepth });
    graphics->CurveTo({ a + kBulge, -kHalfDepth }, { a + kBulge, kHalfDepth }, { a, kHalfDepth });
    graphics->LineTo({ -a, kHalfDepth });
    graphics->CurveTo({ -a - kBulge, kHalfDepth }, { -a - kBulge, -kHalfDepth }, { -a, -kHalfDepth });
    graphics->EndPath();
}

void CBrushJumpType::Describe3D(CGraphics* graphics, const CJump& jump) const
{
    const CWingData* wings = WingDataOf(jump);
    if (!wings)
        return;
    const float height = jump.GetCourse()->GetJumpHeight();
    const float postWidth = wings->GetPostWidth();
    const CBandedPart bar(jump.GetPartColourIndex(kUprightPart), jump.GetPartColourIndex(kBandPart), postWidth, 15);
    Draw3DUprights(graphics, jump);

    // The brush, seen from both sides (the same face wound both ways); a compared shape's
    // in its colour. Its normal points up on both sides: brush is lit like the ground under
    // it, not darker on the side away from the light.
    const float top = height - kUnderBar;
    if (top > 0) {
        const float b = postWidth / 2 - kPanelInset;
        const float u = 2 * b / kImageRepeat;
        const float v = top / kImageRepeat;
        graphics->SetColor(jump.GetDisplayState() == DisplayState::Normal ? 0xFFFFFFFF : jump.GetPartColour(kUprightPart));
        graphics->SetImage(GetNamedImage(L"BrushFence.jpg"));
        graphics->SetNormal({ 0, 0, 1 }, true);
        for (const bool flip : { false, true }) {
            graphics->BeginPrimitive(CGraphics::kFan, flip, 0);
            for (const CTexturedCorner& corner : { CTexturedCorner { { -b, 0, 0 }, 0, v }, CTexturedCorner { { b, 0, 0 }, u, v },
                                                   CTexturedCorner { { b, 0, top }, u, 0 },
                                                   CTexturedCorner { { -b, 0, top }, 0, 0 } }) {
                graphics->SetTextureCoords(corner.u, corner.v);
                graphics->AddVertex(corner.at.x, corner.at.y, corner.at.z);
            }
            graphics->EndPrimitive();
        }
        graphics->SetImage(nullptr);
    }

    // The bar on top of the brush.
    const CHeightMarksPart line(0, 0, 1, 0);
    line.PlaceAtHeight(graphics, bar, false, false, height);
}
