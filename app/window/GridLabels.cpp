/*
 * Draws the grid's lines by placing four line shapes again and again. The constructor reads the
 * light-grid preference once, so the key and the later drawing agree on the colour. Draw then
 * moves a thin or a thick shape to each row and column through a transform.
 */
#include "window/GridLabels.h"

#include "ArchiveWriter.h"
#include "Graphics.h"
#include "Transform.h"
#include "measure/DisplayPreferences.h"

#include <algorithm>

namespace {

constexpr float kThinWidth = 10;
constexpr float kThickWidth = 30;

CColor LineColour(int32_t alpha, bool light)
{
    // Opacity goes in the top byte: 64 gives 0x40919191 on the light grid and 0x40000000
    // otherwise. The clamp comes before the cast, so a negative alpha becomes 0 instead of a huge
    // unsigned value.
    return (static_cast<uint32_t>(std::clamp(alpha, 0, 255)) << 24) | (light ? kLightGridColour : 0);
}

}

CGridLabels::CLine::CLine(int32_t alpha, float length, bool thick, bool light)
    : m_alpha(alpha), m_length(length), m_thick(thick), m_light(light)
{
    CArchiveWriter& key = SetTypeKey();
    key.SerializeInt8(alpha);
    key.SerializeFloat16(length);
    key.Serialize(thick);
    // The colour changes with the preference, so the key does too.
    key.Serialize(light);
}

void CGridLabels::CLine::Draw(CGraphics* graphics) const
{
    graphics->SetStrokeColor(LineColour(m_alpha, m_light));
    graphics->SetLineWidth(m_thick ? kThickWidth : kThinWidth);
    graphics->BeginPolyline(0);
    graphics->MoveTo({ 0, 0 });
    graphics->LineTo({ m_length, 0 });
    graphics->EndPath();
}

CGridLabels::CGridLabels(const CCourse& course, int32_t alpha)
    : CGridPart(course), m_alpha(alpha), m_light(ShowLightColorGrid())
{
    CArchiveWriter& key = WriteGridKey();
    key.SerializeInt8(alpha);
    key.Serialize(m_light);
}

void CGridLabels::Draw(CGraphics* graphics) const
{
    // The four lines.
    const CLine across(m_alpha, m_ringWidth, false, m_light);
    const CLine acrossThick(m_alpha, m_ringWidth, true, m_light);
    const CLine down(m_alpha, m_ringHeight, false, m_light);
    const CLine downThick(m_alpha, m_ringHeight, true, m_light);

    // A line across for every row; the drawing frame has y up.
    CTransform place;
    for (int32_t j = GetFirstRow(); j <= GetLastRow(); ++j) {
        // Row positions count y downwards, so the sign flips: a row at y 1200 is placed at -1200.
        place.SetTranslation(0, -GetRowY(j), 0);
        graphics->SetTransform(place);
        graphics->Subshape(j == 0 ? &acrossThick : &across, kAsDrawn, 0);
    }

    // Turned a quarter to the right, a line down for every column.
    place.SetRotationZ(-90);
    for (int32_t i = GetFirstColumn(); i <= GetLastColumn(); ++i) {
        // The quarter turn points the line's x axis down the ring, so the translation needs only
        // the column's x.
        place.SetTranslation(GetColumnX(i), 0, 0);
        graphics->SetTransform(place);
        graphics->Subshape(i == 0 ? &downThick : &down, kAsDrawn, 0);
    }
    // Leaves the identity behind instead of the last column's placement.
    graphics->SetTransform(CTransform());
}
