#include "obstacles/HeightMark.h"

#include "Graphics.h"
#include "colours/Palette.h"
#include "paths/PartKey.h"

#include <cmath>
#include <numbers>

namespace {

// The cup is an arc of 72 degrees (4 of 20 steps) of a ring between the radii of the bar and
// a little more, 10.5 long.
constexpr int kSteps = 20;
constexpr int kFirstStep = -2;
constexpr int kStepCount = 4;
constexpr float kInner = 7.5f;
constexpr float kOuter = 10;
constexpr float kFrom = -2.5f;
constexpr float kTo = 8;
constexpr float kAxisZ = -7.5f;

// Side plates: the bottom, the side away from the cup and the one towards -x left out.
constexpr uint32_t kPlusYPlateSkip = 21;
constexpr uint32_t kMinusYPlateSkip = 25;

}

CHeightMark::CHeightMark(int32_t colourIndex) : m_colourIndex(colourIndex)
{
    KeyInt8(SetTypeKey(), m_colourIndex);
}

void CHeightMark::Draw(CGraphics* graphics) const
{
    graphics->SetColor(GetPalette().GetColor(m_colourIndex));
    const float s = std::sin(std::numbers::pi_v<float> / 5);
    const float c = std::cos(std::numbers::pi_v<float> / 5);

    // The two plates at the ends of the arc.
    const float zLow = kAxisZ - kOuter * c;
    const float zHigh = kAxisZ - kInner * c;
    graphics->DrawBox(CBox(kFrom, kTo, kInner * s, kOuter * s, zLow, zHigh), kPlusYPlateSkip);
    graphics->DrawBox(CBox(kFrom, kTo, -kOuter * s, -kInner * s, zLow, zHigh), kMinusYPlateSkip);

    // The arc itself, its axis along x through the bar's centre.
    graphics->GetTransform().SetTranslation(0, 0, kAxisZ);
    graphics->GetTransform().SetRotationY(90);
    graphics->DrawCylinder(kSteps, false, false, true, kFirstStep, kStepCount, kInner, kFrom, kTo);
    graphics->DrawCylinder(kSteps, false, false, false, kFirstStep, kStepCount, kOuter, kFrom, kTo);
    graphics->DrawAnnulus(kSteps, false, kFirstStep, kStepCount, kInner, kOuter, kTo);
}
