#include "obstacles/WaterJumpType.h"

#include "ColorBlend.h"
#include "GeometryMath.h"
#include "Graphics.h"
#include "shapes/ShapeCourse.h"
#include "obstacles/Facets.h"
#include "obstacles/Jump.h"
#include "obstacles/StandPairPart.h"

#include <algorithm>

namespace {

constexpr int32_t kStandPart = 17;
constexpr int32_t kEdgingPart = 18;
constexpr int32_t kStandBandPart = 21;

constexpr float kHalfWidth = 240;
constexpr float kEdging = 15;
constexpr float kSurfaceZ = -1;
// The inner faces stand this far inside the edging.
constexpr float kInside = 0.2f;
// Lengths are in tenths of an inch. The portal reaches 60 per unit on each side of the
// centre line, so a unit per foot (120) covers the jump's length, about L/2 each way; a
// unit per 12 would reach five times the jump's length each way, over the obstacles around it.
constexpr int32_t kUnitsPerFoot = 120;
// A pool shorter than its two edgings would turn inside out.
constexpr float kLeastHalfLength = 2 * kEdging;
constexpr uint32_t kAlphaMask = 0x00FFFFFF;

}

CColor CWaterJumpType::WaterColour(const CJump& jump)
{
    if (jump.GetDisplayState() == DisplayState::Normal)
        return kWaterColour;
    return (jump.GetPartColour(kEdgingPart) & kAlphaMask) | (kWaterColour & ~kAlphaMask);
}

CPoint CWaterJumpType::GetHandle(int index, const CJump& /*jump*/) const
{
    return { 2 * kHalfWidth * static_cast<float>(index) - kHalfWidth, 0 };
}

int CWaterJumpType::GetPortalDepthUnits(const CJump& jump) const
{
    const float length = std::clamp(jump.GetCourse()->GetLongJumpLength(), 0.0f, 1e6f);
    return std::max(1, DivRound(static_cast<int32_t>(length), kUnitsPerFoot));
}

void CWaterJumpType::Describe2D(CGraphics* graphics, const CJump& jump) const
{
    // The pool.
    graphics->SetFillColor(jump.GetBackgroundColour());
    graphics->BeginPath(true, true, 0);
    graphics->AddRect(CRect(-kHalfWidth, -kHalfWidth, kHalfWidth, kHalfWidth));
    graphics->EndPath();
    // The waves.
    graphics->BeginPolyline(0);
    for (const float y : { -160.0f, -30.0f, 100.0f })
        for (const float x : { -180.0f, -90.0f, 0.0f, 90.0f }) {
            graphics->MoveTo({ x, y });
            graphics->CurveTo({ x, y + 60 }, { x + 90, y + 60 }, { x + 90, y });
        }
    graphics->EndPath();
}

void CWaterJumpType::Describe3D(CGraphics* graphics, const CJump& jump) const
{
    const float length = jump.GetCourse()->GetLongJumpLength();
    const float l = std::max(length / 2, kLeastHalfLength);
    const CStandPairPart stands(jump.GetPartColourIndex(kStandPart), jump.GetPartColourIndex(kStandBandPart), length);
    graphics->Subshape(&stands, kAsDrawn, 0);

    // The edging round the pool.
    const CColor edging = jump.GetPartColour(kEdgingPart);
    const float w = kHalfWidth;
    const float e = kEdging;
    graphics->SetColor(edging);
    graphics->DrawBox(CBox(-w, -w + e, -l, l, 0, e), 0);
    graphics->DrawBox(CBox(w - e, w, -l, l, 0, e), 0);
    graphics->DrawBox(CBox(-w, w, -l, -(l - e), 0, e), 0);
    graphics->DrawBox(CBox(-w, w, l - e, l, 0, e), 0);

    // The edging's inner faces seen through the water, and the water's surface.
    const CColor water = WaterColour(jump);
    const float inner = w - e;
    const float li = l - e;
    graphics->SetColor(BlendOver(water, edging));
    const float x = inner - kInside;
    DrawFacet(graphics, { -1, 0, 0 }, { { x, -li, e }, { x, li, e }, { x, li, kSurfaceZ }, { x, -li, kSurfaceZ } });
    DrawFacet(graphics, { 1, 0, 0 }, { { -x, -li, e }, { -x, li, e }, { -x, li, kSurfaceZ }, { -x, -li, kSurfaceZ } });
    const float y = li - kInside;
    DrawFacet(graphics, { 0, 1, 0 },
              { { -inner, -y, e }, { inner, -y, e }, { inner, -y, kSurfaceZ }, { -inner, -y, kSurfaceZ } });
    DrawFacet(graphics, { 0, -1, 0 },
              { { -inner, y, e }, { inner, y, e }, { inner, y, kSurfaceZ }, { -inner, y, kSurfaceZ } });
    graphics->SetColor(water);
    DrawFacet(graphics, { 0, 0, 1 },
              { { -inner, -li, kSurfaceZ }, { inner, -li, kSurfaceZ }, { inner, li, kSurfaceZ }, { -inner, li, kSurfaceZ } });
}
