#include "SystemFont.h"

#include "GeometryMath.h"

#include <cmath>
#include <mutex>
#include <unordered_map>

namespace {
const std::wstring kMetricsText(32, L'x');
// The labels of a few dialogs' worth of controls; a text beyond is measured afresh.
constexpr size_t kKeptSizes = 4096;
}

CSize CSystemFont::MeasureText(const std::wstring& text)
{
    // The font is made once for the process, so a text keeps its size: every window measures
    // the same labels, and measuring shapes the text.
    static std::mutex mutex;
    static std::unordered_map<std::wstring, CSize> sizes;
    const std::lock_guard lock(mutex);
    const auto known = sizes.find(text);
    if (known != sizes.end())
        return known->second;
    const CSize native = MeasureNative(text);
    const CSize size { std::ceil(native.width) + 4, std::ceil(native.height) };
    if (sizes.size() < kKeptSizes)
        sizes.emplace(text, size);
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
