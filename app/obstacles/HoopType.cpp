#include "obstacles/HoopType.h"

#include "Archive.h"
#include "Graphics.h"
#include "obstacles/CylinderPart.h"
#include "obstacles/Jump.h"
#include "obstacles/PlacedPart.h"
#include "obstacles/TubeJointPart.h"

namespace {

constexpr int32_t kPipePart = 17;
constexpr int32_t kArchPart = 12;
constexpr float kPipe = 15;
constexpr float kAxisZ = 7.5f;
constexpr float kLeg = 170;
constexpr float kFoot = 120;
constexpr float kArchTube = 6;
// The tire jump a hoop is in the previous format.
constexpr int32_t kOldTireWidth = 280;
constexpr int32_t kOldTireDiameter = 240;

// The map's front view: 240 deep, legs from the ground to below the loop's middle.
constexpr float kHalfDepth = 120;
constexpr float kLegTop = -90;
constexpr float kLoopControl = 160;

}

CPoint CHoopType::GetHandle(int index, const CJump& /*jump*/) const
{
    return { static_cast<float>(2 * index - 1) * kHalfWidth, 0 };
}

void CHoopType::SerializeJumpData(CArchive& archive, CJumpData& data) const
{
    if (archive.GetVersionMajor() != 3) {
        data.Serialize(archive);
        return;
    }
    // No writer puts a hoop into that format; a damaged file that does gives the tire data
    // it would have held, which the hoop has no use for.
    int32_t width = kOldTireWidth;
    int32_t diameter = kOldTireDiameter;
    archive.SerializeInt16(width);
    archive.SerializeInt16(diameter);
}

void CHoopType::Describe2D(CGraphics* graphics, const CJump& jump) const
{
    const float w = kHalfWidth;
    // The background.
    graphics->SetFillZ(0);
    graphics->SetFillColor(jump.GetBackgroundColour());
    graphics->BeginPath(false, true, 0);
    graphics->AddRect(CRect(-w, -kHalfDepth, w, kHalfDepth));
    graphics->EndPath();

    // The legs.
    graphics->BeginPolyline(0);
    for (const float x : { -w, w }) {
        graphics->MoveTo({ x, kHalfDepth });
        graphics->LineTo({ x, kLegTop });
    }
    graphics->EndPath();

    // The hoop.
    graphics->SetFillZ(0.2f);
    graphics->BeginPath(true, false, 0);
    graphics->MoveTo({ w, 0 });
    graphics->CurveTo({ w, -kLoopControl }, { -w, -kLoopControl }, { -w, 0 });
    graphics->CurveTo({ -w, kLoopControl }, { w, kLoopControl }, { w, 0 });
    graphics->EndPath();
}

void CHoopType::Describe3D(CGraphics* graphics, const CJump& jump) const
{
    const int32_t colour = jump.GetPartColourIndex(kPipePart);
    const CCylinderPart leg(colour, nullptr, kLeg, kPipe);
    const CCylinderPart ground(colour, nullptr, 2 * kHalfWidth, kPipe);
    const CCylinderPart foot(colour, nullptr, kFoot, kPipe);
    const CTubeJointPart corner(colour, false, false, kPipe);
    const CTubeJointPart tee(colour, true, true, kPipe);
    const CTubeJointPart end(colour, kPipe);
    CTransform& transform = graphics->GetTransform();
    const float w = kHalfWidth;

    // The right leg, the pipe along the ground to the left one, and their corner.
    DrawAt(graphics, leg, { w, 0, kAxisZ });
    transform.SetRotationY(-90);
    DrawAt(graphics, ground, { w, 0, kAxisZ });
    DrawAt(graphics, corner, { w, 0, kAxisZ });

    // The left leg on its feet.
    transform.ClearRotation();
    DrawAt(graphics, leg, { -w, 0, kAxisZ });
    transform.SetRotationX(90);
    DrawAt(graphics, foot, { -w, 0, kAxisZ });
    transform.SetRotationX(-90);
    DrawAt(graphics, foot, { -w, 0, kAxisZ });
    transform.SetRotationZ(-90);
    DrawAt(graphics, tee, { -w, 0, kAxisZ });

    // The ends of the feet.
    transform.SetRotationX(90);
    DrawAt(graphics, end, { -w, kFoot, kAxisZ });
    transform.SetRotationX(-90);
    DrawAt(graphics, end, { -w, -kFoot, kAxisZ });

    // The legs' caps.
    const float top = kAxisZ + kLeg;
    transform.ClearRotation();
    transform.ClearTranslation();
    graphics->SetColor(jump.GetPartColour(kPipePart));
    for (const float x : { w, -w }) {
        transform.SetTranslation(x, 0, 0);
        graphics->DrawDisk(16, false, 0, 0, kPipe / 2, top);
    }

    // The arch, a half ring over the legs' tops.
    graphics->SetColor(jump.GetPartColour(kArchPart));
    transform.SetTranslation(0, 0, top);
    transform.SetRotationX(90);
    graphics->DrawTorus(16, 48, 0, 24, kArchTube, w);
}
