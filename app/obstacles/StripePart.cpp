/*
 * Sweeps a fixed eight-point cross-section along y to make the slat's sides and top, then closes
 * both ends with fans over the same points; length and colour come from the constructor and make
 * up the key.
 */
#include "obstacles/StripePart.h"

#include "Graphics.h"
#include "colours/Palette.h"
#include "paths/PartKey.h"

#include <array>

namespace {

struct CSectionPoint {
    float x;
    float z;
    float normalX;
    float normalZ;
};

// The cross-section from the right foot over the rounded top to the left foot.
constexpr std::array<CSectionPoint, 8> kSection { {
    { 5, 0, 1, 0 },
    { 5, 2.5f, 1, 0 },
    { 4.3f, 4.3f, 0.707f, 0.707f },
    { 2.5f, 5, 0, 1 },
    { -2.5f, 5, 0, 1 },
    { -4.3f, 4.3f, -0.707f, 0.707f },
    { -5, 2.5f, -1, 0 },
    { -5, 0, -1, 0 },
} };

}

CStripePart::CStripePart(int32_t length, int32_t colourIndex) : m_length(length), m_colourIndex(colourIndex)
{
    CArchiveWriter& key = SetTypeKey();
    KeyInt16(key, m_length);
    KeyInt8(key, m_colourIndex);
}

void CStripePart::Draw(CGraphics* graphics) const
{
    graphics->SetColor(GetPalette().GetColor(m_colourIndex));
    const float half = static_cast<float>(m_length) / 2;

    // The sides and the top.
    graphics->BeginPrimitive(CGraphics::kStrip, false, 2);
    // Each section point gives a vertex at both ends under one normal; the slanted normals at
    // (+-4.3, 4.3) let the shading round the edge between side and top.
    for (const CSectionPoint& p : kSection) {
        graphics->SetNormal({ p.normalX, 0, p.normalZ }, false);
        graphics->AddVertex(p.x, half, p.z);
        graphics->AddVertex(p.x, -half, p.z);
    }
    graphics->EndPrimitive();

    // The two ends.
    graphics->SetNormal({ 0, -1, 0 }, true);
    graphics->BeginPrimitive(CGraphics::kFan, false, 0);
    for (const CSectionPoint& p : kSection)
        graphics->AddVertex(p.x, -half, p.z);
    graphics->EndPrimitive();
    graphics->SetNormal({ 0, 1, 0 }, true);
    graphics->BeginPrimitive(CGraphics::kFan, false, 0);
    // x is mirrored so that the fan runs the other way round and faces +y; the section is
    // symmetric, so the outline stays the same.
    for (const CSectionPoint& p : kSection)
        graphics->AddVertex(-p.x, half, p.z);
    graphics->EndPrimitive();
}
