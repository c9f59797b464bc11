#include "Graphics.h"

#include "Check.h"

#include <algorithm>
#include <cmath>

namespace {

// More pieces than this in one segment would be a hang, not a pattern: drawn solid.
constexpr float kMaxDashPieces = 1 << 20;
constexpr int kMaxFlattenDepth = 6;
// tan 30 degrees: the half-width of an arrow head per unit of its length.
constexpr float kArrowHalfWidth = 0.57735026f;

bool SamePoint(const CPoint& a, const CPoint& b)
{
    return a.x == b.x && a.y == b.y;
}

float Distance(CPoint a, CPoint b)
{
    return std::hypot(b.x - a.x, b.y - a.y);
}

}

void CGraphics::BeginPath(bool stroke, bool fill, uint32_t flag)
{
    ZCHECK(stroke || fill);
    ZCHECK(!(stroke && fill && m_state.m_dashMode != 0));
    OpenPath(stroke, fill, flag, true);
}

void CGraphics::BeginPolyline(uint32_t flag)
{
    OpenPath(true, false, flag, false);
}

void CGraphics::OpenPath(bool stroke, bool fill, uint32_t flag, bool autoClose)
{
    ZCHECK(!m_inPath);
    m_inPath = true;
    m_stroke = stroke;
    m_fill = fill;
    m_pathFlag = flag;
    m_autoClose = autoClose;
    BeginPathImpl(stroke, fill);
}

void CGraphics::MoveTo(CPoint p)
{
    ZCHECK(m_inPath);
    CloseSubpath();
    // The back end hears of the start only with the first segment.
    m_currentPoint = p;
    m_subpathStart = p;
    m_subpathState = 1;
    m_dashPhase = 0;
}

void CGraphics::CloseSubpath()
{
    ZCHECK(m_inPath);
    // A dashed outline is dashed along its closing side too; it may end inside a gap, and
    // its pieces are separate strokes that the back end must not close.
    if (m_autoClose && m_subpathHasSegments && IsDashing())
        AddSegment(m_subpathStart, -1);
    else if (m_autoClose && m_subpathHasSegments && ZCHECK(m_subpathState == 2))
        ClosePathImpl();
    m_subpathHasSegments = false;
    m_subpathState = 0;
}

void CGraphics::EndPath()
{
    ZCHECK(m_inPath);
    CloseSubpath();
    EndPathImpl();
    m_inPath = false;
    m_stroke = false;
    m_fill = false;
    m_pathFlag = 1;
    m_subpathState = 0;
}

void CGraphics::LineTo(CPoint p)
{
    m_subpathHasSegments = true;
    AddSegment(p, -1);
}

void CGraphics::EmitLineTo(CPoint p)
{
    if (m_subpathState != 2) {
        MoveToImpl(m_currentPoint);
        m_subpathState = 2;
    }
    LineToImpl(p);
    m_currentPoint = p;
}

void CGraphics::CurveTo(CPoint c1, CPoint c2, CPoint end)
{
    m_subpathHasSegments = true;
    const CBezier curve { m_currentPoint, c1, c2, end };
    if (IsDashing()) {
        FlattenBezier(curve, nullptr, 0, curve.GetLength(), 0, 1);
        return;
    }
    if (m_subpathState == 1) {
        MoveToImpl(m_currentPoint);
        m_subpathState = 2;
    }
    const CPoint points[4] = { curve.p0, curve.p1, curve.p2, curve.p3 };
    CurveToImpl(points);
    m_currentPoint = end;
}

void CGraphics::AddBezier(const CPoint curve[4])
{
    if (m_subpathState == 0)
        MoveTo(curve[0]);
    else if (!SamePoint(m_currentPoint, curve[0]))
        LineTo(curve[0]);
    CurveTo(curve[1], curve[2], curve[3]);
}

void CGraphics::AddRect(const CRect& rect)
{
    ZCHECK(m_autoClose);
    MoveTo({ rect.x0, rect.y0 });
    LineTo({ rect.x0, rect.y1 });
    LineTo({ rect.x1, rect.y1 });
    LineTo({ rect.x1, rect.y0 });
}

void CGraphics::AddCircle(CPoint centre, float radius)
{
    ZCHECK(m_autoClose);
    const float k = 4 * radius / 3;
    const float cx = centre.x;
    const float cy = centre.y;
    MoveTo({ cx - radius, cy });
    CurveTo({ cx - radius, cy - k }, { cx + radius, cy - k }, { cx + radius, cy });
    CurveTo({ cx + radius, cy + k }, { cx - radius, cy + k }, { cx - radius, cy });
}

void CGraphics::AddSegment(CPoint p, float len)
{
    ZCHECK(m_subpathState != 0);
    if (!IsDashing()) {
        EmitLineTo(p);
        return;
    }
    if (len < 0)
        len = Distance(m_currentPoint, p);
    if (len == 0) {
        if (!SamePoint(p, m_currentPoint))
            EmitLineTo(p);
        return;
    }
    // A length that is not a number, or a pattern too fine to run, would never end.
    const float unit = 2 * m_state.m_lineWidth;
    if (!ZCHECK(len > 0) || !(unit > 0) || !(len / unit < kMaxDashPieces)) {
        EmitLineTo(p);
        return;
    }
    AddDashedSegment(p, len);
}

void CGraphics::AddDashedSegment(CPoint p, float len)
{
    // The pattern: dash pieces of one unit each, the last piece of a period the gap.
    const uint32_t mode = m_state.m_dashMode;
    ZCHECK(mode == 1 || mode == 2);
    const int pieces = mode == 2 ? 4 : 2;
    const float unit = 2 * m_state.m_lineWidth;
    const float period = static_cast<float>(pieces) * unit;

    // Where the pattern stands at the segment's start: the end of the current piece and its number.
    const CPoint s = m_currentPoint;
    m_dashPhase = std::fmod(m_dashPhase, period);
    const float phase = m_dashPhase;
    float d = std::fmod(period - phase, unit);
    if (d <= 0)
        d = unit;
    int k = static_cast<int>(phase / unit);

    // Each piece ends on the segment: dashes drawn, the gap lifting the pen.
    for (;;) {
        CPoint q = p;
        if (d >= len)
            d = len;
        else
            q = { s.x + (p.x - s.x) * d / len, s.y + (p.y - s.y) * d / len };
        const int r = k % pieces;
        if (r == pieces - 1) {
            m_currentPoint = q;
            m_subpathState = 1;
        } else if (d == len || r == pieces - 2) {
            EmitLineTo(q);
        }
        if (d == len)
            break;
        ++k;
        d += unit;
    }
    m_dashPhase += len;
}

void CGraphics::CurveToImpl(const CPoint curve[4])
{
    FlattenBezier({ curve[0], curve[1], curve[2], curve[3] }, nullptr, 0, -1, 0, 1);
}

void CGraphics::FlattenBezier(const CBezier& curve, const CBezier* base, int depth, float len, float t0, float t1)
{
    const float length = len > 0 ? len : curve.GetLength();
    if (!(depth < kMaxFlattenDepth && t0 < t1 && curve.GetFlatness() > length / 20)) {
        AddSegment(curve.p3, len);
        return;
    }

    // The halves, cut from the whole curve so that their ends meet exactly.
    const CBezier& whole = base ? *base : curve;
    const float tm = (t0 + t1) / 2;
    const CBezier left = whole.GetPart(t0, tm);
    const CBezier right = whole.GetPart(tm, t1);

    // The dash length shared between the halves by their lengths.
    float leftLen = -1;
    float rightLen = -1;
    if (len >= 0) {
        const float lL = left.GetLength();
        const float lR = right.GetLength();
        float a = lL;
        float b = lR;
        if (lL + lR > 0) {
            a = len * lL / (lL + lR);
            b = len - a;
        }
        if (a <= 0)
            b = len;
        leftLen = b <= 0 ? len : std::max(a, 0.0f);
        rightLen = std::max(b, 0.0f);
    }

    FlattenBezier(left, &whole, depth + 1, leftLen, t0, tm);
    FlattenBezier(right, &whole, depth + 1, rightLen, tm, t1);
}

void CGraphics::DrawArrowHead(CPoint tip, CPoint direction, float length)
{
    const BrushType savedBrush = m_state.m_brushType;
    const CColor savedFill = m_state.m_fillColor;
    const float savedFillZ = m_state.m_fillZ;
    m_state.m_brushType = kSolidBrush;
    m_state.m_fillColor = m_state.m_strokeColor;
    m_state.m_fillZ = m_state.m_strokeZ;

    BeginPath(false, true, 1);
    const float size = std::hypot(direction.x, direction.y);
    if (size > 0) {
        const CPoint e { direction.x / size, direction.y / size };
        const CPoint across { e.y, -e.x };
        const float h = kArrowHalfWidth * length;
        const CPoint back { tip.x - length * e.x, tip.y - length * e.y };
        MoveTo(tip);
        LineTo({ back.x - h * across.x, back.y - h * across.y });
        LineTo({ back.x + h * across.x, back.y + h * across.y });
    }
    EndPath();

    m_state.m_brushType = savedBrush;
    m_state.m_fillColor = savedFill;
    m_state.m_fillZ = savedFillZ;
}
