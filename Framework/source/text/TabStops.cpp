#include "TabStops.h"

#include "Check.h"

#include <algorithm>
#include <cmath>

TextAlignment ClampTextAlignment(int32_t value)
{
    return static_cast<TextAlignment>(std::clamp(value, int32_t(TextAlignment::kLeft), int32_t(TextAlignment::kRight)));
}

CTabStops::CTabStops(int32_t defaultTabWidth)
{
    SetDefaultTabWidth(defaultTabWidth);
}

float CTabStops::NextStop(float x) const
{
    if (auto stop = std::upper_bound(m_stops.begin(), m_stops.end(), x,
                                     [](float value, int32_t position) { return value < position; });
        stop != m_stops.end())
        return static_cast<float>(*stop);
    const float width = static_cast<float>(m_defaultTabWidth);
    return (std::trunc(x / width) + 1) * width;
}

void CTabStops::SetWrapWidth(int32_t width)
{
    m_wrapWidth = ZCHECK(width >= 0) ? width : 0;
}

void CTabStops::SetDefaultTabWidth(int32_t width)
{
    if (ZCHECK(width >= 1))
        m_defaultTabWidth = width;
}

void CTabStops::SetStops(std::vector<int32_t> stops)
{
    if (!ZCHECK(std::adjacent_find(stops.begin(), stops.end(), std::greater_equal<int32_t>()) == stops.end())) {
        std::sort(stops.begin(), stops.end());
        stops.erase(std::unique(stops.begin(), stops.end()), stops.end());
    }
    m_stops = std::move(stops);
}
