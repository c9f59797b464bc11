/*
 * Draws a fence of upright boards on two rails, in plan and in 3D, and gives fixed sizes to jumps
 * read from the old text. The post width from the wing data sets the fence's length in both
 * drawings, and without that data nothing is drawn. In 3D the course's jump height sets the height
 * of the boards and the upper rail, and a wing width of 0 selects stands instead of wings.
 */
#include "obstacles/PicketFenceJumpType.h"

#include "Check.h"
#include "Graphics.h"
#include "shapes/ShapeCourse.h"
#include "obstacles/Jump.h"
#include "obstacles/JumpStandPart.h"
#include "obstacles/WingData.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kLegacyPostWidth = 540;
constexpr float kHalfDepth = 50;
constexpr float kRowY = 30;
constexpr float kMarkLength = 50;
constexpr float kMarkPitch = 90;
constexpr float kBoardWidth = 22.5f;
constexpr float kBoardPitch = 42.5f;
constexpr float kBoardThickness = 7.5f;
constexpr float kRailHeight = 22.5f;
constexpr float kStandOffset = 7.5f;
constexpr int32_t kBoardPart = 18;

}

std::vector<float> CPicketFenceJumpType::BoardStarts(float postWidth)
{
    // At width 540 the quotient 12.7 is cut to 12 boards, spaced 517.5 / 11, about 47.05, apart:
    // the first starts at -270 and the last at 247.5, ending at 270. One board is handled apart,
    // since the spacing would divide by zero.
    const int n = static_cast<int>(std::trunc(postWidth / kBoardPitch));
    const float h = postWidth / 2;
    if (n <= 0)
        return {};
    if (n == 1)
        return { -kBoardWidth / 2 };
    std::vector<float> starts;
    const float spacing = (postWidth - kBoardWidth) / static_cast<float>(n - 1);
    for (int i = 0; i < n; ++i)
        starts.push_back(static_cast<float>(i) * spacing - h);
    return starts;
}

void CPicketFenceJumpType::ReadLegacyText(CJump& jump, const std::string& /*fileName*/, std::istream& /*line*/) const
{
    auto* wings = dynamic_cast<CWingData*>(jump.GetJumpData());
    if (ZCHECK(wings))
        wings->SetSizes(kLegacyPostWidth, 0);
}

void CPicketFenceJumpType::Describe2D(CGraphics* graphics, const CJump& jump) const
{
    const CWingData* wings = WingDataOf(jump);
    if (!wings)
        return;
    const float h = wings->GetPostWidth() / 2;
    Draw2DWings(graphics, jump);
    graphics->SetFillColor(jump.GetBackgroundColour());
    graphics->BeginPath(false, true, 0);
    graphics->AddRect(CRect(-h, -kHalfDepth, h, kHalfDepth));
    graphics->EndPath();
    graphics->BeginPolyline(0);
    // This row starts 45, half a pitch, before the other, which staggers the two. With h = 270 the
    // first mark would run from -295 to -245, so it is cut at -270; the other row starts inside
    // the fence and needs cutting only at its right end.
    for (float x = -h - 25; x < h; x += kMarkPitch) {
        graphics->MoveTo({ std::max(x, -h), kRowY });
        graphics->LineTo({ std::min(x + kMarkLength, h), kRowY });
    }
    for (float x = -h + 20; x < h; x += kMarkPitch) {
        graphics->MoveTo({ x, -kRowY });
        graphics->LineTo({ std::min(x + kMarkLength, h), -kRowY });
    }
    graphics->EndPath();
}

void CPicketFenceJumpType::Describe3D(CGraphics* graphics, const CJump& jump) const
{
    const CWingData* wings = WingDataOf(jump);
    if (!wings)
        return;
    const float postWidth = wings->GetPostWidth();
    const float h = postWidth / 2;
    const float height = jump.GetCourse()->GetJumpHeight();
    // Wings without uprights, or T-footed stands.
    CTransform& transform = graphics->GetTransform();
    if (wings->GetWingWidth() != 0) {
        Draw3DWings(graphics, jump, false);
    } else {
        const int32_t colour = jump.GetPartColourIndex(kUprightPart);
        const CJumpStandPart stand(CJumpStandPart::Foot::Tee, colour, colour);
        transform.SetTranslation(-(h + kStandOffset), 0, 0);
        graphics->Subshape(&stand, kAsDrawn, 0);
        transform.SetTranslation(h + kStandOffset, 0, 0);
        // The half turn makes the second stand mirror the first.
        transform.SetRotationZ(180);
        graphics->Subshape(&stand, kAsDrawn, 0);
        // The rails and boards below are given in the jump's own frame, so the stand's move and
        // turn must be undone first.
        transform.ClearTranslation();
        transform.ClearRotation();
    }
    // The rails and the boards.
    if (height <= 0)
        return;
    graphics->SetColor(jump.GetPartColour(kBoardPart));
    // Rails lie on the -y side of y = 0 and boards on the +y side, meeting there. A jump of 10
    // gets one rail cut to 10; one of 100 gets a second from 77.5 to 100.
    graphics->DrawBox(CBox(-h, h, -kBoardThickness, 0, 0, std::min(kRailHeight, height)), 0);
    if (height > kRailHeight)
        graphics->DrawBox(CBox(-h, h, -kBoardThickness, 0, height - kRailHeight, height), 0);
    for (const float x : BoardStarts(postWidth))
        graphics->DrawBox(CBox(x, x + kBoardWidth, 0, kBoardThickness, 0, height), 0);
}
