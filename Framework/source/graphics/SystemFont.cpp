#include "SystemFont.h"

#include "GeometryMath.h"

#include <cmath>

namespace {
const std::wstring kMetricsText(32, L'x');
}

CSize CSystemFont::MeasureText(const std::wstring& text)
{
    const CSize size = MeasureNative(text);
    return { std::ceil(size.width) + 4, std::ceil(size.height) };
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
