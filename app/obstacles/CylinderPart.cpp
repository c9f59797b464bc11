#include "obstacles/CylinderPart.h"

#include "Graphics.h"
#include "colours/Palette.h"

namespace {

constexpr int kSegments = 16;

}

CCylinderPart::CCylinderPart(uint32_t colour, const CSubshape* cap, float length, float diameter)
    : m_colour(colour), m_cap(cap), m_length(length), m_diameter(diameter)
{
    CArchiveWriter& key = SetTypeKey();
    int32_t keyColour = static_cast<int32_t>(m_colour);
    key.SerializeInt8(keyColour);
    float keyLength = m_length;
    key.SerializeFloat24(keyLength);
    float keyDiameter = m_diameter;
    key.SerializeFloat16(keyDiameter);
    std::string capKey = m_cap ? m_cap->GetKey() : std::string();
    key.Serialize(capKey);
}

void CCylinderPart::Draw(CGraphics* graphics) const
{
    graphics->SetColor(GetPalette().GetColor(static_cast<int32_t>(m_colour)));
    graphics->DrawCylinder(kSegments, false, m_cap == nullptr, false, 0, 0, m_diameter / 2, 0, m_length);
    if (m_cap) {
        graphics->GetTransform().TranslateLocal({ 0, 0, m_length });
        graphics->Subshape(m_cap, kAsDrawn, 0);
    }
}
