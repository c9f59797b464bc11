/*
 * Gives each distinct font a 16-bit index and turns the index back into the font. Both functions
 * share one table, created at first use, which pairs a list for lookup by index with a map for
 * lookup by font. Entries are never removed, so an index keeps its meaning.
 */
#include "FontStyles.h"

#include "Check.h"

#include <limits>
#include <map>
#include <vector>

namespace {

struct CFontLess {
    bool operator()(const CFont& a, const CFont& b) const { return a.IsLess(b); }
};

// The fonts in order of first use, and the index of each.
class CFontStyleTable {
public:
    uint16_t Intern(const CFont& font)
    {
        if (auto found = m_indices.find(font); found != m_indices.end())
            return found->second;
        // The 65536th font still gets the last index, 65535; any new font after that shares it.
        if (!ZCHECK(m_fonts.size() <= kLastIndex))
            return kLastIndex;
        const auto index = static_cast<uint16_t>(m_fonts.size());
        m_fonts.push_back(font);
        m_indices.emplace(font, index);
        return index;
    }

    CFont Get(uint16_t index) const
    {
        // An index that was never handed out yields a default font.
        if (!ZCHECK(index < m_fonts.size()))
            return CFont();
        return m_fonts[index];
    }

private:
    static constexpr uint16_t kLastIndex = std::numeric_limits<uint16_t>::max();

    std::vector<CFont> m_fonts;
    std::map<CFont, uint16_t, CFontLess> m_indices;
};

CFontStyleTable& GetTable()
{
    static CFontStyleTable table;
    return table;
}

}

uint16_t InternFontStyle(const CFont& font)
{
    return GetTable().Intern(font);
}

CFont GetFontStyle(uint16_t index)
{
    return GetTable().Get(index);
}
