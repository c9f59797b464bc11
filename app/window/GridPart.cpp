#include "window/GridPart.h"

#include "ArchiveWriter.h"
#include "course/Course.h"

#include <algorithm>
#include <cmath>

namespace {

// How far inside the ring's edges a line must lie to be drawn.
constexpr float kInsetAcross = 390;
constexpr float kInsetDown = 350;
constexpr float kUnitsPerFoot = 120;
constexpr float kUnitsPerMetre = 1000 / 2.54f;

// The whole grid indices from the first to the last multiple of the spacing inside the
// interval [a, b] of grid coordinates, in either order. None (first above last) when the
// interval of the ring is empty.
void IndexRange(float a, float b, bool empty, float spacing, int32_t& first, int32_t& last)
{
    if (empty) {
        first = 1;
        last = 0;
        return;
    }
    first = static_cast<int32_t>(std::ceil(std::min(a, b) / spacing));
    last = static_cast<int32_t>(std::floor(std::max(a, b) / spacing));
}

}

CGridPart::CGridPart(const CCourse& course) : m_course(course)
{
    // The anchor of the display origin, and the spacing.
    const CCourseSettings& settings = course.GetSettings();
    m_ringWidth = course.GetWidth();
    m_ringHeight = course.GetHeight();
    m_originX = settings.displayOriginX;
    m_originY = settings.displayOriginY;
    m_anchor.Set({ m_ringWidth, m_ringHeight }, m_originX, m_originY);
    m_metric = settings.metric;
    m_gridCount = m_metric ? settings.metricGridSpacing : settings.usGridSpacing;
    m_spacing = static_cast<float>(m_gridCount) * (m_metric ? kUnitsPerMetre : kUnitsPerFoot);
    if (m_gridCount < 1)
        return;

    // The inner rectangle in grid coordinates, and the indices inside it.
    const float x0 = kInsetAcross;
    const float x1 = m_ringWidth - kInsetAcross;
    const float y0 = kInsetDown;
    const float y1 = m_ringHeight - kInsetDown;
    IndexRange((x0 - m_anchor.m_offsetX) * m_anchor.m_directionX, (x1 - m_anchor.m_offsetX) * m_anchor.m_directionX,
               x1 < x0, m_spacing, m_firstColumn, m_lastColumn);
    IndexRange((y0 - m_anchor.m_offsetY) * m_anchor.m_directionY, (y1 - m_anchor.m_offsetY) * m_anchor.m_directionY,
               y1 < y0, m_spacing, m_firstRow, m_lastRow);
}

float CGridPart::GetColumnX(int32_t i) const
{
    return static_cast<float>(i) * m_spacing * m_anchor.m_directionX + m_anchor.m_offsetX;
}

float CGridPart::GetRowY(int32_t j) const
{
    return static_cast<float>(j) * m_spacing * m_anchor.m_directionY + m_anchor.m_offsetY;
}

CArchiveWriter& CGridPart::WriteGridKey()
{
    CArchiveWriter& key = SetTypeKey();
    float width = m_ringWidth;
    float height = m_ringHeight;
    int32_t originX = m_originX;
    int32_t originY = m_originY;
    int32_t metric = m_metric ? 1 : 0;
    int32_t count = m_gridCount;
    key.SerializeFloat16(width);
    key.SerializeFloat16(height);
    key.SerializeInt8(originX);
    key.SerializeInt8(originY);
    key.SerializeInt8(metric);
    key.SerializeInt16(count);
    return key;
}
