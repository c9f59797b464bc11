#include "obstacles/TireJumpType.h"

#include "Check.h"
#include "Graphics.h"
#include "colours/Palette.h"
#include "shapes/ShapeCourse.h"
#include "obstacles/ApproachZone.h"
#include "obstacles/Jump.h"
#include "obstacles/TireFramePart.h"
#include "paths/PartKey.h"
#include "rules/SpecList.h"
#include "obstacles/TireJumpData.h"

#include <algorithm>
#include <cmath>

namespace {

// Colour parts: the two quarters of the ring, the cords, the hanger and the frame.
constexpr int32_t kQuarterPartA = 28;
constexpr int32_t kQuarterPartB = 29;
constexpr int32_t kCordPart = 3;
constexpr int32_t kHangerPart = 19;
constexpr int32_t kFramePart = 17;

// The ring's tube is 40 thick; cords and hanger 3.
constexpr float kTube = 20;
constexpr float kCordRadius = 1.5f;
constexpr int kCordSegments = 8;
constexpr float kLeastFrameHeight = 260;
constexpr float kFrameAboveTire = 80;
// The frame's inner face, and where the cords meet it above and below.
constexpr float kFrameInset = 7.5f;
constexpr float kUpperCordBelowTop = 40;
constexpr float kLowerCordHeight = 47.5f;
constexpr float kZoneDepth = 120;

// A cord of the frame: a thin cylinder from one point to another in the x-z plane.
void DrawCord(CGraphics* graphics, const CVector3& from, const CVector3& to)
{
    const float dx = to.x - from.x;
    const float dz = to.z - from.z;
    CTransform& transform = graphics->GetTransform();
    transform.SetTranslation(from);
    transform.SetRotationYRadians(std::atan2(dx, dz));
    graphics->DrawCylinder(kCordSegments, false, false, false, 0, 0, kCordRadius, 0, std::hypot(dx, dz));
}

}

// A quarter of the ring, standing in the x-z plane round the origin.
class CTireJumpType::CTire4 final : public CSubshape {
public:
    CTire4(int32_t colourIndex, float diameter) : m_colourIndex(colourIndex), m_diameter(diameter)
    {
        CArchiveWriter& key = SetTypeKey();
        KeyInt8(key, m_colourIndex);
        KeyFloat16(key, m_diameter);
    }

    void Draw(CGraphics* graphics) const override
    {
        graphics->SetColor(GetPalette().GetColor(m_colourIndex));
        graphics->GetTransform().SetRotationX(90);
        graphics->DrawTorus(16, 48, 0, 12, kTube, m_diameter / 2 + kTube);
    }

private:
    int32_t m_colourIndex { 0 };
    float m_diameter { 0 };
};

// The cords that hold one side of the ring in the frame: from just outside the ring at the
// height of its centre up and down to the frame's inner face.
class CTireJumpType::CBungee final : public CSubshape {
public:
    CBungee(int32_t colourIndex, float width, float diameter, float jumpHeight, float frameHeight)
        : m_colourIndex(colourIndex), m_width(width), m_diameter(diameter), m_jumpHeight(jumpHeight),
          m_frameHeight(frameHeight)
    {
        CArchiveWriter& key = SetTypeKey();
        KeyInt8(key, m_colourIndex);
        for (const float value : { m_width, m_diameter, m_jumpHeight, m_frameHeight })
            KeyFloat16(key, value);
    }

    void Draw(CGraphics* graphics) const override
    {
        const float t = m_diameter / 2;
        const CVector3 ring { t + 2 * kTube + kCordRadius, 0, t + m_jumpHeight };
        const float frame = m_width / 2 - kFrameInset;
        graphics->SetColor(GetPalette().GetColor(m_colourIndex));
        DrawCord(graphics, ring, { frame, 0, m_frameHeight - kUpperCordBelowTop });
        DrawCord(graphics, ring, { frame, 0, kLowerCordHeight });
    }

private:
    int32_t m_colourIndex { 0 };
    float m_width { 0 };
    float m_diameter { 0 };
    float m_jumpHeight { 0 };
    float m_frameHeight { 0 };
};

const CTireJumpData* CTireJumpType::TireDataOf(const CJump& jump)
{
    const auto* data = dynamic_cast<const CTireJumpData*>(jump.GetJumpData());
    ZCHECK(data);
    return data;
}

float CTireJumpType::FrameHeight(float jumpHeight, float diameter)
{
    return std::max(jumpHeight, kLeastFrameHeight) + diameter + kFrameAboveTire;
}

CPoint CTireJumpType::GetHandle(int index, const CJump& jump) const
{
    const CTireJumpData* data = TireDataOf(jump);
    if (!data)
        return {};
    return { static_cast<float>(2 * index - 1) * data->GetWidth() / 2, 0 };
}

float CTireJumpType::GetWidth(const CJump& jump) const
{
    const CTireJumpData* data = TireDataOf(jump);
    return data ? data->GetTireDiameter() / 2 : 0;
}

void CTireJumpType::Describe2D(CGraphics* graphics, const CJump& jump) const
{
    const CTireJumpData* data = TireDataOf(jump);
    if (!data)
        return;
    const float hw = data->GetWidth() / 2;
    const float r = data->GetTireDiameter() / 2 + kTube;

    // The background of the front view.
    graphics->SetFillZ(0);
    graphics->SetFillColor(jump.GetBackgroundColour());
    graphics->BeginPath(false, true, 0);
    graphics->AddRect(CRect(-hw, -r, hw, r));
    graphics->EndPath();

    // The frame's sides and the cords to the ring.
    graphics->BeginPolyline(0);
    for (const float x : { -hw, hw }) {
        graphics->MoveTo({ x, r });
        graphics->LineTo({ x, -r });
        graphics->MoveTo({ x, 0 });
        graphics->LineTo({ x < 0 ? -r : r, 0 });
    }
    graphics->EndPath();

    // The ring.
    graphics->SetFillZ(0.2f);
    graphics->BeginPath(true, false, 0);
    graphics->AddCircle({}, r);
    graphics->EndPath();

    // The approach zones.
    if (ShowApproachSafetyZone()) {
        float d = 0;
        float w = 0;
        jump.GetCourse()->GetSpecList().GetTireSafetyZone(d, w);
        DrawApproachZones(graphics, jump,
                          { CRect(-w / 2, -d, w / 2, -(d - kZoneDepth)), CRect(-w / 2, d - kZoneDepth, w / 2, d) });
    }
}

void CTireJumpType::Describe3D(CGraphics* graphics, const CJump& jump) const
{
    const CTireJumpData* data = TireDataOf(jump);
    if (!data)
        return;
    const float h = jump.GetCourse()->GetJumpHeight();
    const float w = data->GetWidth();
    const float d = data->GetTireDiameter();
    const float f = FrameHeight(h, d);
    const CTireFramePart frame(jump.GetPartColourIndex(kFramePart), w, f);
    const CBungee cords(jump.GetPartColourIndex(kCordPart), w, d, h, f);
    const CTire4 quarterA(jump.GetPartColourIndex(kQuarterPartA), d);
    const CTire4 quarterB(jump.GetPartColourIndex(kQuarterPartB), d);

    // The hanger from the ring's top to the frame's.
    graphics->SetColor(jump.GetPartColour(kHangerPart));
    graphics->DrawCylinder(kCordSegments, false, false, false, 0, 0, kCordRadius, d + h + 2 * kTube, f);

    // The frame and the cords on both sides.
    CTransform& transform = graphics->GetTransform();
    graphics->Subshape(&frame, kAsDrawn, 0);
    graphics->Subshape(&cords, kAsDrawn, 0);
    transform.SetRotationZ(180);
    graphics->Subshape(&cords, kAsDrawn, 0);

    // The ring round its centre, in quarters.
    transform.SetTranslation(0, 0, h + d / 2);
    const CTire4* quarters[] = { &quarterA, &quarterB, &quarterA, &quarterB };
    const float turns[] = { 0, 90, 180, -90 };
    for (int i = 0; i < 4; ++i) {
        transform.SetRotationY(turns[i]);
        graphics->Subshape(quarters[i], kAsDrawn, 0);
    }
}
