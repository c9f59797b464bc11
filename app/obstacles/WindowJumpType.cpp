#include "obstacles/WindowJumpType.h"

#include "Graphics.h"
#include "shapes/ShapeCourse.h"
#include "obstacles/Jump.h"
#include "obstacles/TireFramePart.h"

#include <algorithm>

namespace {

constexpr int32_t kPanelPart = 8;
constexpr int32_t kWindowFramePart = 9;
constexpr int32_t kFramePart = 17;

constexpr float kHalfWidth = 240;
constexpr float kHalfOpening = 120;
constexpr float kLeastFrameBase = 240;
constexpr float kFrameAbove = 380;
constexpr float kRodRadius = 8.5f;
// The panel from above the feet up to 360 over the jump height; the window's frame around
// an opening of 240 whose sill is at the jump height.
constexpr float kPanelBottom = 35;
constexpr float kPanelAbove = 360;
constexpr float kWindowFrameWidth = 260;
constexpr float kOpening = 240;
constexpr float kWindowFrameBorder = 10;

// A sheet in the plane y = 0, W wide from z0 to z1, round an opening w wide from zb to zt.
void DrawPanelWithOpening(CGraphics* graphics, float width, float z0, float z1, float opening, float zb, float zt)
{
    const float w = width / 2;
    const float o = opening / 2;
    graphics->DrawBox(CBox(-w, w, 0, 0, zt, z1), 0);
    if (zb > z0)
        graphics->DrawBox(CBox(-w, w, 0, 0, z0, zb), 0);
    graphics->DrawBox(CBox(-w, -o, 0, 0, zb, zt), 0);
    graphics->DrawBox(CBox(o, w, 0, 0, zb, zt), 0);
}

}

float CWindowJumpType::FrameHeight(float jumpHeight)
{
    return std::max(kLeastFrameBase, jumpHeight) + kFrameAbove;
}

CPoint CWindowJumpType::GetHandle(int index, const CJump& /*jump*/) const
{
    return { 2 * kHalfWidth * static_cast<float>(index) - kHalfWidth, 0 };
}

void CWindowJumpType::Describe2D(CGraphics* graphics, const CJump& jump) const
{
    // The background.
    graphics->SetFillColor(jump.GetBackgroundColour());
    graphics->BeginPath(false, true, 0);
    graphics->AddRect(CRect(-kHalfWidth, -kHalfOpening, kHalfWidth, kHalfOpening));
    graphics->EndPath();
    // The frame's sides and the cords to the window.
    graphics->BeginPolyline(0);
    for (const float x : { -kHalfWidth, kHalfWidth }) {
        graphics->MoveTo({ x, kHalfOpening });
        graphics->LineTo({ x, -kHalfOpening });
        graphics->MoveTo({ x, 0 });
        graphics->LineTo({ x < 0 ? -kHalfOpening : kHalfOpening, 0 });
    }
    graphics->EndPath();
    // The opening.
    graphics->BeginPath(true, false, 0);
    graphics->AddRect(CRect(-kHalfOpening, -kHalfOpening, kHalfOpening, kHalfOpening));
    graphics->EndPath();
}

void CWindowJumpType::Describe3D(CGraphics* graphics, const CJump& jump) const
{
    const float h = jump.GetCourse()->GetJumpHeight();
    const CTireFramePart frame(jump.GetPartColourIndex(kFramePart), 2 * kHalfWidth, FrameHeight(h));
    graphics->Subshape(&frame, kAsDrawn, 0);

    // The rods that hold the panel at the frame's sides.
    CTransform& transform = graphics->GetTransform();
    graphics->SetColor(jump.GetPartColour(kPanelPart));
    for (const float x : { kHalfWidth, -kHalfWidth }) {
        transform.SetTranslation(x, 0, 0);
        graphics->DrawCylinder(16, false, false, false, 0, 0, kRodRadius, kPanelBottom, h + kPanelAbove);
    }
    transform.ClearTranslation();

    // The panel round the window's frame, and the window's frame round the opening.
    const float frameBottom = h - kWindowFrameBorder;
    const float frameTop = h + kOpening + kWindowFrameBorder;
    DrawPanelWithOpening(graphics, 2 * kHalfWidth, kPanelBottom, h + kPanelAbove, kWindowFrameWidth, frameBottom,
                         frameTop);
    graphics->SetColor(jump.GetPartColour(kWindowFramePart));
    DrawPanelWithOpening(graphics, kWindowFrameWidth, frameBottom, frameTop, kOpening, h, h + kOpening);
}
