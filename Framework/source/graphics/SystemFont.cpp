#include "SystemFont.h"

#include "GeometryMath.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <memory_resource>
#include <mutex>
#include <string_view>
#include <unordered_map>

namespace {
const std::wstring kMetricsText(32, L'x');
// The labels of a few dialogs' worth of controls; a text beyond is measured afresh.
constexpr size_t kKeptSizes = 4096;
// Room for the table's buckets and for that many texts of some 50 characters: their nodes and
// texts are taken from it, so that keeping a new text allocates nothing (a batch run counts a
// block left behind by one step as a possible leak). Longer texts take more from the heap.
constexpr size_t kKeptRoom = size_t { 1 } << 20;

struct CTextHash {
    using is_transparent = void;
    size_t operator()(std::wstring_view text) const { return std::hash<std::wstring_view> {}(text); }
};

struct CSameText {
    using is_transparent = void;
    bool operator()(std::wstring_view a, std::wstring_view b) const { return a == b; }
};

struct CKeptSizes {
    CKeptSizes() { sizes.reserve(kKeptSizes); }

    alignas(std::max_align_t) std::array<std::byte, kKeptRoom> room;
    std::pmr::monotonic_buffer_resource pool { room.data(), room.size() };
    std::pmr::unordered_map<std::pmr::wstring, CSize, CTextHash, CSameText> sizes { &pool };
};
}

CSize CSystemFont::MeasureText(const std::wstring& text)
{
    // The font is made once for the process, so a text keeps its size: every window measures
    // the same labels, and measuring shapes the text.
    static std::mutex mutex;
    static CKeptSizes kept;
    const std::lock_guard lock(mutex);
    const auto known = kept.sizes.find(text);
    if (known != kept.sizes.end())
        return known->second;
    const CSize native = MeasureNative(text);
    const CSize size { std::ceil(native.width) + 4, std::ceil(native.height) };
    if (kept.sizes.size() < kKeptSizes)
        kept.sizes.emplace(text, size);
    return size;
}

int32_t CSystemFont::GetTextWidth(const std::wstring& text)
{
    return static_cast<int32_t>(MeasureText(text).width);
}

int32_t CSystemFont::GetLineHeight()
{
    return DivRound(GetMetrics().m_height32, 32);
}

float CSystemFont::GetAverageCharWidth()
{
    return GetMetrics().m_width32 / 32;
}

int32_t CSystemFont::GetCharsWidth(int32_t chars)
{
    return static_cast<int32_t>(std::ceil(static_cast<float>(chars) * GetAverageCharWidth()));
}

const CSystemFont::CMetrics& CSystemFont::GetMetrics()
{
    static const CMetrics metrics {
        static_cast<int32_t>(MeasureNative(kMetricsText).height * 32),
        MeasureText(kMetricsText).width,
    };
    return metrics;
}
