#include "shapes/StickyValue.h"

#include "Check.h"

#include <algorithm>

CStickyValue::CStickyValue(float width)
{
    if (ZCHECK(width > 0))
        m_width = width;
}

void CStickyValue::SetWidth(float width)
{
    if (ZCHECK(width > 0))
        m_width = width;
}

void CStickyValue::AddValue(float value)
{
    m_values.insert(value);
}

void CStickyValue::SetOffset(float position)
{
    m_offset = position - MapRaw(position, true);
}

float CStickyValue::Map(float value) const
{
    return MapRaw(value - m_offset, false);
}

void CStickyValue::Clear()
{
    m_values.clear();
    m_offset = 0;
}

float CStickyValue::MapRaw(float value, bool inverse) const
{
    const float w = m_width;

    // The snap values on either side: below, within one and a half widths; above, the
    //    first from the value on. Without one a far value stands in.
    const auto above = m_values.lower_bound(value);
    const bool hasLow = above != m_values.begin() && *std::prev(above) > value - 1.5f * w;
    const float lo = hasLow ? *std::prev(above) : value - 1000 * w;
    const float hi = above != m_values.end() ? *above : value + 1000 * w;

    // On a snap value.
    if (hi == value)
        return value;

    // The zones: held within h of a snap value, catching up to z.
    const float d = std::min((hi - lo) / 3, w);
    const float z = 1.5f * d;
    const float h = 0.5f * d;

    // Outside both zones.
    if (lo + z <= value && value <= hi - z)
        return value;

    // Near the value below.
    if (value < lo + z) {
        if (inverse)
            return (lo + h) + (value - lo) / 1.5f;
        return value <= lo + h ? lo : lo + 1.5f * (value - (lo + h));
    }

    // Near the value above.
    const float t = hi - h;
    if (inverse)
        return t - (hi - value) / 1.5f;
    return value >= t ? hi : hi - 1.5f * (t - value);
}
