#include "obstacles/BandedPart.h"

#include "Graphics.h"
#include "colours/Palette.h"
#include "obstacles/CylinderPart.h"
#include "paths/PartKey.h"

namespace {

constexpr int kSegments = 16;
constexpr float kBandB = 40;
constexpr int kBandsA = 4;
// Of the diameter: the rim at each end runs from the inside to the outside.
constexpr float kInnerShare = 0.4f;
constexpr float kOuterShare = 0.5f;
constexpr float kInsideShade = 0.5f;

}

CBandedPart::CBandedPart(int32_t colourIndexA, int32_t colourIndexB, float length, float diameter)
    : m_length(length), m_colourIndexA(colourIndexA), m_colourIndexB(colourIndexB), m_diameter(diameter)
{
    CArchiveWriter& key = SetTypeKey();
    KeyFloat16(key, m_length);
    KeyInt8(key, m_colourIndexA);
    KeyInt8(key, m_colourIndexB);
    KeyFloat16(key, m_diameter);
}

void CBandedPart::Draw(CGraphics* graphics) const
{
    const float half = m_length / 2;
    const float axisZ = -m_diameter / 2;
    CTransform& transform = graphics->GetTransform();
    // The bands' axes run towards -x.
    transform.SetRotationY(-90);

    // The bands from x = L/2 to -L/2. A bar too short for the three B bands is all A.
    const float bandA = (m_length - (kBandsA - 1) * kBandB) / kBandsA;
    if (bandA <= 0) {
        const CCylinderPart whole(m_colourIndexA, nullptr, m_length, m_diameter);
        transform.SetTranslation(half, 0, axisZ);
        graphics->Subshape(&whole, kAsDrawn, 0);
    } else {
        const CCylinderPart a(m_colourIndexA, nullptr, bandA, m_diameter);
        const CCylinderPart b(m_colourIndexB, nullptr, kBandB, m_diameter);
        for (int i = 0; i < kBandsA; ++i) {
            const float start = half - static_cast<float>(i) * (bandA + kBandB);
            transform.SetTranslation(start, 0, axisZ);
            graphics->Subshape(&a, kAsDrawn, 0);
            if (i < kBandsA - 1) {
                transform.SetTranslation(start - bandA, 0, axisZ);
                graphics->Subshape(&b, kAsDrawn, 0);
            }
        }
    }

    // The inside of the pipe, darker.
    graphics->SetColor(GetPalette().GetColor(m_colourIndexA));
    transform.SetTranslation(half, 0, axisZ);
    graphics->SetShade(kInsideShade);
    graphics->DrawCylinder(kSegments, false, false, true, 0, 0, m_diameter / 2, 0, m_length);
    graphics->SetShade(1);

    // The rims at both ends, facing out.
    const float inner = kInnerShare * m_diameter;
    const float outer = kOuterShare * m_diameter;
    graphics->DrawAnnulus(kSegments, true, 0, 0, inner, outer, 0);
    graphics->DrawAnnulus(kSegments, false, 0, 0, inner, outer, m_length);
}
