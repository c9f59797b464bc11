#include "obstacles/RampPart.h"

#include "Graphics.h"
#include "colours/Palette.h"
#include "obstacles/PlankSize.h"
#include "obstacles/StripePart.h"
#include "paths/PartKey.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kThickness = 15;
constexpr float kHalfWidth = 60;
// The contact colour covers the last stretch of the plank.
constexpr float kContactLength = 420;
constexpr float kSlatSpacing = 120;
constexpr float kHingeRadius = 2;
// The steepest slope drawn: just short of upright, so that the hinge stays near the plank.
constexpr double kSteepestSine = 0.9998;

// Box faces left out where the contact zone and the rest of the plank meet.
constexpr uint32_t kPlusXFace = 2;
constexpr uint32_t kMinusXFace = 1;

}

CRampPart::CRampPart(int32_t contactColourIndex, int32_t plankColourIndex, int32_t hingeColourIndex, float height,
                     float plankLength)
    : m_height(height), m_plankLength(plankLength), m_contactColourIndex(contactColourIndex),
      m_plankColourIndex(plankColourIndex), m_hingeColourIndex(hingeColourIndex)
{
    CArchiveWriter& key = SetTypeKey();
    KeyFloat16(key, m_height);
    KeyFloat16(key, m_plankLength);
    KeyInt8(key, m_contactColourIndex);
    KeyInt8(key, m_plankColourIndex);
    KeyInt8(key, m_hingeColourIndex);
}

float CRampPart::GetSlope() const
{
    if (!(m_plankLength > 0))
        return 0;
    const double sine = (static_cast<double>(m_height) - kThickness) / m_plankLength;
    return SafeAsin(std::clamp(sine, 0.0, kSteepestSine));
}

void CRampPart::Draw(CGraphics* graphics) const
{
    const CApplicationPalette& palette = GetPalette();
    const float theta = GetSlope();
    const float t = std::tan(theta / 2);
    const float length = m_plankLength;

    // The hinge bar under the top edge, across the plank.
    graphics->PushState();
    graphics->SetColor(palette.GetColor(m_hingeColourIndex));
    graphics->GetTransform().TranslateLocal({ -2 * std::tan(theta), 0, m_height - 17 });
    graphics->GetTransform().RotateX(90);
    graphics->DrawCylinder(8, true, true, false, 0, 0, kHingeRadius, -kHalfWidth, kHalfWidth);
    graphics->PopState();

    // The rounded top edge.
    const float k = (1 - 1 / (t + 1)) * kThickness;
    if (k > 0) {
        graphics->PushState();
        graphics->SetColor(palette.GetColor(m_plankColourIndex));
        graphics->GetTransform().TranslateLocal({ k, 0, m_height - k });
        graphics->GetTransform().RotateX(90);
        graphics->DrawCylinder(8, true, true, false, 0, 0, k, -kHalfWidth, kHalfWidth);
        graphics->PopState();
    }

    // The plank in the frame at its foot, x running up the slope: the contact zone, then
    //    the rest.
    graphics->PushState();
    graphics->GetTransform().TranslateLocal({ std::cos(theta) * length, 0, 0 });
    graphics->GetTransform().RotateZ(180);
    graphics->GetTransform().RotateYRadians(-theta);
    const float contactEnd = std::min(kContactLength, length);
    graphics->SetColor(palette.GetColor(m_contactColourIndex));
    graphics->DrawBox(CBox(0, contactEnd, -kHalfWidth, kHalfWidth, 0, kThickness), kPlusXFace);
    if (length > kContactLength) {
        graphics->SetColor(palette.GetColor(m_plankColourIndex));
        graphics->DrawBox(CBox(kContactLength, length, -kHalfWidth, kHalfWidth, 0, kThickness), kMinusXFace);
    }

    // The slats on top, every 120 up the plank.
    if (length > 180) {
        const CStripePart contactSlat(static_cast<int32_t>(2 * kHalfWidth), m_contactColourIndex);
        const CStripePart plankSlat(static_cast<int32_t>(2 * kHalfWidth), m_plankColourIndex);
        graphics->GetTransform().TranslateLocal({ 0, 0, kThickness });
        for (float s = kSlatSpacing; length > s + 60; s += kSlatSpacing) {
            graphics->GetTransform().TranslateLocal({ kSlatSpacing, 0, 0 });
            graphics->Subshape(s < kContactLength ? &contactSlat : &plankSlat, kAsDrawn, 0);
        }
    }
    graphics->PopState();
}
