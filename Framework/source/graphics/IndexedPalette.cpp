/*
 * Collects a bitmap's distinct colours into a palette and maps colours to palette indices. The
 * first lookup copies the palette into a cache, so colours must be added before it. A colour
 * missing from the cache is matched by distance, and the answer is remembered there.
 */
#include "IndexedPalette.h"

#include "Bitmap.h"
#include "Check.h"
#include "ColorBlend.h"

#include <unordered_set>

std::unique_ptr<CIndexedPalette> CIndexedPalette::FromBitmap(const CBitmap* bitmap)
{
    if (!ZCHECK(bitmap))
        return nullptr;
    auto palette = std::make_unique<CIndexedPalette>(kMaxColors);
    std::unordered_set<CColor> seen;
    for (CColor pixel : bitmap->GetPixels()) {
        // Colours get their indices in order of first appearance. One distinct colour too many
        // gives up with null rather than an approximate palette.
        if (!seen.insert(pixel).second)
            continue;
        if (seen.size() > kMaxColors)
            return nullptr;
        palette->AddColor(pixel);
    }
    return palette;
}

void CIndexedPalette::AddColor(CColor color)
{
    if (!m_cache.empty())
        ZFAIL();
    m_colors.push_back(color);
}

uint32_t CIndexedPalette::GetIndex(CColor color)
{
    if (!ZCHECK(!m_colors.empty()))
        return 0;

    // The cache starts with the palette itself.
    if (m_cache.empty())
        FillCache();
    if (auto found = m_cache.find(color); found != m_cache.end())
        return found->second;

    // A full cache takes the colour's coarse form, which many colours share.
    CColor key = m_cache.size() < kExactCacheLimit ? color : Quantise(color);
    if (auto found = m_cache.find(key); found != m_cache.end())
        return found->second;

    // Matching the key, not the colour itself, gives the same answer to colours that share a
    // coarse form, whichever comes first.
    uint32_t index = FindNearest(key);
    m_cache.emplace(key, index);
    return index;
}

void CIndexedPalette::FillCache()
{
    // emplace keeps the first index of a colour that occurs twice.
    for (size_t i = 0; i < m_colors.size(); ++i)
        m_cache.emplace(m_colors[i], static_cast<uint32_t>(i));
}

uint32_t CIndexedPalette::FindNearest(CColor color) const
{
    uint32_t best = 0;
    uint32_t bestDistance = ColorDistance2(m_colors[0], color);
    for (size_t i = 1; i < m_colors.size(); ++i) {
        uint32_t distance = ColorDistance2(m_colors[i], color);
        // The strict comparison leaves a tie with the lowest index.
        if (distance < bestDistance) {
            best = static_cast<uint32_t>(i);
            bestDistance = distance;
        }
    }
    return best;
}

CColor CIndexedPalette::Quantise(CColor color)
{
    // Steps of 15 from 0 to 255: 100 becomes 108 / 15 * 15 = 105, and 255 stays 255.
    auto level = [](uint32_t v) { return (v + 8) / 15 * 15; };
    return MakeColor(level(ColorRed(color)), level(ColorGreen(color)), level(ColorBlue(color)), 255);
}
