#include "obstacles/ApproachZone.h"

#include "ArchiveWriter.h"
#include "Graphics.h"
#include "Preferences.h"
#include "shapes/Shape.h"

namespace {

constexpr float kHatchScale = 5;

}

bool ShowApproachSafetyZone()
{
    return GetPrefInt(L"PrefShowApproachSafetyZone", 0) != 0;
}

void AddApproachZoneKey(CArchiveWriter& key)
{
    int32_t shown = ShowApproachSafetyZone() ? 1 : 0;
    key.SerializeInt8(shown);
}

void DrawApproachZones(CGraphics* graphics, const CShape& shape, std::initializer_list<CRect> zones)
{
    const CColor highlight = shape.GetHighlightColour();
    graphics->SetStrokeColor(highlight);
    graphics->SetFillColor(highlight);
    graphics->SetHatchScale(kHatchScale);
    graphics->SetBrushType(kHatchBrush);
    graphics->BeginPath(true, true, 0);
    for (const CRect& zone : zones)
        graphics->AddRect(zone);
    graphics->EndPath();
}
