#include "Font.h"

#include <algorithm>
#include <numeric>

namespace {

#include "FontAdvanceTables.inc"

// Pages shared by both faces: the combining marks take no room, and a block without metrics
// of its own advances by one em.
constexpr uint8_t kCombiningPage = 12;
constexpr uint8_t kNoMetricsPage = 28;
constexpr uint8_t kFirstBoldPage = 113;

// Each face reads only its own pages and the shared ones, all inside the table.
static_assert(std::ranges::all_of(kRegularPageMap, [](uint8_t page) { return page < kFirstBoldPage; }));
static_assert(std::ranges::all_of(kBoldPageMap, [](uint8_t page) {
    const bool shared = page == kCombiningPage || page == kNoMetricsPage;
    return shared || (page >= kFirstBoldPage && page < kAdvancePages.size());
}));

constexpr uint16_t kEm = 2048;

}

CFont::CFont(bool bold, float size) : m_size(size), m_face(bold ? &GetBoldFace() : &GetRegularFace())
{
}

const CFont::PageMap& CFont::GetRegularFace()
{
    return kRegularPageMap;
}

const CFont::PageMap& CFont::GetBoldFace()
{
    return kBoldPageMap;
}

void CFont::SetBold(bool bold)
{
    m_face = bold ? &GetBoldFace() : &GetRegularFace();
}

bool CFont::IsBold() const
{
    return m_face == &GetBoldFace();
}

float CFont::GetCharAdvance(wchar_t c) const
{
    const auto code = static_cast<uint32_t>(c);
    if (code >= m_face->size() * 64)
        return Scaled(kEm);
    return Scaled(kAdvancePages[(*m_face)[code / 64]][code % 64]);
}

float CFont::GetTextWidth(const std::wstring& text) const
{
    return std::accumulate(text.begin(), text.end(), 0.0f,
                           [this](float width, wchar_t c) { return width + GetCharAdvance(c); });
}

bool CFont::Equals(const CFont& other) const
{
    return m_size == other.m_size && m_face == other.m_face;
}

bool CFont::IsLess(const CFont& other) const
{
    if (m_size != other.m_size)
        return m_size < other.m_size;
    return !IsBold() && other.IsBold();
}
