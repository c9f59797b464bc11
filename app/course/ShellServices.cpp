/*
 * Holds two pieces of process-wide state, a 3D flag and the hint counts, and answers the rest from
 * the preferences and the font's metrics at each call.
 */
#include "course/ShellServices.h"

#include "Font.h"
#include "Preferences.h"

#include <cmath>

namespace {

bool g_3DAvailable = false;

}

bool Is3DAvailable()
{
    return g_3DAvailable;
}

void Note3DAvailable(bool available)
{
    g_3DAvailable = available;
}

bool IsPinInPlace()
{
    return GetPrefInt(L"PrefPinInPlace", 0) != 0;
}

float UKCFooterHeight(float ringWidth)
{
    const CFont font(false, ringWidth * 0.018f);
    return std::ceil(6 * font.GetLineHeight() - font.GetGlyphAscent());
}

void ShowHint(CStringTable::Id hintId, const std::wstring& /*helpTopic*/, int32_t /*minimumCount*/)
{
    // A hint not counted before starts at 0, so its first trigger leaves 1.
    ++GetHintCounts()[hintId];
}

std::map<CStringTable::Id, int32_t>& GetHintCounts()
{
    static std::map<CStringTable::Id, int32_t> counts;
    return counts;
}
