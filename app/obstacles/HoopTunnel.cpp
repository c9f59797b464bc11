#include "obstacles/HoopTunnel.h"

#include "Graphics.h"
#include "obstacles/CylinderPart.h"
#include "obstacles/TubeJointPart.h"

#include <array>

namespace {

constexpr int32_t kHoopPart = 12;
constexpr int32_t kFramePart = 17;

// The frame's outline on the map.
constexpr std::array<CPoint, 8> kOutline { { { -559.5855f, 153.33333f },
                                             { 559.5855f, 153.33333f },
                                             { 640.4145f, 106.66667f },
                                             { 490.4145f, -106.66667f },
                                             { 409.5855f, -153.33333f },
                                             { -409.5855f, -153.33333f },
                                             { -490.4145f, -106.66667f },
                                             { -640.4145f, 106.66667f } } };

// A hoop seen from above: two leaves from its foot, 70 / sqrt(3) and 70 / 3 the bulge of
// their sides.
constexpr float kLeafBulge = 40.4145f;
constexpr float kLeafTilt = 23.333334f;
constexpr float kLeafReach = 130;
constexpr float kLeafSpan = 150;
constexpr float kHoopFeet[] = { -450, -150, 150, 450 };

// The 3D frame: tubes of size 10; the sides 300 sqrt(3) / 4 off the axis, the far side a
// half station along; the rails at the foot and at the top.
constexpr float kTubeSize = 10;
constexpr float kStation = 300;
constexpr float kSideY = 129.90381f;
constexpr float kFootZ = 5;
constexpr float kTopZ = 295;
constexpr float kHoopHeight = 145;
constexpr float kHoopRadius = 140;
// A support reaches half way up across the tunnel at 60 degrees from the upright.
constexpr float kSupportLength = 290;

}

CPoint CHoopTunnel::GetHandle(int handle) const
{
    return { static_cast<float>(2 * handle - 1) * kHalfLength, 0 };
}

void CHoopTunnel::Describe2D(CGraphics* graphics) const
{
    // The frame, blanked.
    graphics->SetFillColor(GetBackgroundColour());
    graphics->BeginPath(false, true, 0);
    graphics->MoveTo(kOutline[0]);
    for (size_t i = 1; i < kOutline.size(); ++i)
        graphics->LineTo(kOutline[i]);
    graphics->EndPath();

    // The hoops.
    graphics->BeginPolyline(0);
    for (float x0 : kHoopFeet) {
        for (const auto& [xt, k] : { std::pair { x0 - kLeafSpan, kLeafTilt }, std::pair { x0 + kLeafSpan, -kLeafTilt } }) {
            graphics->MoveTo({ x0, -kLeafReach });
            graphics->CurveTo({ x0 - kLeafBulge, -kLeafReach - k }, { xt - kLeafBulge, kLeafReach - k },
                              { xt, kLeafReach });
            graphics->CurveTo({ xt + kLeafBulge, kLeafReach + k }, { x0 + kLeafBulge, k - kLeafReach },
                              { x0, -kLeafReach });
        }
    }
    graphics->EndPath();
}

void CHoopTunnel::DrawHoop(CGraphics* graphics) const
{
    graphics->GetTransform().TranslateLocal({ 0, 0, kHoopHeight });
    graphics->GetTransform().RotateY(90);
    graphics->SetColor(GetPartColour(kHoopPart));
    graphics->DrawTorus(16, 48, 0, 0, 5, kHoopRadius);
}

void CHoopTunnel::DrawSide(CGraphics* graphics, float y, float x0, int posts) const
{
    // Posts a station apart, each capped by its joint at the top rail, and the foot and the
    // top rail between them; elbows at the side's ends, the last turned back, tees between.
    const uint32_t colour = static_cast<uint32_t>(GetPartColourIndex(kFramePart));
    const CTubeJointPart elbow(colour, false, false, kTubeSize);
    const CTubeJointPart tee(colour, false, true, kTubeSize);
    const CCylinderPart rail(colour, nullptr, kStation, kTubeSize);
    for (int k = 0; k < posts; ++k) {
        const float x = x0 + static_cast<float>(k) * kStation;
        const bool last = k + 1 == posts;
        const CTubeJointPart& joint = k == 0 || last ? elbow : tee;
        const CCylinderPart post(colour, &joint, kTopZ - kFootZ, kTubeSize);
        CTransform at;
        at.SetTranslation(x, y, kFootZ);
        at.RotateZ(last ? 180.0f : 0.0f);
        graphics->SetTransform(at);
        graphics->Subshape(&post, kAsDrawn, 0);
        graphics->Subshape(&joint, kAsDrawn, 0);
        at.SetTranslation(x, y, kTopZ);
        at.RotateX(180);
        graphics->SetTransform(at);
        graphics->Subshape(&joint, kAsDrawn, 0);
        if (last)
            continue;
        for (float z : { kFootZ, kTopZ }) {
            CTransform along;
            along.SetTranslation(x, y, z);
            along.RotateY(90);
            graphics->SetTransform(along);
            graphics->Subshape(&rail, kAsDrawn, 0);
        }
    }
}

void CHoopTunnel::DrawSupports(CGraphics* graphics) const
{
    // Slanted across the tunnel, 60 degrees from the upright, to where two hoops cross by the
    // other side half way up: from the near side's foot rail up to the far side's crossings,
    // and from the far side's top rail down to the near side's; each capped by the joint the
    // hoops meet.
    const uint32_t colour = static_cast<uint32_t>(GetPartColourIndex(kFramePart));
    const CTubeJointPart end(colour, kTubeSize);
    const CCylinderPart support(colour, &end, kSupportLength, kTubeSize);
    const auto place = [&](float x, float y, float z, float turn) {
        CTransform at;
        at.SetTranslation(x, y, z);
        at.RotateX(turn);
        graphics->SetTransform(at);
        graphics->Subshape(&support, kAsDrawn, 0);
        at.TranslateLocal({ 0, 0, kSupportLength });
        graphics->SetTransform(at);
        graphics->Subshape(&end, kAsDrawn, 0);
    };
    // The crossings by the far side, and those by the near side within the far side's reach.
    for (float x : { -450.0f, -150.0f, 150.0f, 450.0f })
        place(x, -kSideY, kFootZ, -60);
    for (float x : { -300.0f, 0.0f, 300.0f })
        place(x, kSideY, kTopZ, 120);
}

void CHoopTunnel::Describe3D(CGraphics* graphics) const
{
    // The frame: the side of the hoops' crossing feet a half station along.
    DrawSide(graphics, -kSideY, -2 * kStation, 5);
    DrawSide(graphics, kSideY, -1.5f * kStation, 4);
    DrawSupports(graphics);

    // Two hoops per station, slanted opposite ways, each from a post on one side to a post on
    // the other.
    CPart hoop(this, &CHoopTunnel::DrawHoop);
    int32_t hoopColour = GetPartColourIndex(kHoopPart);
    hoop.SetTypeKey().SerializeInt8(hoopColour);
    for (int k = 0; k < 4; ++k) {
        const float x0 = static_cast<float>(k - 2) * kStation;
        for (const auto& [dx, turn] : { std::pair { 75.0f, -30.0f }, std::pair { 225.0f, 30.0f } }) {
            CTransform ring;
            ring.SetTranslation(x0 + dx, 0, 0);
            ring.RotateZ(turn);
            graphics->SetTransform(ring);
            graphics->Subshape(&hoop, kAsDrawn, 0);
        }
    }
}
