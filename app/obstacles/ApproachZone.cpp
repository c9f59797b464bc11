#include "obstacles/ApproachZone.h"

#include "ArchiveWriter.h"
#include "Graphics.h"
#include "Preferences.h"
#include "obstacles/PartKey.h"
#include "shapes/Shape.h"

#include <algorithm>

namespace {

constexpr float kStripLength = 120;
constexpr float kHatchScale = 5;

}

bool ShowApproachSafetyZone()
{
    return GetPrefInt(L"PrefShowApproachSafetyZone", 0) != 0;
}

void DrawApproachZone(CGraphics* graphics, const CShape& shape, float end, float outwards, float distance,
                      float width)
{
    const float outer = end + outwards * distance;
    const float inner = outer - outwards * kStripLength;
    graphics->PushState();
    graphics->SetBrushType(kHatchBrush);
    graphics->SetHatchScale(kHatchScale);
    graphics->SetStrokeColor(shape.GetHighlightColour());
    graphics->SetFillColor(shape.GetHighlightColour());
    graphics->BeginPath(true, true, 0);
    graphics->AddRect(CRect(std::min(inner, outer), -width / 2, std::max(inner, outer), width / 2));
    graphics->EndPath();
    graphics->PopState();
}

void KeyApproachZone(CArchiveWriter& key, float distance, float width)
{
    const bool shown = ShowApproachSafetyZone();
    KeyBool(key, shown);
    if (!shown)
        return;
    KeyFloat16(key, distance);
    KeyFloat16(key, width);
}
