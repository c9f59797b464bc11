#pragma once
// A colour palette with a cached lookup that maps any colour to its nearest entry.

#include "Color.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

class CBitmap;

class CIndexedPalette {
public:
    explicit CIndexedPalette(size_t capacity = 0) { m_colors.reserve(capacity); }

    // The bitmap's distinct colours in the order they first appear; none when it has more
    // than kMaxColors of them. A null bitmap fails a check.
    static std::unique_ptr<CIndexedPalette> FromBitmap(const CBitmap* bitmap);

    // Colours are added before the first lookup; a later one fails a check and is added anyway.
    void AddColor(CColor color);
    // The index of the colour, else of the nearest entry (the lowest index on ties).
    uint32_t GetIndex(CColor color);
    const std::vector<CColor>& GetColors() const { return m_colors; }

    // From this many cached entries on, lookups are quantised so the cache stops growing.
    static constexpr size_t kExactCacheLimit = 10001;
    // The most colours a palette made from a bitmap holds.
    static constexpr size_t kMaxColors = 255;

private:
    void FillCache();
    uint32_t FindNearest(CColor color) const;
    static CColor Quantise(CColor color);

    std::vector<CColor> m_colors;
    std::map<CColor, uint32_t> m_cache;
};
