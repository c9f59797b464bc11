/*
 * Stores a stroke's samples and picks out the few that a smooth curve needs as knots. FitKnots
 * measures each sample's distance along the stroke, marks the ends, then repeats FitPass until a
 * round adds no knot. FitPass walks from knot to knot, lays a curve over each gap and, where a
 * sample strays, makes one inside sample a knot. Samples are never moved or dropped by the
 * fitting; only their kinds and lengths change.
 */
#include "paths/PathSampleList.h"

#include "Bezier.h"
#include "Check.h"
#include "GeometryMath.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// Shorter than this the curve's tangent gives no direction to measure across.
constexpr float kLeastTangent = 2;

// Divided by the length of b, this is the distance of a sideways from b: for a = (3, 4) and b =
// (10, 0) it is -40, and 40 / 10 = 4.
float Cross(CPoint a, CPoint b)
{
    return a.x * b.y - a.y * b.x;
}

}

void CPathSampleList::Append(CPoint point, int32_t kind)
{
    m_samples.push_back({ point, kNotAKnot, 0 });
    MakeKnot(m_samples.back(), kind);
}

void CPathSampleList::RemoveAt(int i)
{
    if (!ZCHECK(IsIndex(i)))
        return;
    // Unmarked before it is erased, or m_knotCount would still count it.
    MakeKnot(m_samples[static_cast<size_t>(i)], kNotAKnot);
    m_samples.erase(m_samples.begin() + i);
}

CPoint CPathSampleList::GetPoint(int i) const
{
    if (!ZCHECK(IsIndex(i)))
        return {};
    return m_samples[static_cast<size_t>(i)].point;
}

void CPathSampleList::SetPoint(int i, CPoint point)
{
    if (ZCHECK(IsIndex(i)))
        m_samples[static_cast<size_t>(i)].point = point;
}

int32_t CPathSampleList::GetKnotKind(int i) const
{
    if (!ZCHECK(IsIndex(i)))
        return kNotAKnot;
    return m_samples[static_cast<size_t>(i)].kind;
}

void CPathSampleList::SetKnotKind(int i, int32_t kind)
{
    if (ZCHECK(IsIndex(i)))
        MakeKnot(m_samples[static_cast<size_t>(i)], kind);
}

// Kinds change only through here, which keeps m_knotCount right: 0 to 3 adds one, 3 to 1 adds
// none, 3 to 0 takes one away.
void CPathSampleList::MakeKnot(CSample& sample, int32_t kind)
{
    m_knotCount += (kind != kNotAKnot ? 1 : 0) - (sample.kind != kNotAKnot ? 1 : 0);
    sample.kind = kind;
}

int CPathSampleList::NextKnot(int i) const
{
    for (int j = std::max(i + 1, 0); j < GetSize(); ++j)
        if (m_samples[static_cast<size_t>(j)].kind != kNotAKnot)
            return j;
    return GetSize();
}

int CPathSampleList::PrevKnot(int i) const
{
    for (int j = std::min(i, GetSize()) - 1; j >= 0; --j)
        if (m_samples[static_cast<size_t>(j)].kind != kNotAKnot)
            return j;
    return -1;
}

void CPathSampleList::FitKnots(bool keepPortalGaps, float tolerance)
{
    if (!ZCHECK(tolerance >= 0))
        tolerance = 0;
    if (m_samples.empty())
        return;
    float length = 0;
    m_samples.front().length = 0;
    for (size_t i = 1; i < m_samples.size(); ++i) {
        length += Length2D(m_samples[i].point - m_samples[i - 1].point);
        m_samples[i].length = length;
    }
    // An end that is already a knot keeps its kind, such as a portal knot. With a single sample
    // both pointers are the same, and it is marked once.
    for (CSample* end : { &m_samples.front(), &m_samples.back() })
        if (end->kind == kNotAKnot)
            MakeKnot(*end, kEndKnot);
    // Each round halves the gaps that stray; later rounds look at the halves.
    for (bool first = true; FitPass(keepPortalGaps && first, tolerance); first = false) {
    }
}

// A knot added in one gap already shapes the next gap's curve in the same round, because
// PrevKnot(a) finds it. The half gaps themselves are tested only in the next round.
bool CPathSampleList::FitPass(bool keepPortalGaps, float tolerance)
{
    bool added = false;
    const int size = GetSize();
    for (int a = NextKnot(-1); a < size;) {
        const int b = NextKnot(a);
        if (b >= size)
            break;
        if (b - a > 1) {
            const CSample& first = m_samples[static_cast<size_t>(a)];
            const CSample& last = m_samples[static_cast<size_t>(b)];
            bool split = keepPortalGaps && first.kind == kPortalKnot && last.kind == kPortalKnot;
            CBezier curve { first.point, first.point, last.point, last.point };
            const int before = PrevKnot(a);
            const int after = NextKnot(b);
            std::optional<CPoint> previous;
            std::optional<CPoint> next;
            if (before >= 0)
                previous = m_samples[static_cast<size_t>(before)].point;
            if (after < size)
                next = m_samples[static_cast<size_t>(after)].point;
            curve.SetSmoothControls(previous ? &*previous : nullptr, next ? &*next : nullptr);
            const float span = last.length - first.length;
            for (int j = a + 1; j < b && !split; ++j) {
                const CSample& sample = m_samples[static_cast<size_t>(j)];
                // The sample's share of the gap's length: between knots at 100 and 300, a sample
                // at 150 is compared at t = 0.25. A gap of no length uses the middle instead of
                // dividing by zero.
                const float t = span > 0 ? (sample.length - first.length) / span : 0.5f;
                CPoint point;
                CPoint tangent;
                curve.Evaluate(t, &point, &tangent);
                const float speed = Length2D(tangent);
                // Measured across the curve, so a sample that is merely ahead or behind along it
                // does not count as straying. At a very short tangent the plain distance is used.
                const float deviation = speed >= kLeastTangent ? std::abs(Cross(sample.point - point, tangent)) / speed
                                                               : Length2D(sample.point - point);
                split = deviation > tolerance;
            }
            if (split) {
                // The inside sample nearest the middle of the gap along the stroke.
                const float middle = (first.length + last.length) / 2;
                // Exists because b - a > 1. With lengths 0, 10, 40 and 100 the middle is 50, so
                // the sample at 40 is taken; on a tie the earlier one stays.
                int nearest = a + 1;
                for (int j = a + 2; j < b; ++j)
                    if (std::abs(m_samples[static_cast<size_t>(j)].length - middle)
                        < std::abs(m_samples[static_cast<size_t>(nearest)].length - middle))
                        nearest = j;
                MakeKnot(m_samples[static_cast<size_t>(nearest)], kFittedKnot);
                added = true;
            }
        }
        a = b;
    }
    return added;
}
