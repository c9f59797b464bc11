/*
 * Walks a drawn path in short steps, decides at each sample whether the stroke crosses a portal,
 * and refits the path to the result. DetectCrossing fills two lists side by side: the samples,
 * some marked as portal knots, and the new points. Each portal knot belongs to the point of the
 * same rank, so both must be added and removed together; ShiftSamples relies on that pairing when
 * it bends the samples. The armed serial is the one piece of state that outlives a walk.
 */
#include "paths/FittedPathMode.h"

#include "Check.h"
#include "GeometryMath.h"
#include "measure/AppTexts.h"
#include "shapes/ShapeCourse.h"
#include "shapes/ShellServices.h"
#include "shapes/ViewCamera.h"
#include "paths/DogPath.h"
#include "shapes/Portal.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kSampleSpacing = 60;
constexpr float kPortalRadius = 180;
constexpr uint32_t kAllPortals = 31;
constexpr int32_t kSteepPitch = 45;
constexpr float kContactClearance = 360;

bool SamePosition(CPoint a, CPoint b)
{
    return a.x == b.x && a.y == b.y;
}

// The other portal of the owner at exactly the portal's position: the gate's other direction.
const CPortal* TwinOf(const CPortal& portal)
{
    for (const CPortal* other : portal.GetOwner()->GetPortals()) {
        if (other != &portal && SamePosition(other->GetPosition(), portal.GetPosition()))
            return other;
    }
    return nullptr;
}

// A portal of that kind of the owner at exactly the portal's position: the way through the
// gate the other way. An end of weave poles holds several line portals and at most one
// reverse portal.
const CPortal* TwinOfKind(const CPortal& portal, uint32_t kind)
{
    for (const CPortal* other : portal.GetOwner()->GetPortals()) {
        if (other != &portal && other->GetKindBits() == kind && SamePosition(other->GetPosition(), portal.GetPosition()))
            return other;
    }
    return nullptr;
}

// How far a point lies outside the rectangle; 0 inside it.
float DistanceFromRect(CPoint point, const CRect& rect)
{
    // On each axis at most one of the two differences is positive, and 0 wins between the edges.
    // For a rectangle from 0 to 100 both ways, the point (130, 140) gives 30 and 40, so 50.
    const float dx = std::max({ rect.x0 - point.x, 0.0f, point.x - rect.x1 });
    const float dy = std::max({ rect.y0 - point.y, 0.0f, point.y - rect.y1 });
    return std::hypot(dx, dy);
}

bool IsKind(const CPortal* portal, uint32_t kind)
{
    // A missing portal is of no kind, so callers need no null test of their own.
    return portal && portal->GetKindBits() == kind;
}

}

bool CFittedPathMode::ClampPoint(CDogPathPoint& point, const CPortal* found) const
{
    if (found)
        point.position = found->ClampToOpening(point.position);
    point.portal = found;
    return true;
}

void CFittedPathMode::OnPathChanged(CDogPath& path, int reason, bool afterDrawing) const
{
    if (reason == 2)
        return;
    ZCHECK(reason == 0);
    CWalk walk { *this, path, afterDrawing, {}, {}, nullptr };
    Resample(walk);
    // Resample reads the old points through walk.path while it gathers the new ones, so they may
    // be replaced only once the walk is over.
    path.GetPoints() = std::move(walk.points);
    ShiftSamples(path.GetPoints(), walk.samples);
    CDogPath::Points& points = path.GetPoints();
    path.SubpathFromFit(walk.samples, points.begin(), points.end());
}

void CFittedPathMode::Resample(CWalk& walk)
{
    const CDogPath::Points& points = walk.path.GetPoints();
    if (points.empty())
        return;
    CPoint s = points.front().position;
    CPoint d;
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        // A missing curve is passed over with s left where it was, so the next step spans the gap.
        if (!ZCHECK(walk.path.CurveExists(i)))
            continue;
        const CBezier curve = walk.path.GetBez(i);
        // A length of 150 gives 3 steps and a length of 0 still gives 1, so the division below
        // never meets 0.
        const int n = static_cast<int>(curve.GetLength() / kSampleSpacing + 1);
        for (int k = 1; k <= n; ++k) {
            const CPoint next = curve.GetPoint(static_cast<float>(k) / static_cast<float>(n));
            d = next - s;
            // The sample handed on is the start of the step, since its direction is known only
            // once the next sample is.
            DetectCrossing(walk, s, d);
            s = next;
        }
    }
    // The last sample has no step after it and takes the direction of the one that reached it.
    DetectCrossing(walk, s, d);
}

void CFittedPathMode::AddCrossing(CWalk& walk, CPoint s, CPoint c, const CPortal* portal)
{
    // The knot keeps the place on the stroke and the point the place on the portal; ShiftSamples
    // later spreads the difference between them.
    walk.samples.Append(s, CPathSampleList::kPortalKnot);
    walk.points.push_back({ c, portal });
}

void CFittedPathMode::DetectCrossing(CWalk& walk, CPoint s, CPoint d)
{
    const CShapeCourse* course = walk.path.GetCourse();
    CPoint direction = d;
    const CPortal* p = course ? course->FindPortalNear(s, kAllPortals, PortalDirection::Given, direction, kPortalRadius)
                              : nullptr;
    // A portal of the skipped shape counts as no portal at all, and the sample stays free.
    if (!p || p->GetOwner() == walk.skipped) {
        ArmAtContactLeftByItsEntry(walk, s);
        walk.samples.Append(s, CPathSampleList::kNotAKnot);
        return;
    }
    NoteGate(walk, *p);
    const CPoint c = p->ClampAlong(s, d);
    // The first crossing is taken whatever its kind, even a line portal without a twin, which is
    // turned away further on.
    if (walk.points.empty()) {
        AddCrossing(walk, s, c, p);
        return;
    }
    CDogPathPoint& last = walk.points.back();
    const CPortal* lp = last.portal;
    const CShape* lo = lp ? lp->GetOwner() : nullptr;
    if (p->GetOwner() != lo) {
        walk.skipped = nullptr;
        if (!TwinOf(*p) && IsKind(p, CPortal::kLine)) {
            // The far side of an obstacle not entered: it is ignored until another is met.
            walk.samples.Append(s, CPathSampleList::kNotAKnot);
            walk.skipped = p->GetOwner();
            return;
        }
        AddCrossing(walk, s, c, p);
        return;
    }
    // The walk makes no knots but portal knots, so the last one belongs to points.back().
    const int k = walk.samples.PrevKnot(walk.samples.GetSize());
    // E: the entry of the obstacle whose exit L is.
    const CPortal* entry = nullptr;
    if (walk.points.size() >= 2 && IsKind(lp, CPortal::kLine)) {
        const CPortal* before = walk.points[walk.points.size() - 2].portal;
        if (before && before->GetOwner() == lo)
            entry = before;
    }
    const bool gate = IsKind(p, CPortal::kReverse) || IsKind(p, CPortal::kLine);
    // The stroke has reached another gate of the same obstacle. Without an entry so far, the last
    // crossing may become the entry and this one the exit; otherwise this may be a return to the
    // entry.
    if (gate && !SamePosition(p->GetPosition(), lp->GetPosition())) {
        const CPortal* lineTwin = IsKind(p, CPortal::kLine) ? nullptr : TwinOfKind(*p, CPortal::kLine);
        if (!entry) {
            // The direction found at a gate may be the opposite one, so both ends are exchanged
            // for their twins where these exist: reverse at the entry, line at the exit.
            if (const CPortal* reverse = IsKind(lp, CPortal::kReverse) ? nullptr : TwinOfKind(*lp, CPortal::kReverse))
                last.portal = reverse;
            if (lineTwin)
                p = lineTwin;
            if (IsKind(last.portal, CPortal::kReverse) && IsKind(p, CPortal::kLine)) {
                AddCrossing(walk, s, c, p);
                return;
            }
            // The two gates make no entry and exit. The earlier crossing turns back into a free
            // sample, its point goes too to keep the lists paired, and the shape is ignored from
            // here on.
            walk.samples.SetKnotKind(k, CPathSampleList::kNotAKnot);
            walk.points.pop_back();
            walk.skipped = p->GetOwner();
            return;
        }
        if (lineTwin)
            p = lineTwin;
        // Back at the entry after the exit: the sample is dropped and the finished pair stays.
        if (SamePosition(p->GetPosition(), entry->GetPosition()))
            return;
    }
    // Another sample of the same crossing: the nearer one counts.
    if (Length2D(s - c) >= Length2D(walk.samples.GetPoint(k) - last.position))
        return;
    // The obstacle already has its entry, so its last point keeps the line portal rather than
    // turning into a second entry.
    if (IsKind(p, CPortal::kReverse) && entry)
        p = lp;
    walk.samples.RemoveAt(k);
    walk.points.pop_back();
    AddCrossing(walk, s, c, p);
}

void CFittedPathMode::NoteGate(CWalk& walk, const CPortal& portal)
{
    // A reverse portal met in a new stroke clears the earlier arming; the same walk can arm again
    // further along.
    if (IsKind(&portal, CPortal::kReverse) && walk.afterDrawing)
        walk.mode.m_armedOwner = 0;
    else if (IsKind(&portal, CPortal::kLine) && walk.mode.m_armedOwner != 0
             && portal.GetOwner()->GetSerial() == walk.mode.m_armedOwner)
        ShowHint(UiText::TipTakeDogOver, L"DogPath", 1);
}

void CFittedPathMode::ArmAtContactLeftByItsEntry(CWalk& walk, CPoint s)
{
    if (!walk.afterDrawing || walk.points.empty())
        return;
    const CPortal* entry = walk.points.back().portal;
    // A finished obstacle ends on a line portal, so a reverse portal as the last link means that
    // no exit has followed.
    if (!IsKind(entry, CPortal::kReverse) || entry->GetOwner()->GetCategory() != ShapeCategory::Contact)
        return;
    const CShape& contact = *entry->GetOwner();
    const CShapeCourse* course = contact.GetCourse();
    const bool steepView
        = course && course->GetSettings().camera3D && course->GetViewRecord().GetPitch() >= kSteepPitch;
    if (steepView && DistanceFromRect(s, contact.GetBounds()) > kContactClearance)
        walk.mode.m_armedOwner = contact.GetSerial();
}

void CFittedPathMode::ShiftSamples(const std::vector<CDogPathPoint>& points, CPathSampleList& samples)
{
    const int size = samples.GetSize();
    // Distances are summed before any sample moves, so the weights below follow the stroke as
    // drawn.
    std::vector<float> along(static_cast<size_t>(size), 0);
    for (int j = 1; j < size; ++j)
        along[static_cast<size_t>(j)] =
            along[static_cast<size_t>(j - 1)] + Length2D(samples.GetPoint(j) - samples.GetPoint(j - 1));
    const auto arc = [&](int a, int b) { return std::fabs(along[static_cast<size_t>(a)] - along[static_cast<size_t>(b)]); };
    auto point = points.begin();
    int previous = -1;
    for (int i = samples.NextKnot(-1); i < size; i = samples.NextKnot(i)) {
        if (!ZCHECK(samples.GetKnotKind(i) == CPathSampleList::kPortalKnot) || !ZCHECK(point != points.end()))
            return;
        int next = samples.NextKnot(i);
        while (next < size && samples.GetKnotKind(next) != CPathSampleList::kPortalKnot)
            next = samples.NextKnot(next);
        const CPoint delta = point->position - samples.GetPoint(i);
        const int back = previous < 0 ? 0 : previous;
        const float lb = arc(i, back);
        // The share falls evenly to 0 at the previous portal knot or the stroke's start. With 100
        // between them, a sample 25 back moves by 0.75 of delta. A sample between two portals gets
        // a share from each. When lb is 0 nothing moves, which also avoids dividing by it.
        for (int j = i - 1; j > previous && lb > 0; --j)
            samples.SetPoint(j, samples.GetPoint(j) + delta * ((lb - arc(i, j)) / lb));
        const int forward = next < size ? next : size - 1;
        const float lf = arc(i, forward);
        for (int j = i + 1; j < next && lf > 0; ++j)
            samples.SetPoint(j, samples.GetPoint(j) + delta * ((lf - arc(i, j)) / lf));
        samples.SetPoint(i, point->position);
        previous = i;
        ++point;
    }
}

const CFittedPathMode& GetFittedPathMode()
{
    // The one instance is const, yet its mutable armed serial carries over from stroke to stroke.
    static const CFittedPathMode mode;
    return mode;
}
