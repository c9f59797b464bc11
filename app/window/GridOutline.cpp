/*
 * Strokes the ring's rectangle from the size, opacity and light-grid preference taken at
 * construction; the same values go into the key, so it matches what Draw produces.
 */
#include "window/GridOutline.h"

#include "ArchiveWriter.h"
#include "Graphics.h"
#include "measure/DisplayPreferences.h"
#include "window/GridPart.h"

#include <algorithm>

namespace {

constexpr float kOutlineWidth = 20;

}

CGridOutline::CGridOutline(CSize ringSize, int32_t alpha)
    : m_size(ringSize), m_alpha(alpha), m_light(ShowLightColorGrid())
{
    CArchiveWriter& key = SetTypeKey();
    key.SerializeFloat16(m_size.width);
    key.SerializeFloat16(m_size.height);
    key.SerializeInt8(alpha);
    key.Serialize(m_light);
}

void CGridOutline::Draw(CGraphics* graphics) const
{
    // Kept to one byte before the shift: 300 draws as 255, and -1 as 0.
    const uint32_t alpha = static_cast<uint32_t>(std::clamp(m_alpha, 0, 255));
    graphics->SetStrokeColor((alpha << 24) | (m_light ? kLightGridColour : 0));
    graphics->SetLineWidth(kOutlineWidth);
    graphics->BeginPath(true, false, 1);
    graphics->AddRect({ 0, 0, m_size.width, m_size.height });
    graphics->EndPath();
}
