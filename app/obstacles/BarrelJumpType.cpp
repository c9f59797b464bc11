#include "obstacles/BarrelJumpType.h"

#include "Graphics.h"
#include "colours/Palette.h"
#include "shapes/ShapeCourse.h"
#include "obstacles/BandedPart.h"
#include "obstacles/HeightMarksPart.h"
#include "obstacles/Jump.h"
#include "paths/PartKey.h"

namespace {

constexpr int32_t kBarrelPart = 0;
constexpr int32_t kBarPart = 17;
constexpr int32_t kBandPart = 21;

constexpr float kHandleX = 510;
constexpr float kBarrelX = 390;
constexpr float kBarrelRadius = 120;
constexpr float kBarrelHeight = 335;
constexpr float kHalfBar = 270;

}

// A standing barrel, open below, with two hoops.
class CBarrelJumpType::CBarrelPart final : public CSubshape {
public:
    explicit CBarrelPart(int32_t colourIndex) : m_colourIndex(colourIndex) { KeyInt8(SetTypeKey(), m_colourIndex); }

    void Draw(CGraphics* graphics) const override
    {
        graphics->SetColor(GetPalette().GetColor(m_colourIndex));
        graphics->DrawCylinder(48, false, true, false, 0, 0, kBarrelRadius, 0, kBarrelHeight);
        for (const float z : { 117.0f, 217.0f }) {
            graphics->GetTransform().SetTranslation(0, 0, z);
            graphics->DrawTorus(16, 48, 0, 0, 5, kBarrelRadius);
        }
    }

private:
    int32_t m_colourIndex { 0 };
};

CPoint CBarrelJumpType::GetHandle(int index, const CJump& /*jump*/) const
{
    return { static_cast<float>(2 * index - 1) * kHandleX, 0 };
}

void CBarrelJumpType::Describe2D(CGraphics* graphics, const CJump& /*jump*/) const
{
    graphics->BeginPolyline(0);
    graphics->MoveTo({ -kHalfBar, 0 });
    graphics->LineTo({ kHalfBar, 0 });
    graphics->EndPath();
    graphics->BeginPath(true, true, 0);
    graphics->AddCircle({ -kBarrelX, 0 }, kBarrelRadius);
    graphics->AddCircle({ kBarrelX, 0 }, kBarrelRadius);
    graphics->EndPath();
}

void CBarrelJumpType::Describe3D(CGraphics* graphics, const CJump& jump) const
{
    const float h = jump.GetCourse()->GetJumpHeight();
    const CBarrelPart barrel(jump.GetPartColourIndex(kBarrelPart));
    const int32_t colour = jump.GetPartColourIndex(kBarPart);
    const CHeightMarksPart marks(colour, 0, 1, 0);
    const CBandedPart bar(colour, jump.GetPartColourIndex(kBandPart), 2 * kHalfBar, 15);
    // The bar at the jump height and the second at half of it.
    marks.PlaceAtHeight(graphics, bar, false, false, h);
    marks.PlaceAtHeight(graphics, bar, true, false, h);
    CTransform& transform = graphics->GetTransform();
    for (const float x : { -kBarrelX, kBarrelX }) {
        transform.SetTranslation(x, 0, 0);
        graphics->Subshape(&barrel, kAsDrawn, 0);
    }
    transform.SetTranslation(-kHalfBar, 0, 0);
    graphics->Subshape(&marks, kAsDrawn, 0);
    transform.SetTranslation(kHalfBar, 0, 0);
    transform.SetRotationZ(180);
    graphics->Subshape(&marks, kAsDrawn, 0);
}
