/*
 * Splits a pipe's length into body and collar once, then draws both from the stored measures. The
 * constructor writes into the type key each member that Draw reads, so a new member that changes
 * the drawing belongs in the key too.
 */
#include "obstacles/CylinderPart.h"

#include "Graphics.h"
#include "colours/Palette.h"
#include "obstacles/TubeJointPart.h"
#include "paths/PartKey.h"

#include <cmath>
#include <numbers>

namespace {

constexpr int kSegments = 16;
constexpr float kCollarShare = 0.2f;

}

CCylinderPart::CCylinderPart(int32_t colourIndex, const CTubeJointPart* cap, float length, float diameter)
    : m_diameter(diameter), m_colourIndex(colourIndex)
{
    m_bodyLength = length;
    if (cap) {
        m_collarHeight = kCollarShare * diameter;
        // Body, collar and cap together fill the length: with a diameter of 15 the collar is 3,
        // and a length of 375 leaves 372 less the cap's height for the body.
        m_bodyLength = length - cap->GetHeight() - m_collarHeight;
    }
    CArchiveWriter& key = SetTypeKey();
    KeyFloat16(key, m_diameter);
    KeyInt8(key, m_colourIndex);
    KeyFloat16(key, m_collarHeight);
    KeyFloat16(key, m_bodyLength);
}

void CCylinderPart::Draw(CGraphics* graphics) const
{
    graphics->SetColor(GetPalette().GetColor(m_colourIndex));
    const float radius = m_diameter / 2;
    graphics->DrawCylinder(kSegments, false, false, false, 0, 0, radius, 0, m_bodyLength);
    if (m_collarHeight <= 0)
        return;

    // The collar: a ring from the body's rim up to the connector, shaded like the
    // connector's underside.
    graphics->BeginPrimitive(CGraphics::kStrip, false, 2);
    // One step more than there are segments closes the ring: k = 16 wraps to angle 0 and repeats
    // the first pair of vertices exactly.
    for (int k = 0; k <= kSegments; ++k) {
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(k % kSegments) / kSegments;
        const float c = std::cos(angle);
        const float s = std::sin(angle);
        graphics->SetNormal({ c, s, 0 }, true);
        graphics->AddVertex(radius * c, radius * s, m_bodyLength);
        graphics->SetNormal({ 0, 0, -1 }, true);
        graphics->AddVertex(radius * c, radius * s, m_bodyLength + m_collarHeight);
    }
    graphics->EndPrimitive();
}
