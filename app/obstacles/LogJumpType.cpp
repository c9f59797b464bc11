/*
 * Draws the log jump on the map and in 3D from the jump's wing data and the course's settings. The
 * post width sets the length of the logs in both views, while the course's jump height sets the
 * number of rows in 3D. Without wing data neither view draws anything.
 */
#include "obstacles/LogJumpType.h"

#include "Check.h"
#include "Graphics.h"
#include "shapes/ShapeCourse.h"
#include "obstacles/ApproachZone.h"
#include "obstacles/BandedPart.h"
#include "obstacles/Jump.h"
#include "obstacles/JumpStandPart.h"
#include "obstacles/WingData.h"
#include "rules/SpecList.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kLegacyPostWidth = 480;
// The map outline is a fixed 220 deep; it does not follow the number of rows.
constexpr float kHalfDepth = 110;
constexpr float kLineY = 50;
constexpr float kZoneDepth = 120;
constexpr float kZoneOverlap = 10;
constexpr float kLogDiameter = 40;
// Logs of 40 in close packing: each row 20 sqrt 3 above the one below.
constexpr float kRowRise = 34.641014f;
constexpr float kRowHeight = 58;
constexpr float kStandOffset = 12.5f;
// A pile higher than the dialog's heights would need is not piled further.
constexpr int kMostRows = 40;

}

int CLogJumpType::UpperRows(float jumpHeight)
{
    // Whole steps of 58 count: a height of 200 gives 3 rows above the bottom one, and a height
    // below 58 gives 0, which leaves a single log.
    return std::clamp(static_cast<int>(std::trunc(jumpHeight / kRowHeight)), 0, kMostRows);
}

void CLogJumpType::ReadLegacyText(CJump& jump, const std::string& /*fileName*/, std::istream& /*line*/) const
{
    // The jump must already hold its wing data; otherwise the check fails and nothing is set. The
    // wing width of 0 makes Describe3D draw stands.
    auto* wings = dynamic_cast<CWingData*>(jump.GetJumpData());
    if (ZCHECK(wings))
        wings->SetSizes(kLegacyPostWidth, 0);
}

void CLogJumpType::Describe2D(CGraphics* graphics, const CJump& jump) const
{
    const CWingData* wings = WingDataOf(jump);
    if (!wings)
        return;
    const float h = wings->GetPostWidth() / 2;
    Draw2DWings(graphics, jump);
    graphics->SetFillColor(jump.GetFillColour());
    graphics->BeginPath(true, true, 0);
    graphics->AddRect(CRect(-h, -kHalfDepth, h, kHalfDepth));
    graphics->EndPath();
    graphics->BeginPolyline(0);
    for (const float y : { kLineY, -kLineY }) {
        graphics->MoveTo({ -h, y });
        graphics->LineTo({ h, y });
    }
    graphics->EndPath();
    if (ShowApproachSafetyZone()) {
        float d = 0;
        float w = 0;
        jump.GetCourse()->GetSpecList().GetSpreadJumpSafetyZone(d, w);
        // The two zones mirror each other about y = 0. With d = 600 they span 590 to 710 and -710
        // to -590.
        DrawApproachZones(graphics, jump,
                          { CRect(-w / 2, -(d + kHalfDepth), w / 2, -(d - kZoneOverlap)),
                            CRect(-w / 2, d - kZoneOverlap, w / 2, d + kHalfDepth) });
    }
}

void CLogJumpType::Describe3D(CGraphics* graphics, const CJump& jump) const
{
    const CWingData* wings = WingDataOf(jump);
    if (!wings)
        return;
    const float postWidth = wings->GetPostWidth();
    const int32_t colour = jump.GetPartColourIndex(kUprightPart);
    const CBandedPart log(colour, jump.GetPartColourIndex(kBandPart), postWidth, kLogDiameter);
    // Wings without uprights, or T-footed stands.
    CTransform& transform = graphics->GetTransform();
    if (wings->GetWingWidth() != 0) {
        Draw3DWings(graphics, jump, false);
    } else {
        const CJumpStandPart stand(CJumpStandPart::Foot::Tee, colour, jump.GetPartColourIndex(kSlatPart));
        transform.SetTranslation(-(postWidth / 2 + kStandOffset), 0, 0);
        graphics->Subshape(&stand, kAsDrawn, 0);
        transform.SetTranslation(postWidth / 2 + kStandOffset, 0, 0);
        // The T foot has a leg along -x and none along +x, so the left stand already points away
        // from the logs. The half turn does the same for the right one, and it must be cleared
        // before the pile is drawn.
        transform.SetRotationZ(180);
        graphics->Subshape(&stand, kAsDrawn, 0);
        transform.ClearRotation();
    }
    // The pile, centred on y = 0.
    const int n = UpperRows(jump.GetCourse()->GetJumpHeight());
    for (int row = 0; row <= n; ++row)
        for (int k = 0; k <= n - row; ++k) {
            // Row r holds n - r + 1 logs. With n = 3 the bottom row lies at y = -60, -20, 20 and
            // 60, and the top log at 0.
            transform.SetTranslation(0, kLogDiameter * static_cast<float>(k) - kLogDiameter / 2 * static_cast<float>(n - row),
                                     kRowRise * static_cast<float>(row) + kLogDiameter);
            graphics->Subshape(&log, kAsDrawn, 0);
        }
}
