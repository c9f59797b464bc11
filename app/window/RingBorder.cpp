#include "window/RingBorder.h"

#include "ArchiveWriter.h"
#include "Graphics.h"
#include "measure/DisplayPreferences.h"
#include "window/GridPart.h"

#include <algorithm>
#include <array>

namespace {

constexpr float kBorderWidth = 20;

// One side of the area from `from` to `to`; the part from `gapFrom` to `gapTo` on it is left
// out when `skipGap`. Draws into the open polyline, lifting the pen over the gap.
class CSideWalker {
public:
    explicit CSideWalker(CGraphics* graphics) : m_graphics(graphics) {}

    void Side(CPoint from, CPoint to, CPoint gapFrom, CPoint gapTo, bool skipGap)
    {
        if (!m_started) {
            MoveTo(from);
            m_started = true;
        }
        if (skipGap) {
            LineTo(gapFrom);
            MoveTo(gapTo);
        }
        LineTo(to);
    }

private:
    void MoveTo(CPoint p)
    {
        m_graphics->MoveTo(p);
        m_current = p;
    }
    void LineTo(CPoint p)
    {
        if (p.x == m_current.x && p.y == m_current.y)
            return;
        m_graphics->LineTo(p);
        m_current = p;
    }

    CGraphics* m_graphics;
    CPoint m_current;
    bool m_started { false };
};

}

CRingBorder::CRingBorder(CSize ringSize, const CRect& area, int32_t alpha)
    : m_ring(ringSize), m_area(area), m_alpha(alpha), m_light(ShowLightColorGrid())
{
    CArchiveWriter& key = SetTypeKey();
    key.SerializeFloat16(m_ring.width);
    key.SerializeFloat16(m_ring.height);
    for (float* side : std::array { &m_area.x0, &m_area.y0, &m_area.x1, &m_area.y1 })
        key.SerializeFloat16(*side);
    key.SerializeInt8(alpha);
    key.Serialize(m_light);
}

void CRingBorder::Draw(CGraphics* graphics) const
{
    const uint32_t alpha = static_cast<uint32_t>(std::clamp(m_alpha, 0, 255));
    graphics->SetStrokeColor((alpha << 24) | (m_light ? kLightGridColour : 0));
    graphics->SetLineWidth(kBorderWidth);

    // From the middle of the right side down, left, up, right and down to the start again.
    const CRect& a = m_area;
    const float w = m_ring.width;
    const float h = m_ring.height;
    const bool noRight = a.x1 <= w;
    const bool noBottom = a.y1 <= h;
    const bool noLeft = a.x0 >= 0;
    const bool noTop = a.y0 >= 0;
    const float middle = (a.y0 + a.y1) / 2;
    graphics->BeginPolyline(0);
    CSideWalker walk(graphics);
    walk.Side({ a.x1, middle }, { a.x1, a.y1 }, { a.x1, std::max(middle, 0.0f) }, { a.x1, h },
              noRight && middle < h);
    walk.Side({ a.x1, a.y1 }, { a.x0, a.y1 }, { w, a.y1 }, { 0, a.y1 }, noBottom);
    walk.Side({ a.x0, a.y1 }, { a.x0, a.y0 }, { a.x0, h }, { a.x0, 0 }, noLeft);
    walk.Side({ a.x0, a.y0 }, { a.x1, a.y0 }, { 0, a.y0 }, { w, a.y0 }, noTop);
    walk.Side({ a.x1, a.y0 }, { a.x1, middle }, { a.x1, 0 }, { a.x1, std::min(middle, h) }, noRight && middle > 0);
    graphics->EndPath();
}
