/*
 * Gates the hatched approach strips on one cached preference, feeds that preference into drawing
 * keys and draws the strips. The key functions and the drawing share the same flag, so a key
 * changes when the strips appear or vanish.
 */
#include "obstacles/ApproachZone.h"

#include "ArchiveWriter.h"
#include "Graphics.h"
#include "Preferences.h"
#include "paths/PartKey.h"
#include "shapes/Shape.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <limits>

namespace {

constexpr float kStripLength = 120;
constexpr float kHatchScale = 5;

}

bool ShowApproachSafetyZone()
{
    // Every jump's drawing key asks: the value is read again only when the store may have
    // changed.
    static std::atomic<uint64_t> readIn { std::numeric_limits<uint64_t>::max() };
    static std::atomic<bool> shown { false };
    const uint64_t generation = GetPrefGeneration();
    if (readIn != generation) {
        shown = GetPrefInt(L"PrefShowApproachSafetyZone", 0) != 0;
        // Stored after the value, so a thread that sees the new generation also sees its value.
        // The generation was fetched before the read: if it moves on meanwhile, the next call
        // reads again.
        readIn = generation;
    }
    return shown;
}

void AddApproachZoneKey(CArchiveWriter& key)
{
    int32_t shown = ShowApproachSafetyZone() ? 1 : 0;
    key.SerializeInt8(shown);
}

void KeyApproachZone(CArchiveWriter& key, float distance, float width)
{
    const bool shown = ShowApproachSafetyZone();
    KeyBool(key, shown);
    if (!shown)
        return;
    // Sizes enter the key only while zones show, so a hidden zone's size cannot change it.
    KeyFloat16(key, distance);
    KeyFloat16(key, width);
}

void DrawApproachZones(CGraphics* graphics, const CShape& shape, std::initializer_list<CRect> zones)
{
    graphics->PushState();
    const CColor highlight = shape.GetHighlightColour();
    graphics->SetStrokeColor(highlight);
    graphics->SetFillColor(highlight);
    graphics->SetHatchScale(kHatchScale);
    graphics->SetBrushType(kHatchBrush);
    graphics->BeginPath(true, true, 0);
    for (const CRect& zone : zones)
        graphics->AddRect(zone);
    graphics->EndPath();
    graphics->PopState();
}

void DrawApproachZone(CGraphics* graphics, const CShape& shape, float end, float outwards, float distance,
                      float width)
{
    // For an end at -480, outwards -1 and distance 600, outer is -1080 and inner -960; min and max
    // below put them in ascending order for either side.
    const float outer = end + outwards * distance;
    const float inner = outer - outwards * kStripLength;
    DrawApproachZones(graphics, shape, { CRect(std::min(inner, outer), -width / 2, std::max(inner, outer), width / 2) });
}
