#include "obstacles/SwingPlank.h"

#include "Check.h"
#include "Graphics.h"
#include "colours/Palette.h"
#include "paths/PartKey.h"

#include <array>
#include <cmath>

namespace {

constexpr std::array<CPoint, 2> kHandles { { { -240, 0 }, { 240, 0 } } };

constexpr int32_t kPlankPart = 16;
constexpr int32_t kFramePart = 2;
constexpr int32_t kHangerPart = 4;

// The corners stand at (+-235, +-175); the plank hangs between them 30 above the ground.
constexpr float kCornerX = 235;
constexpr float kCornerY = 175;
constexpr float kHalfTube = 5;
constexpr float kPostHeight = 150;
// The hanger leans from the post's top by atan(85 / 110) down to the plank's corner.
constexpr float kHangerTop = 145;
constexpr float kHangerTilt = 0.6578886f;
constexpr float kHangerLength = 139.01f;
constexpr float kHangerRadius = 2.5f;
constexpr float kFootLength = 80;
// From half way up the post down to the ground.
constexpr float kStrutLength = 95;

// The map's frame sides, outside the plank.
constexpr float kPlankHalfWidth = 100;
constexpr float kFrameHalfWidth = 180;

// Box faces left out: the bottom.
constexpr uint32_t kBottomFace = 16;

// The tube panels: strips of the tube's width; a panel needs room for a strip along its base
// and one along its top, and more than 50 along.
constexpr float kStrip = 2 * kHalfTube;
constexpr float kNarrowestPanel = 50;
// The frame on the ground between the corners, at the tubes' height: along both sides and
// under the plank.
constexpr float kGroundPanelWidth = 460;
constexpr float kGroundPanelHalfBreadth = 10;
constexpr float kGroundY[] = { -kCornerY, 0, kCornerY };
// The end frames standing across the ends between the corners, three tubes deep inwards.
constexpr float kEndPanelWidth = 200;
constexpr float kEndPanelHalfHeight = 170;
constexpr float kTubeZ = 5;

}

CSwingPlank::COuterBase::COuterBase(int32_t frameColourIndex, int32_t hangerColourIndex, bool turned)
    : m_frameColour(GetPalette().GetColor(frameColourIndex)), m_hangerColour(GetPalette().GetColor(hangerColourIndex)),
      m_turned(turned)
{
    CArchiveWriter& key = SetTypeKey();
    KeyInt8(key, frameColourIndex);
    KeyInt8(key, hangerColourIndex);
    KeyBool(key, turned);
}

void CSwingPlank::COuterBase::Draw(CGraphics* graphics) const
{
    const float t = kHalfTube;
    graphics->SetColor(m_frameColour);

    // The post.
    graphics->DrawBox(CBox(-t, t, -t, t, 0, kPostHeight), kBottomFace);

    // The foot outwards along the end and the brace from it up to the post.
    graphics->PushState();
    graphics->GetTransform().RotateZ(m_turned ? 180.0f : 0.0f);
    graphics->DrawBox(CBox(-kFootLength, -t, -t, t, 0, 2 * t), 0);
    graphics->GetTransform().TranslateLocal({ -kFootLength + 2 * t, 0, t });
    graphics->GetTransform().RotateY(45);
    graphics->DrawBox(CBox(-t, t, -t, t, 0, (kFootLength - 2 * t) * std::sqrt(2.0f)), 0);
    graphics->PopState();

    // The strut from the post's middle down outwards, across the plank's side.
    graphics->PushState();
    graphics->GetTransform().TranslateLocal({ 0, t, kPostHeight / 2 });
    graphics->GetTransform().RotateX(-45);
    graphics->DrawBox(CBox(-t, t, -t, t, -kStrutLength, 0), 0);
    graphics->PopState();

    // The hanger, down to the plank's corner.
    graphics->SetColor(m_hangerColour);
    graphics->GetTransform().TranslateLocal({ 0, 0, kHangerTop });
    graphics->GetTransform().RotateAbout({ 1, 0, 0 }, kHangerTilt);
    graphics->DrawCylinder(8, false, false, false, 0, 0, kHangerRadius, -kHangerLength, 0);
}

void CSwingPlank::DrawTubePanel(CGraphics* graphics, const CTubePanel& panel)
{
    if (!ZCHECK(panel.width > kNarrowestPanel && panel.height >= panel.base + 2 * kStrip))
        return;
    // The strips: along the base and the top, and up both ends between them.
    const float w = panel.width;
    const CRect strips[] = { { 0, panel.base, w, panel.base + kStrip },
                             { 0, panel.height - kStrip, w, panel.height },
                             { 0, panel.base + kStrip, kStrip, panel.height - kStrip },
                             { w - kStrip, panel.base + kStrip, w, panel.height - kStrip } };
    for (const bool up : { true, false }) {
        graphics->SetShade(up ? panel.upShade : panel.downShade);
        graphics->SetNormal({ 0, 0, up ? 1.0f : -1.0f }, true);
        for (const CRect& strip : strips) {
            graphics->BeginPrimitive(CGraphics::kStrip, !up, 2);
            graphics->AddVertex(strip.x0, strip.y0, 0);
            graphics->AddVertex(strip.x0, strip.y1, 0);
            graphics->AddVertex(strip.x1, strip.y0, 0);
            graphics->AddVertex(strip.x1, strip.y1, 0);
            graphics->EndPrimitive();
        }
    }
    graphics->SetShade(1);
}

std::span<const CPoint> CSwingPlank::GetHandles() const
{
    return kHandles;
}

void CSwingPlank::Describe2D(CGraphics* graphics) const
{
    // The frame's two sides, under the plank.
    graphics->SetFillZ(0);
    graphics->SetFillColor(GetBackgroundColour());
    graphics->BeginPath(false, true, 0);
    graphics->AddRect(CRect(-240, kPlankHalfWidth, 240, kFrameHalfWidth));
    graphics->AddRect(CRect(-240, -kFrameHalfWidth, 240, -kPlankHalfWidth));
    graphics->EndPath();

    // The plank.
    graphics->SetFillZ(0.2f);
    graphics->SetFillColor(GetFillColour());
    graphics->BeginPath(true, true, 0);
    graphics->AddRect(CRect(-240, -kPlankHalfWidth, 240, kPlankHalfWidth));
    graphics->EndPath();

    // The frame's ends.
    graphics->BeginPath(true, false, 0);
    for (float x : { -240.0f, 240.0f })
        for (float side : { -1.0f, 1.0f }) {
            graphics->MoveTo({ x, side * kFrameHalfWidth });
            graphics->LineTo({ x, side * kPlankHalfWidth });
        }
    graphics->EndPath();
}

void CSwingPlank::Describe3D(CGraphics* graphics) const
{
    // The two corner drawables.
    const int32_t frame = GetPartColourIndex(kFramePart);
    const int32_t hanger = GetPartColourIndex(kHangerPart);
    const COuterBase corner(frame, hanger, false);
    const COuterBase turnedCorner(frame, hanger, true);

    // The plank.
    graphics->SetColor(GetPartColour(kPlankPart));
    graphics->DrawBox(CBox(-240, 240, -kPlankHalfWidth, kPlankHalfWidth, 30, 37.5f), 0);

    // The corners; the far side's are turned about, the hangers leaning in.
    struct CCornerPlace {
        const COuterBase* corner;
        float x;
        float y;
        float turn;
    };
    for (const CCornerPlace& place : { CCornerPlace { &corner, -kCornerX, -kCornerY, 0 },
                                       CCornerPlace { &turnedCorner, kCornerX, -kCornerY, 0 },
                                       CCornerPlace { &turnedCorner, -kCornerX, kCornerY, 180 },
                                       CCornerPlace { &corner, kCornerX, kCornerY, 180 } }) {
        graphics->PushState();
        graphics->GetTransform().TranslateLocal({ place.x, place.y, 0 });
        graphics->GetTransform().RotateZ(place.turn);
        graphics->Subshape(place.corner, kAsDrawn, 0);
        graphics->PopState();
    }

    // The frame's tube panels: on the ground along the sides and under the plank, and the
    //    end frames standing across the ends, the innermost lit full.
    graphics->SetColor(GetPartColour(kFramePart));
    for (float y : kGroundY) {
        graphics->PushState();
        graphics->GetTransform().TranslateLocal({ -kGroundPanelWidth / 2, y, kTubeZ });
        DrawTubePanel(graphics, { kGroundPanelWidth, -kGroundPanelHalfBreadth, kGroundPanelHalfBreadth, 0.3f, 0.5f });
        graphics->PopState();
    }
    for (float end : { -1.0f, 1.0f })
        for (int depth = 0; depth < 3; ++depth) {
            graphics->PushState();
            graphics->GetTransform().TranslateLocal({ end * (kCornerX - static_cast<float>(depth) * kStrip), 0, kTubeZ });
            graphics->GetTransform().RotateY(-90);
            const bool innermost = depth == 2;
            DrawTubePanel(graphics, { kEndPanelWidth, -kEndPanelHalfHeight, kEndPanelHalfHeight, innermost ? 1 : 0.5f,
                                      innermost ? 1 : 0.75f });
            graphics->PopState();
        }
}
