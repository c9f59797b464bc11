#include "colours/AutoColourList.h"

#include "colours/Palette.h"

#include "Check.h"
#include "ColorBlend.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

// The colours the map itself is drawn in, which an automatic colour should stand apart from.
constexpr std::array<CColor, 4> kMapColours {
    MakeColor(0, 0, 0),
    MakeColor(255, 0, 0),
    MakeColor(0, 255, 0),
    MakeColor(28, 125, 40),
};

// Saturated swatch colours with a strong blue whose channels sum to about a multiple of 128.
bool IsCandidate(const CApplicationPalette& palette, int32_t index)
{
    if (!palette.IsGridColour(index) || palette.IsLightColour(index))
        return false;
    const CColor color = palette.GetColor(index);
    const uint32_t red = ColorRed(color);
    const uint32_t green = ColorGreen(color);
    const uint32_t blue = ColorBlue(color);
    if (blue < 128 || (red == green && green == blue))
        return false;
    const uint32_t remainder = (red + green + blue) % 128;
    return remainder <= 2 || remainder >= 126;
}

uint32_t DistanceToNearest(CColor color, const std::vector<CColor>& chosen)
{
    uint32_t nearest = UINT32_MAX;
    for (CColor other : kMapColours)
        nearest = std::min(nearest, ColorDistance2(color, other));
    for (CColor other : chosen)
        nearest = std::min(nearest, ColorDistance2(color, other));
    return nearest;
}

}

CAutoColourList::CAutoColourList()
{
    // The candidates, in palette order.
    const CApplicationPalette& palette = GetPalette();
    std::vector<CColor> candidates;
    for (int32_t index = 0; index < CApplicationPalette::kSize; ++index) {
        if (IsCandidate(palette, index))
            candidates.push_back(palette.GetColor(index));
    }

    // Each time the candidate farthest from the map colours and those chosen so far; the
    //    earliest of equally far ones.
    std::vector<CColor> chosen;
    while (!candidates.empty()) {
        auto farthest = candidates.begin();
        uint32_t farthestDistance = DistanceToNearest(*farthest, chosen);
        for (auto candidate = std::next(candidates.begin()); candidate != candidates.end(); ++candidate) {
            const uint32_t distance = DistanceToNearest(*candidate, chosen);
            if (distance > farthestDistance) {
                farthest = candidate;
                farthestDistance = distance;
            }
        }
        chosen.push_back(*farthest);
        candidates.erase(farthest);
    }
    for (CColor color : chosen)
        m_colors.AddColor(color);
}

CColor CAutoColourList::GetColor(int32_t index) const
{
    const std::vector<CColor>& colors = m_colors.GetColors();
    if (!ZCHECK(index >= 0 && index < GetCount()))
        return colors.empty() ? MakeColor(0, 0, 0) : colors.front();
    return colors[index];
}

int32_t CAutoColourList::Next(int32_t index) const
{
    return index >= 0 && index < GetCount() - 1 ? index + 1 : 0;
}

const CAutoColourList& GetAutoColourList()
{
    static const CAutoColourList list;
    return list;
}
