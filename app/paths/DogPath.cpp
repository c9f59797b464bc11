/*
 * Keeps a dog's path as a list of points, some free and some linked to obstacles' portals, and
 * fits, edits, stores and draws it. The list falls into runs, broken where a reverse portal is
 * followed by a line portal of the same owner. Edits and course events mark points for refitting;
 * RefitMarkedRuns then either fits a run through its linked points or keeps just its ends.
 * UpdateMarks and Rebuild must follow, since marks and measure derive from the points. Points
 * stand in course coordinates, so a motion is applied to them before the placement is reset. Links
 * read from a record wait as indices until AfterShapeAdded.
 */
#include "paths/DogPath.h"

#include "Archive.h"
#include "ArchiveWriter.h"
#include "Check.h"
#include "GeometryMath.h"
#include "Graphics.h"
#include "MemberSubshape.h"
#include "Preferences.h"
#include "shapes/ShapeCourse.h"
#include "shapes/ShellServices.h"
#include "dialogs/DogPathDlg.h"
#include "measure/AppTexts.h"
#include "measure/DisplayPreferences.h"
#include "measure/LineLength.h"
#include "paths/NumberStyle.h"
#include "paths/ObsNumGroup.h"
#include "paths/DogPathFitter.h"
#include "paths/FittedPathMode.h"
#include "paths/FreePathMode.h"
#include "paths/LinePortal.h"
#include "paths/NumberedPathMode.h"
#include "paths/PartKey.h"
#include "paths/PathSampleList.h"
#include "paths/ReversePortal.h"
#include "paths/SpacingArcShape.h"
#include "paths/TextLabel.h"
#include "rules/SpecList.h"
#include "shapes/ShapeFace.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <set>
#include <utility>

namespace {

// Bend takes a free neighbour closer than the first distance out and puts a new point into a leg
// longer than the second. The two lie far apart on purpose of stability: a leg of just over 2400
// splits into halves of about 1200, well above 180, so the next drag step does not merge them
// again.
constexpr float kMergeDistance = 180;
constexpr float kSplitDistance = 2400;
// Checked before each merge, so that at least two points, a start and an end, are left.
constexpr size_t kLeastPointsToMerge = 3;
constexpr float kPortalRadius = 180;
constexpr uint32_t kAllPortals = 31;
// Fitted runs are sampled this finely, and their knots kept within it.
constexpr float kSampleSpacing = 60;
constexpr int kMostLegacyPoints = 1000;
// A record counts its points in 16 bits.
constexpr size_t kMostRecordPoints = std::numeric_limits<int16_t>::max();
// The offset from a lone point to the second one it is given, since a path needs two points to
// have a curve.
constexpr CPoint kClickEnd { 240, 0 };
// A version-3 record carries the jump height, in steps of 20 within this range.
constexpr float kJumpHeightStep = 20;
// Also the least stride FitSubPath works with, so the fitter does not get a step of 0.
constexpr float kLeastJumpHeight = 20;
constexpr float kMostJumpHeight = 260;
// Two directions count as opposite within this share of the product of their lengths.
constexpr float kOppositeCosine = -0.999f;

constexpr float kPathStrokeZ = 0.1f;
constexpr float kLabelSize = 240;
constexpr float kLightGridLabelSize = 180;
// Where along its anchor curve a leg's label stands.
constexpr float kLabelAlongCurve = 0.2f;
// The organisation list whose spacing arcs add the outer arc.
constexpr int32_t kOuterArcList = 1;
constexpr float kCrossingStep = 60;

// Relies on the unit enumerators running without gaps from inches to metres.
bool IsUnitKind(int32_t units)
{
    return units >= static_cast<int32_t>(LengthUnit::kInches) && units <= static_cast<int32_t>(LengthUnit::kMetres);
}

// False for null, so a free point's portal can be passed as it is. The kind bits are compared as a
// whole, so a portal with further bits set does not count; IsLine works alike.
bool IsReverse(const CPortal* portal)
{
    return portal && portal->GetKindBits() == CPortal::kReverse;
}

bool IsLine(const CPortal* portal)
{
    return portal && portal->GetKindBits() == CPortal::kLine;
}

// A record holds a point's coordinates in 16 bits: one beyond them is written at the nearest
// it can hold, where reading it wrapped would put it on the other side of the course.
CPoint WithinRecordRange(CPoint point)
{
    // For example x = 40000 is written as 32767; wrapped to 16 bits it would come back as -25536.
    constexpr float low = std::numeric_limits<int16_t>::min();
    constexpr float high = std::numeric_limits<int16_t>::max();
    return { std::clamp(point.x, low, high), std::clamp(point.y, low, high) };
}

bool SamePosition(CPoint a, CPoint b)
{
    return a.x == b.x && a.y == b.y;
}

// The index of the portal in its owner's set, or -1.
int32_t IndexInOwner(const CPortal& portal)
{
    const std::vector<CPortal*>& portals = portal.GetOwner()->GetPortals();
    const auto found = std::find(portals.begin(), portals.end(), &portal);
    return found == portals.end() ? -1 : static_cast<int32_t>(found - portals.begin());
}

// The portal of that index, among the course's shapes that have one, nearest the point within
// the radius; the first in the course's order of the equally near. For a link whose nearest
// portal's owner has no portal of that index, as where obstacles stand on one another.
const CPortal* PortalOfIndexNear(const CShapeCourse& course, CPoint point, size_t index)
{
    const CPortal* best = nullptr;
    float bestDistance = kPortalRadius;
    for (const CShape* shape : course.GetShapes()) {
        if (index >= shape->GetPortals().size())
            continue;
        const CPortal* portal = shape->GetPortals()[index];
        const float distance = portal->DistanceFromOpening(point);
        // The second half admits a portal exactly 180 away while none has been found. After that
        // only a strictly smaller distance wins, which keeps the first of two equally near.
        if (distance < bestDistance || (!best && distance == bestDistance)) {
            best = portal;
            bestDistance = distance;
        }
    }
    return best;
}

bool OwnerHolds(const CPortal& portal)
{
    return portal.GetOwner()->HasPortal(&portal);
}

// What a reversed course makes of a link: the other direction of the same gate, else
// another portal at the same place (not exact), else the portal at the mirrored place (not
// exact); null when the owner has none of these.
const CPortal* ReversedPortal(const CPortal& portal, bool& exact)
{
    const std::vector<CPortal*>& portals = portal.GetOwner()->GetPortals();
    const CPoint position = portal.GetPosition();
    const CPoint direction = portal.GetDirection();
    for (const CPortal* other : portals) {
        const CPoint d = other->GetDirection();
        // Comparing the dot product with the product of the lengths needs no unit vectors and no
        // division. Directions (0, -10000) and (0, 10000) give -1e8, which is below -0.999e8, so
        // they count as opposite.
        if (other != &portal && SamePosition(other->GetPosition(), position)
            && d.x * direction.x + d.y * direction.y <= kOppositeCosine * Length2D(d) * Length2D(direction)) {
            exact = true;
            return other;
        }
    }
    // From here on the result is a substitute, and exact = false tells the caller to refit the
    // run. In both loops below the last match in the owner's order wins.
    exact = false;
    const CPortal* found = nullptr;
    for (const CPortal* other : portals) {
        if (other != &portal && SamePosition(other->GetPosition(), position))
            found = other;
    }
    if (found)
        return found;
    for (const CPortal* other : portals) {
        // The place is mirrored through the owner's origin: a portal at (150, 0) finds one at
        // (-150, 0). The portal itself is not excluded here, so one at the origin can be its own
        // mirror image.
        if (SamePosition(other->GetPosition(), { -position.x, -position.y }))
            found = other;
    }
    return found;
}

}

// The modes are shared objects that the path points to and does not own. Setting one here lets the
// other methods call through m_mode without a null check.
CDogPath::CDogPath() : m_mode(&GetFreePathMode()) {}

void CDogPath::SetMode(const CDogPathMode& mode)
{
    // The mode being left is passed on as the reason, so it has to be read before m_mode changes.
    const int reason = m_mode->GetIndex();
    m_mode = &mode;
    m_mode->OnPathChanged(*this, reason, false);
}

bool CDogPath::IsAutoPathFit()
{
    return GetPrefInt(L"PrefAutoPathFit", 1) != 0;
}

// A pending first fit overrides the preference for one pass; RefitMarkedRuns clears it when it
// starts work.
bool CDogPath::FitsNow() const
{
    return m_firstFitPending || IsAutoPathFit();
}

CPoint CDogPath::GetHandle(int handle) const
{
    if (m_points.empty()) {
        ZFAIL();
        return {};
    }
    // A handle out of range fails the check but still gives a point: with 4 handles, handle 9
    // gives the last and -1 the first.
    if (!ZCHECK(handle >= 0 && handle < GetHandleCount()))
        handle = std::clamp(handle, 0, GetHandleCount() - 1);
    return m_points[static_cast<size_t>(handle)].position;
}

float CDogPath::GetFitTolerance() const
{
    return m_mode->GetFitTolerance();
}

// The placement is applied at once, which is why EndMove can reset it without moving the points
// again.
void CDogPath::AppendPoint(CPoint point)
{
    m_points.push_back({ GetPlacement().Apply2D(point) });
}

// A mode with a negative fit tolerance takes no part in the base class's dragging; EndMove applies
// the same test to the base class's ending.
void CDogPath::DragTo(CPoint point)
{
    if (GetFitTolerance() >= 0)
        CPath::DragTo(point);
}

void CDogPath::EndMove()
{
    if (GetFitTolerance() >= 0)
        CPath::EndMove();
    ResetPlacement();
    m_mode->OnPathChanged(*this, 0, true);
    // The marks are set after the mode's hook has run, so they go by the links the path has by
    // then. A run without a linked point stays unmarked here, as there would be nothing to fit it
    // through.
    if (m_fitAfterDrawing) {
        for (CDogPathPoint& point : m_points)
            point.refit = point.portal != nullptr;
    }
    m_needsRefit = true;
    RefitDirty();
}

// Tells whether a curve leads from this point to the next. There is none after the last point, nor
// where the dog goes in at a reverse portal and comes out at a line portal of the same owner: that
// stretch belongs to the obstacle. Fitting, drawing, measuring and the record's draw key all go by
// this one test.
bool CDogPath::CurveExists(const Points& points, size_t point)
{
    if (point + 1 >= points.size())
        return false;
    const CPortal* here = points[point].portal;
    const CPortal* next = points[point + 1].portal;
    return !(IsReverse(here) && IsLine(next) && here->GetOwner() == next->GetOwner());
}

// Returns the index one past the run's last point. If curves lead from points 0, 1 and 2 but not
// from 3, RunEnd(0) is 4 and the next run starts there. A lone point is a run of one, so a walk
// from run to run advances each time.
size_t CDogPath::RunEnd(const Points& points, size_t first)
{
    size_t point = first;
    while (CurveExists(points, point))
        ++point;
    return std::min(point + 1, points.size());
}

CBezier CDogPath::GetBez(size_t point) const
{
    if (!ZCHECK(CurveExists(point))) {
        const CPoint at = point < m_points.size() ? m_points[point].position : CPoint {};
        return { at, at, at, at };
    }
    const CPoint start = m_points[point].position;
    const CPoint end = m_points[point + 1].position;
    CBezier curve { start, start, end, end };
    // A neighbour across a gap is left out, as null, so that the curve at an obstacle's opening is
    // not bent by a point on the obstacle's far side. The index point + 2 is valid because
    // CurveExists(point + 1) implies that point exists.
    const CPoint* previous = point > 0 && CurveExists(point - 1) ? &m_points[point - 1].position : nullptr;
    const CPoint* next = CurveExists(point + 1) ? &m_points[point + 2].position : nullptr;
    curve.SetSmoothControls(previous, next);
    return curve;
}

float CDogPath::GetLength(size_t point) const
{
    if (CurveExists(point))
        return GetBez(point).GetLength();
    // Without a curve the stretch runs through an obstacle, whose owner says how long it is. The
    // check catches the last point, which has nothing after it and gives 0.
    if (!ZCHECK(point + 1 < m_points.size() && m_points[point].portal && m_points[point + 1].portal))
        return 0;
    return m_points[point].portal->GetOwner()->LegLength(m_points[point].position, m_points[point + 1].position);
}

// Does nothing, not even a rebuild, when no run was marked. Callers that must rebuild in either
// case, such as OnLinksChanged, call RefitMarkedRuns themselves.
void CDogPath::RefitDirty()
{
    if (!RefitMarkedRuns())
        return;
    UpdateMarks();
    if (GetCourse())
        Rebuild();
}

// Works through the list run by run and returns whether one was marked. One marked point is enough
// to have its whole run redone, and marks are cleared as they are read. It changes the number of
// points, so indices held by a caller are out of date afterwards.
bool CDogPath::RefitMarkedRuns()
{
    // Every record written asks first, so the preference is read only when there is work.
    if (!m_needsRefit)
        return false;
    // Asked at the first marked run: a read's relinking asks when nothing is marked.
    std::optional<bool> fit;
    // Taken into a local and cleared before the work, so one request for a fit covers this pass
    // and not later ones.
    const bool firstFit = m_firstFitPending;
    m_firstFitPending = false;
    m_needsRefit = false;
    bool changed = false;
    for (size_t first = 0; first < m_points.size();) {
        const size_t end = RunEnd(first);
        bool marked = false;
        bool linked = false;
        for (size_t i = first; i < end; ++i) {
            marked = marked || m_points[i].refit;
            linked = linked || m_points[i].portal;
            m_points[i].refit = false;
        }
        if (!marked) {
            first = end;
            continue;
        }
        changed = true;
        if (!fit)
            fit = firstFit || IsAutoPathFit();
        if (*fit && linked) {
            // Fitting erases and inserts points, so the iterator it returns is turned back into an
            // index, from which the walk goes on behind the new run.
            first = static_cast<size_t>(FitSubPath(m_points.begin() + static_cast<long>(first),
                                                   m_points.begin() + static_cast<long>(end))
                                        - m_points.begin());
        } else {
            // The run's ends stay; the curve between them is smooth again.
            const size_t inner = end - first >= 2 ? end - first - 2 : 0;
            // With first = 10 and end = 15, inner is 3: points 11 to 13 go, linked or not, and the
            // old 14 moves to 11. The walk then resumes at 12. A run of one point loses nothing
            // and advances by one.
            m_points.erase(m_points.begin() + static_cast<long>(first) + 1,
                           m_points.begin() + static_cast<long>(first + 1 + inner));
            first += std::min<size_t>(2, end - first);
        }
    }
    return changed;
}

// Rebuilds one run from its linked points alone: the free ones are removed, the crossing of each
// portal is worked out, the way through them is sampled, and SubpathFromFit turns the samples into
// points. Returns the end of the new run. The caller must make sure that the run has a linked
// point.
CDogPath::Iterator CDogPath::FitSubPath(Iterator first, Iterator end)
{
    if (!ZCHECK(first != end))
        return end;
    // Both ends and the count of free points must be read before the free points are erased below.
    const bool startsFree = !first->portal;
    const bool endsFree = !std::prev(end)->portal;
    const long offset = first - m_points.begin();
    const long removed = std::count_if(first, end, [](const CDogPathPoint& p) { return !p.portal; });
    const long count = end - first;
    if (!ZCHECK(removed < count)) // numPortals > 0
        return end;
    m_points.erase(std::remove_if(first, end, [](const CDogPathPoint& p) { return !p.portal; }), end);
    // Erasing invalidates the iterators, so both are made anew from the offset and the counts
    // taken before.
    first = m_points.begin() + offset;
    end = first + (count - removed);

    // The dog's stride through a portal grows with the jump height; a course without one
    // (a damaged file's) still has the least.
    const float step = std::max(GetCourse() ? GetCourse()->GetJumpHeight() : 0, kLeastJumpHeight);
    CDogPathFitter fitter(first, end, step);
    CPathSampleList samples;
    CPortalParams previous(step);
    bool hasPrevious = false;
    for (fitter.Rewind(); fitter.More(); fitter.Next()) {
        CPortalParams crossing(step);
        fitter.GetIdealPath(crossing);
        // A run that began with a free point keeps a free start, placed where the first crossing
        // is approached from. The end is handled likewise after the loop, with the last crossing's
        // departure.
        if (!hasPrevious && startsFree)
            samples.Append(crossing.GetApproach(), CPathSampleList::kNotAKnot);
        if (hasPrevious) {
            // May change the controls of both crossings, so it has to come before the join between
            // them is built from the departure and the approach.
            CPortalParams::LimitControls(previous, crossing);
            const CPoint aOut = previous.GetExit() - previous.GetCentre();
            // A way out of 150 gives n = 2, with samples at 75 and 150. The centre is left out
            // because it was appended as the portal knot; below 60, n is 0 and the loop adds
            // nothing.
            const int n = static_cast<int>(Length2D(aOut) / kSampleSpacing);
            for (int k = 1; k <= n; ++k)
                samples.Append(previous.GetCentre() + aOut * (static_cast<float>(k) / static_cast<float>(n)),
                               CPathSampleList::kNotAKnot);
            const CBezier join { previous.GetExit(), previous.GetDeparture(), crossing.GetApproach(),
                                 crossing.GetEntry() };
            // A join of length 300 gives m = 5 and four samples between its ends. The least of 2
            // guarantees one sample even on a very short join. The ends are left to the loops
            // before and after, so they are not doubled.
            const int m = std::max(static_cast<int>(join.GetLength() / kSampleSpacing), 2);
            for (int k = 1; k < m; ++k)
                samples.Append(join.GetPoint(static_cast<float>(k) / static_cast<float>(m)), CPathSampleList::kNotAKnot);
            const CPoint bIn = crossing.GetCentre() - crossing.GetEntry();
            const int nb = static_cast<int>(Length2D(bIn) / kSampleSpacing);
            // Starts at the entry and stops short of the centre, which follows as the portal knot.
            for (int k = 0; k < nb; ++k)
                samples.Append(crossing.GetEntry() + bIn * (static_cast<float>(k) / static_cast<float>(nb)),
                               CPathSampleList::kNotAKnot);
        }
        samples.Append(crossing.GetCentre(), CPathSampleList::kPortalKnot);
        previous = crossing;
        hasPrevious = true;
    }
    if (hasPrevious && endsFree)
        samples.Append(previous.GetDeparture(), CPathSampleList::kNotAKnot);
    return SubpathFromFit(samples, first, end);
}

// Merges the knots chosen by FitKnots into the run, which by now holds linked points alone. A
// portal knot moves the next linked point into place and another knot becomes a new free point
// before it, so the two orders must agree.
CDogPath::Iterator CDogPath::SubpathFromFit(CPathSampleList& samples, Iterator first, Iterator end)
{
    samples.FitKnots(true, kSampleSpacing);
    // Indices, not iterators, since the insertions below may move the vector's storage.
    long at = first - m_points.begin();
    long stop = end - m_points.begin();
    const CPortal* lastLinked = nullptr;
    for (int i = samples.NextKnot(-1); i < samples.GetSize(); i = samples.NextKnot(i)) {
        if (samples.GetKnotKind(i) == CPathSampleList::kPortalKnot) {
            // A portal knot without a linked point left stops the walk.
            if (!ZCHECK(at != stop) || !ZCHECK(m_points[static_cast<size_t>(at)].portal))
                return m_points.begin() + stop;
            m_points[static_cast<size_t>(at)].position = samples.GetPoint(i);
            lastLinked = m_points[static_cast<size_t>(at)].portal;
            ++at;
            continue;
        }
        // Between a reverse and a line portal of one owner no free point may be inserted: the two
        // must stay neighbours for CurveExists to see the gap. Past the last linked point there is
        // no current portal, so a free tail is kept.
        const CPortal* current = at != stop ? m_points[static_cast<size_t>(at)].portal : nullptr;
        if (IsReverse(lastLinked) && IsLine(current) && lastLinked->GetOwner() == current->GetOwner())
            continue;
        m_points.insert(m_points.begin() + at, CDogPathPoint { samples.GetPoint(i) });
        ++at;
        ++stop;
    }
    // A linked point left over means that fewer portal knots than linked points came out of the
    // samples.
    ZCHECK(at == stop);
    return m_points.begin() + stop;
}

void CDogPath::InsertPoint(size_t before, CPoint position)
{
    m_points.insert(m_points.begin() + static_cast<long>(before), CDogPathPoint { position });
}

// Removes free points between a reverse portal and a following line portal of the same owner, so
// the two become neighbours again and the gap reappears. For example reverse, free, free, line
// becomes reverse, line. Without fitting the points are left as drawn.
void CDogPath::DropInnerPoints()
{
    if (!FitsNow())
        return;
    for (size_t e = 0; e < m_points.size(); ++e) {
        if (!IsReverse(m_points[e].portal))
            continue;
        size_t x = e + 1;
        while (x < m_points.size() && !m_points[x].portal)
            ++x;
        if (x > e + 1 && x < m_points.size() && IsLine(m_points[x].portal)
            && m_points[x].portal->GetOwner() == m_points[e].portal->GetOwner())
            m_points.erase(m_points.begin() + static_cast<long>(e) + 1, m_points.begin() + static_cast<long>(x));
    }
}

// Moves one point to q, lets the mode link it to a portal near by, then splits or merges the legs
// on both sides. The index c follows the dragged point through the insertions and merges before
// it.
int CDogPath::Bend(int handle, CPoint q)
{
    if (!ZCHECK(handle >= 0 && handle < GetHandleCount()))
        return handle;
    size_t c = static_cast<size_t>(handle);
    m_points[c].position = q;
    const CPoint b = m_points[c > 0 ? c - 1 : c].position;
    const CPoint a = m_points[c + 1 < m_points.size() ? c + 1 : c].position;
    // The heading runs from the neighbour before to the neighbour after. At an end of the path the
    // dragged point stands in for the missing neighbour, so the heading is that of the single leg.
    CPoint direction = a - b;
    const CPortal* found = GetCourse() ? GetCourse()->FindPortalNear(q, kAllPortals, PortalDirection::Given,
                                                                     direction, kPortalRadius)
                                       : nullptr;
    const bool attached = m_mode->ClampPoint(m_points[c], found);
    // Reads both portals without a test, so the calls below first make sure that both points are
    // linked. The two directions of one gate compare as the same.
    const auto sameGate = [](const CDogPathPoint& x, const CDogPathPoint& y) {
        return x.portal->GetOwner() == y.portal->GetOwner()
            && SamePosition(x.portal->GetPosition(), y.portal->GetPosition());
    };
    // The neighbour before.
    if (c > 0 && CurveExists(c - 1)) {
        const float d = Length2D(m_points[c].position - m_points[c - 1].position);
        if (d > kSplitDistance) {
            // The new point goes in before the dragged one, so c moves up by one. The distance d
            // is not measured again: it is still above 2400, which keeps the merge below from
            // taking the new point straight out.
            InsertPoint(c, GetBez(c - 1).GetPoint(0.5f));
            ++c;
        }
        if (m_points.size() >= kLeastPointsToMerge) {
            const CDogPathPoint& before = m_points[c - 1];
            const bool freeBefore = !before.portal;
            // A free neighbour is taken in unless it is the single free point between two linked
            // ones, the dragged one and the one before it. With c = 1 there is no such point
            // before, and the dragged point becomes the new start.
            if (freeBefore && d < kMergeDistance && (!m_points[c].portal || c == 1 || !m_points[c - 2].portal)) {
                ErasePoint(c - 1);
                --c;
            } else if (!freeBefore && attached && m_points[c].portal && sameGate(before, m_points[c])) {
                ErasePoint(c - 1);
                --c;
            }
        }
    }
    // The neighbour after.
    if (c + 1 < m_points.size() && CurveExists(c)) {
        const float d = Length2D(m_points[c].position - m_points[c + 1].position);
        if (d > kSplitDistance)
            InsertPoint(c + 1, GetBez(c).GetPoint(0.5f));
        if (m_points.size() >= kLeastPointsToMerge && c + 1 < m_points.size()) {
            const CDogPathPoint& after = m_points[c + 1];
            if (!after.portal && d < kMergeDistance) {
                // The free point stands between two linked ones and is not merged away here.
                // DropInnerPoints still removes it when the two are the way in and the way out of
                // one obstacle.
                if (m_points[c].portal && c + 2 < m_points.size() && m_points[c + 2].portal) {
                    DropInnerPoints();
                    return static_cast<int>(c);
                }
                ErasePoint(c + 1);
            } else if (after.portal && attached && m_points[c].portal) {
                if (!sameGate(after, m_points[c])) {
                    DropInnerPoints();
                    return static_cast<int>(c);
                }
                ErasePoint(c + 1);
            }
        }
    }
    if (m_points[c].portal)
        DropInnerPoints();
    return static_cast<int>(c);
}

// Marks the linked points; a run without one keeps its shape, as there is nothing to fit it to.
// The fitting itself waits for the next RefitDirty or OnLinksChanged.
void CDogPath::MarkAllForRefit()
{
    for (CDogPathPoint& point : m_points)
        point.refit = point.refit || point.portal;
    m_needsRefit = true;
}

// Marks the runs through selected owners and cuts their links: every one of them if asked, else
// those whose portal the owner no longer holds. A link that stays is marked too, as its portal may
// stand elsewhere now.
bool CDogPath::UnlinkSelected(bool all)
{
    for (CDogPathPoint& point : m_points) {
        if (!point.portal || !point.portal->GetOwner()->IsSelected())
            continue;
        point.refit = true;
        m_needsRefit = true;
        if (all || !OwnerHolds(*point.portal))
            point.portal = nullptr;
    }
    return OnLinksChanged();
}

// The common end of the course events: rebuild from the numbers if the mode does so, else refit
// the marked runs and bring marks and measure up to date. When RebuildFromNumbers answers true,
// nothing more is done here and the answer goes to the caller.
bool CDogPath::OnLinksChanged()
{
    // Without fitting, the marked runs only lose their inner points.
    if (FitsNow()) {
        if (m_mode->RebuildFromNumbers(*this))
            return true;
        m_needsRefit = true;
    }
    // The marks and the measure follow once, whether or not a run was fitted.
    RefitMarkedRuns();
    UpdateMarks();
    if (GetCourse())
        Rebuild();
    return false;
}

// Settles a path that has just joined the course: its points take over the placement, and the
// portal indices left by ReadPoints become links. This has to wait until now because the search
// needs the course and its shapes.
bool CDogPath::AfterShapeAdded()
{
    // A record stands at the position it gives; the points stand in course coordinates
    // from then on, as every edit takes them, on the whole units their record keeps.
    if (!m_points.empty() && !(GetPlacement() == CTransform())) {
        ApplyPlacementToRun(0, m_points.size(), false);
        for (CDogPathPoint& point : m_points)
            point.position = RoundToWholeUnits(point.position);
        SetPlacement(CTransform());
        SavePlacement();
    }
    RefitDirty();
    bool linksRead = false;
    // A record counted past its end reads every point after it at one place with portal 0:
    // the course is asked once for a run of such points.
    const CPortal* link = nullptr;
    std::optional<std::pair<CPoint, size_t>> linkAsked;
    for (CDogPathPoint& point : m_points) {
        if (point.pendingPortal < 0)
            continue;
        linksRead = true;
        const auto index = static_cast<size_t>(point.pendingPortal);
        point.pendingPortal = -1;
        if (!linkAsked || !SamePosition(linkAsked->first, point.position) || linkAsked->second != index) {
            link = LinkNear(point.position, index);
            linkAsked = { point.position, index };
        }
        if (link) {
            point.portal = link;
        } else {
            // A link that cannot be found leaves a free point and marks the run, which also sends
            // the path through OnLinksChanged below.
            point.refit = true;
            m_needsRefit = true;
        }
    }
    // A record whose every link was found stands as it was written: rebuilt from its numbers
    // it would run wherever they point now, or go when they point nowhere.
    if (linksRead && !m_needsRefit) {
        UpdateMarks();
        Rebuild();
        return false;
    }
    return OnLinksChanged();
}

// The nearest portal serves to find the owner; the stored index then picks the portal from the
// owner's set. With index 3 and a nearest owner of two portals, PortalOfIndexNear looks for
// another shape that has a fourth. The result is null if nothing lies within the radius.
const CPortal* CDogPath::LinkNear(CPoint position, size_t index) const
{
    CPoint direction;
    const CPortal* near =
        GetCourse()->FindPortalNear(position, kAllPortals, PortalDirection::FromPoint, direction, kPortalRadius);
    if (near && index >= near->GetOwner()->GetPortals().size())
        near = PortalOfIndexNear(*GetCourse(), position, index);
    if (near && index < near->GetOwner()->GetPortals().size())
        return near->GetOwner()->GetPortals()[index];
    return nullptr;
}

// Links are plain pointers into their owners' portals, so they are cut while the owners can still
// be asked. The refit is only marked here and comes with the next pass over the marked runs.
bool CDogPath::BeforeSelectionDeleted()
{
    for (CDogPathPoint& point : m_points) {
        if (point.portal && point.portal->GetOwner()->IsSelected()) {
            point.refit = true;
            point.portal = nullptr;
            m_needsRefit = true;
        }
    }
    return false;
}

// Ends with no placement at all, so a motion the points are to keep must have been applied to them
// first. The inverse has to be taken before the placement is overwritten.
void CDogPath::ResetPlacement()
{
    // A motion goes on from the saved placement: it now stands for where the points stood
    // before the motion started.
    const CTransform inverse(GetPlacement(), true);
    SetPlacement(CTransform(inverse, GetSavedPlacement()));
    SavePlacement();
    SetPlacement(CTransform());
}

void CDogPath::ApplyPlacementToRun(size_t first, size_t end, bool mirrored)
{
    for (size_t i = first; i < end; ++i) {
        CPoint& p = m_points[i].position;
        // When mirrored, x changes sign before the placement is applied: (100, 50) goes in as
        // (-100, 50).
        p = GetPlacement().Apply2D(mirrored ? CPoint { -p.x, p.y } : p);
    }
}

// Decides run by run. With both moved and unmoved obstacles the run is refitted; with moved ones
// alone it goes along unchanged in shape; without links it goes along if the path itself is
// selected. A run linked to unmoved obstacles alone stays where it is.
bool CDogPath::AfterSelectionMoved()
{
    for (size_t first = 0; first < m_points.size();) {
        const size_t end = RunEnd(first);
        bool selected = false;
        bool unselected = false;
        for (size_t i = first; i < end; ++i) {
            if (m_points[i].portal)
                (m_points[i].portal->GetOwner()->IsSelected() ? selected : unselected) = true;
        }
        if (selected && unselected) {
            // One mark is enough, since RefitMarkedRuns treats a run as marked if one of its
            // points is.
            m_points[first].refit = true;
            m_needsRefit = true;
        } else if (selected || (!unselected && IsSelected())) {
            ApplyPlacementToRun(first, end, false);
        }
        first = end;
    }
    ResetPlacement();
    return OnLinksChanged();
}

// Like AfterSelectionMoved, run by run, but the portals change as well: a turned obstacle may
// offer another portal in place of the linked one, so links are renewed before the run is mirrored
// or refitted. The placement must stay in force until the last run is done.
bool CDogPath::AfterSelectionFlipped()
{
    const bool onlySelected = GetCourse()->IsFlippingSelectionOnly();
    // The course turned the path over with the rest only when it took part in the flip.
    const bool pathFlipped = !(GetPlacement() == CTransform());
    for (size_t first = 0; first < m_points.size();) {
        const size_t end = RunEnd(first);
        bool flipped = false;
        bool unflipped = false;
        for (size_t i = first; i < end; ++i) {
            CDogPathPoint& point = m_points[i];
            if (!point.portal)
                continue;
            CShape* owner = point.portal->GetOwner();
            if (!owner->IsInsideRing(onlySelected)) {
                unflipped = true;
                continue;
            }
            flipped = true;
            bool reversed = false;
            const CPortal* now = owner->FindPortal(point.portal, reversed);
            point.portal = now;
            // A lost portal, or one now facing the other way, means that the old curve no longer
            // suits the crossing.
            if (!now || reversed) {
                point.refit = true;
                m_needsRefit = true;
            }
        }
        if (flipped && unflipped) {
            for (size_t i = first; i < end; ++i)
                m_points[i].refit = true;
            m_needsRefit = true;
        } else if (pathFlipped && (flipped || IsSelected() || !onlySelected)) {
            ApplyPlacementToRun(first, end, true);
        } else if (flipped) {
            // Its obstacles turned over without it: the run is fitted through them again.
            for (size_t i = first; i < end; ++i)
                m_points[i].refit = true;
            m_needsRefit = true;
        }
        first = end;
    }
    ResetPlacement();
    return OnLinksChanged();
}

// Reversing the order alone would turn a reverse-line pair into line-reverse, which is no gap.
// Exchanging each link for the opposite direction of its gate makes it reverse-line again, so the
// path still breaks at the obstacle.
bool CDogPath::AfterShapesReversed()
{
    std::reverse(m_points.begin(), m_points.end());
    for (CDogPathPoint& point : m_points) {
        if (!point.portal)
            continue;
        bool exact = false;
        point.portal = ReversedPortal(*point.portal, exact);
        if (!exact) {
            point.refit = true;
            m_needsRefit = true;
        }
    }
    return OnLinksChanged();
}

bool CDogPath::AfterJumpSettingsChanged()
{
    MarkAllForRefit();
    return OnLinksChanged();
}

// A numbered path becomes a fitted one and lets go of its number group, so OnLinksChanged keeps
// the course it has. The mode is changed before the hook runs, with the numbered mode given as the
// reason.
bool CDogPath::AfterObstacleAdded()
{
    if (m_mode->GetIndex() == CNumberedPathMode::kIndex) {
        m_mode = &GetFittedPathMode();
        m_obsNumGroup = nullptr;
        m_mode->OnPathChanged(*this, CNumberedPathMode::kIndex, false);
    }
    return OnLinksChanged();
}

void CDogPath::ReadLegacyText(const std::string& /*fileName*/, std::istream& line)
{
    m_mode = &GetFreePathMode();
    m_obsNumGroup = nullptr;
    m_arrowFreq = 0;
    m_showLength = false;
    m_discrim = false;
    m_points.clear();
    int count = 0;
    int unused = 0;
    // A count such as 1 or 1001 is taken as 0, as is one that cannot be read.
    if (!(line >> count) || count < 2 || count > kMostLegacyPoints)
        count = 0;
    // Two values of the line are skipped. The clear matters because a stream that has failed once
    // would refuse the reads of the points.
    line >> unused >> unused;
    line.clear();
    ReadLegacyPoints(count, line);
    if (m_points.size() == 1)
        m_points.push_back({ m_points.front().position + kClickEnd });
    SetPlacement(CTransform());
}

// The group by its style, its flag and the first number of its series.
void CDogPath::WriteGroup(CArchive& archive) const
{
    if (!ZCHECK(m_obsNumGroup))
        return;
    // Serialize works on variables it may also write to, so a const method hands it local copies.
    int32_t style = static_cast<int32_t>(m_obsNumGroup->GetStyle().GetIndex());
    bool flag = m_obsNumGroup->GetFlag();
    std::wstring name = FormatNumberRun(m_obsNumGroup->GetSeriesClass(), 0);
    SerializeNumberStyle(archive, style);
    archive.Serialize(flag);
    archive.Serialize(name);
}

// Must read its three values in the order WriteGroup writes them, whatever becomes of them. It may
// replace the mode, so SerializeExtra sets the mode first.
void CDogPath::ReadGroup(CArchive& archive)
{
    int32_t style = 0;
    bool flag = false;
    std::wstring name;
    SerializeNumberStyle(archive, style);
    archive.Serialize(flag);
    archive.Serialize(name);
    // A name that starts no series names no group: the path is kept as drawn, fitted.
    if (GetSeriesClass(name) == NumberClass::None) {
        m_mode = &GetFittedPathMode();
    } else if (GetCourse()) {
        const CNumberStyle& numberStyle = GetNumberStyle(style);
        m_obsNumGroup = &GetCourse()->FindOrAddObsNumGroup(&numberStyle, flag, &name);
    }
}

// Writes the settings, the points, then the links. The order and widths must match SerializeExtra
// and ReadPoints, version by version: the jump height belongs to version 3, the discrimination
// flag to version 4 on.
void CDogPath::WriteRecord(CArchive& archive) const
{
    if (archive.GetVersionMajor() == 3) {
        float jumpHeight = GetCourse() ? GetCourse()->GetJumpHeight() : 0;
        archive.SerializeFloat16(jumpHeight);
    }
    int32_t arrowFreq = m_arrowFreq;
    bool showLength = m_showLength;
    int32_t units = m_units;
    archive.SerializeInt8(arrowFreq);
    archive.Serialize(showLength);
    archive.SerializeInt8(units);
    if (archive.GetVersionMajor() >= 4) {
        int32_t discrim = m_discrim ? 1 : 0;
        archive.SerializeInt8(discrim);
    }
    int32_t mode = m_mode->GetIndex();
    archive.SerializeInt8(mode);
    if (mode == CNumberedPathMode::kIndex)
        WriteGroup(archive);
    const size_t stored = std::min(m_points.size(), kMostRecordPoints);
    int32_t count = static_cast<int32_t>(stored);
    archive.SerializeInt16(count);
    // A version-3 record holds the points where they stand on the course: its read leaves
    // the path unplaced. Outside a motion only a comparison shape keeps a placement.
    const bool throughPlacement = archive.GetVersionMajor() == 3;
    for (size_t i = 0; i < stored; ++i) {
        CPoint point = WithinRecordRange(throughPlacement ? GetPlacement().Apply2D(m_points[i].position)
                                                          : m_points[i].position);
        archive.SerializePoint(point);
    }
    // Links are stored as a skip over unlinked points followed by a portal index. For the points
    // free, free, portal 2, portal 0, free it writes 2, 2, then 0, 0, then a closing skip of 1.
    int32_t unlinked = 0;
    for (size_t i = 0; i < stored; ++i) {
        const CPortal* portal = m_points[i].portal;
        int32_t index = portal ? IndexInOwner(*portal) : -1;
        if (index < 0) {
            ++unlinked;
            continue;
        }
        archive.SerializeInt16(unlinked);
        archive.SerializeInt8(index);
        unlinked = 0;
    }
    if (unlinked > 0)
        archive.SerializeInt16(unlinked);
}

void CDogPath::ReadPoints(CArchive& archive)
{
    int32_t count = 0;
    archive.SerializeInt16(count);
    m_points.clear();
    m_points.reserve(static_cast<size_t>(std::max(count, 0)));
    for (int32_t i = 0; i < count; ++i) {
        CPoint point;
        archive.SerializePoint(point);
        m_points.push_back({ point });
    }
    // The skips and links add up to the points; a skip beyond them, or below none, is
    // bounded by them.
    size_t at = 0;
    // Reverses the writer's pairs: from 2, 2, 0, 0, 1 and five points, it links point 2 to index 2
    // and point 3 to index 0, and the last skip reaches 5 and ends the loop. If the last point is
    // linked, no closing skip is read, as none was written.
    while (at < m_points.size()) {
        int32_t skip = 0;
        archive.SerializeInt16(skip);
        at += static_cast<size_t>(std::clamp<int32_t>(skip, 0, count));
        if (at >= m_points.size())
            break;
        int32_t index = 0;
        archive.SerializeInt8(index);
        // The index is only noted: the portal itself is looked up in AfterShapeAdded. A negative
        // one becomes 0, because below 0 means that no link is pending.
        m_points[at].pendingPortal = std::max(index, 0);
        ++at;
    }
}

void CDogPath::SerializeExtra(CArchive& archive)
{
    // Marked runs are settled first, so that the record holds the points as fitted.
    RefitDirty();
    if (!archive.IsReading()) {
        WriteRecord(archive);
        return;
    }
    if (archive.GetVersionMajor() == 3) {
        SetPlacement(CTransform());
        float jumpHeight = 0;
        archive.SerializeFloat16(jumpHeight);
        // Rounded down to a step and then held to the range: 167 becomes 160, 5 becomes 0 and then
        // 20, and 300 becomes 260.
        jumpHeight = std::clamp(std::floor(jumpHeight / kJumpHeightStep) * kJumpHeightStep, kLeastJumpHeight,
                                kMostJumpHeight);
        if (GetCourse())
            GetCourse()->SetSavedJumpHeight(jumpHeight);
    }
    archive.SerializeInt8(m_arrowFreq);
    archive.Serialize(m_showLength);
    archive.SerializeInt8(m_units);
    if (archive.GetVersionMajor() >= 4) {
        int32_t discrim = 0;
        archive.SerializeInt8(discrim);
        m_discrim = discrim != 0;
    }
    int32_t mode = 0;
    archive.SerializeInt8(mode);
    m_mode = &ReadDogPathMode(mode);
    // Cleared before ReadGroup, which may leave it unset.
    m_obsNumGroup = nullptr;
    if (mode == CNumberedPathMode::kIndex)
        ReadGroup(archive);
    ReadPoints(archive);
    // What another writer or a damaged file may hold.
    if (m_arrowFreq < 0 || m_arrowFreq > kMostArrowFreq)
        m_arrowFreq = 0;
    if (!IsUnitKind(m_units))
        m_units = static_cast<int32_t>(kDefaultUnits);
    if (m_points.empty())
        m_points = { { {} }, { kClickEnd } };
    else if (m_points.size() == 1)
        m_points.push_back({ m_points.front().position + kClickEnd });
    // The points just read replace what was marked. Without this the next RefitDirty would work on
    // a path that is meant to stand as written.
    m_needsRefit = false;
    m_firstFitPending = false;
}

// The key has to change whenever the drawing would, so it takes in what the drawing reads from
// outside the record: the course's units and settings, the linked portals and the lengths through
// obstacles. A new influence on the drawing needs an entry here.
void CDogPath::AddDrawKey(CArchiveWriter& key) const
{
    KeyInt8(key, GetCourse()->IsMetric() ? 1 : 0);
    KeyInt8(key, GetCourse()->GetSettings().showPaths ? 1 : 0);
    KeyPointsAsDrawn(key);
    if (m_discrim)
        KeyBool(key, HasOuterArc());
    // A leg through an obstacle is as long as the obstacle makes it, which its label shows.
    if (m_showLength) {
        KeyBool(key, ShowLightColorGrid());
        for (size_t i = 0; i + 1 < m_points.size(); ++i)
            if (!CurveExists(i))
                KeyExactFloat(key, GetLength(i));
    }
}

void CDogPath::KeyPointsAsDrawn(CArchiveWriter& key) const
{
    // The record holds a link by its portal's index alone: the kinds and owners of the linked
    // portals decide where the path breaks and where its heads stand.
    for (size_t i = 0; i < m_points.size(); ++i) {
        const CDogPathPoint& point = m_points[i];
        KeyInt8(key, point.entryAhead || point.entryNear ? 1 : 0);
        // Two bits in one value: 1 for a curve leaving the point, 2 for an arrow head at it. The
        // last point gives 2, a linked point inside the path with both gives 3.
        KeyInt8(key, (CurveExists(i) ? 1 : 0) | (ArrowHeadPoint(i) ? 2 : 0));
    }
    // A record holds a point beyond its range at the nearest value it can, and no point past
    // the most it counts, where the points do not draw.
    const bool recordHoldsThePoints = m_points.size() <= kMostRecordPoints
        && std::ranges::all_of(m_points, [](const CDogPathPoint& point) {
               return SamePosition(WithinRecordRange(point.position), point.position);
           });
    if (!recordHoldsThePoints) {
        for (const CDogPathPoint& point : m_points) {
            KeyExactFloat(key, point.position.x);
            KeyExactFloat(key, point.position.y);
        }
    }
}

bool CDogPath::HasOuterArc() const
{
    return GetCourse() && GetCourse()->GetSpecList().GetIndex() == kOuterArcList;
}

bool CDogPath::IsVisible() const
{
    return GetCourse()->GetSettings().showPaths;
}

// The last point has a head whatever the frequency. Besides it, 1 puts one at each linked point, 2
// at linked points other than jumps, and other values at none. Since heads also divide the path
// into legs, this decides where the length labels go.
bool CDogPath::ArrowHeadPoint(size_t point) const
{
    if (!ZCHECK(point < m_points.size()))
        return false;
    if (point + 1 == m_points.size())
        return true;
    const CPortal* portal = m_points[point].portal;
    if (!portal)
        return false;
    switch (m_arrowFreq) {
    case 1:
        return true;
    case 2:
        return portal->GetKindBits() != CPortal::kJump;
    default:
        return false;
    }
}

void CDogPath::DrawPath(CGraphics* graphics) const
{
    PrepareDrawingStyle(graphics);
    // Under the strokes of the other shapes.
    graphics->SetStrokeZ(kPathStrokeZ);
    // A path is painted up to where the dog goes into an obstacle and goes on where it
    // comes out.
    bool open = false;
    for (size_t i = 0; i + 1 < m_points.size(); ++i) {
        if (!CurveExists(i)) {
            if (open)
                graphics->EndPath();
            open = false;
            continue;
        }
        if (!open) {
            graphics->BeginPolyline(1);
            graphics->MoveTo(m_points[i].position);
            open = true;
        }
        const CBezier curve = GetBez(i);
        // The head belongs to the point a curve arrives at, hence the test of i + 1.
        if (ArrowHeadPoint(i + 1)) {
            AddCurveWithArrow(graphics, curve);
        } else {
            const CPoint controls[4] = { curve.p0, curve.p1, curve.p2, curve.p3 };
            graphics->AddBezier(controls);
        }
    }
    if (open)
        graphics->EndPath();
}

// Picks the curve that carries a leg's label: the first drawn one at or after the middle segment,
// else the last drawn one before it. Six segments give middle = 2, four also 2, one gives 0.
// Returns nothing if the leg is to go without a label.
std::optional<CPoint> CDogPath::LegLabelPosition(size_t first, size_t end) const
{
    const size_t segments = end - first;
    const size_t middle = segments / (segments > 4 ? 3 : 2);
    std::optional<size_t> anchor;
    for (size_t k = 0; k < segments; ++k) {
        if (!CurveExists(first + k))
            continue;
        anchor = first + k;
        if (k >= middle)
            break;
    }
    if (anchor)
        return GetBez(*anchor).GetPoint(kLabelAlongCurve);
    // A leg that is all inside obstacles.
    if (m_arrowFreq != 0)
        return std::nullopt;
    return (m_points[first].position + m_points[first + 1].position) * 0.5f;
}

void CDogPath::DrawLengthLabels(CGraphics* graphics) const
{
    if (!m_showLength || m_points.size() < 2)
        return;
    const CShapeCourse* course = GetCourse();
    // The legs' labels differ in their text and place alone: one label draws them all, each
    // drawing done before the next is set.
    CTextLabel label(false, ShowLightColorGrid() ? kLightGridLabelSize : kLabelSize);
    label.SetFace(static_cast<CTextLabel::Face>(GetFaceMode()));
    label.SetFromShape(*this, false);
    for (size_t first = 0; first + 1 < m_points.size();) {
        size_t end = first + 1;
        // Ends at the latest at the last point, which counts as a head. With heads at 3 and 7 the
        // legs are 0 to 3 and 3 to 7.
        while (!ArrowHeadPoint(end))
            ++end;
        float length = 0;
        // Adds the stretches through obstacles too, although no curve is drawn there.
        for (size_t i = first; i < end; ++i)
            length += GetLength(i);
        if (const std::optional<CPoint> at = LegLabelPosition(first, end)) {
            label.SetText(FormatLineLength(course && course->IsMetric(), static_cast<LengthUnit>(m_units), length));
            label.SetPosition(*at);
            label.DrawInto(graphics, 1.0f);
        }
        first = end;
    }
}

void CDogPath::DrawDiscriminationArcs(CGraphics* graphics) const
{
    if (!m_discrim)
        return;
    CSpacingArcShape arcs;
    arcs.SetAutoColour();
    arcs.SetOuterArc(HasOuterArc());
    const CTransform saved = graphics->GetTransform();
    for (size_t i = 0; i < m_points.size(); ++i) {
        const CDogPathPoint& point = m_points[i];
        if ((!point.entryAhead && !point.entryNear) || !CurveExists(i))
            continue;
        const CBezier curve = GetBez(i);
        // The first control point gives the direction in which the dog leaves, and the arcs are
        // turned to face that way.
        const CPoint way = curve.p1 - curve.p0;
        CTransform placement;
        placement.SetTranslation2D(point.position);
        placement.RotateZRadians(-std::atan2(way.y, way.x));
        graphics->SetTransform(placement);
        graphics->Subshape(&arcs, kAsDrawn, 0);
    }
    // Put back so that the path and labels drawn next do not inherit the last arc's placement.
    graphics->SetTransform(saved);
}

void CDogPath::Describe2D(CGraphics* graphics) const
{
    if (m_points.empty()) {
        CPath::Describe2D(graphics);
        return;
    }
    // The strokes are drawn as a subshape with a key of its own. The points as drawn are added to
    // it for the same reason as in AddDrawKey: the record alone does not tell where the path
    // breaks.
    CMemberSubshape<const CDogPath, void (CDogPath::*)(CGraphics*) const> path(this, &CDogPath::DrawPath);
    CArchiveWriter& key = path.SetTypeKey();
    WriteDrawingKey(key);
    KeyPointsAsDrawn(key);
    DrawDiscriminationArcs(graphics);
    graphics->Subshape(&path, kAsDrawn, 0);
    DrawLengthLabels(graphics);
}

// Finds the points at which the discrimination arcs stand. The marks are stored results, so this
// must run again after a change to points, links or the m_discrim setting; each pass first clears
// the old ones.
void CDogPath::UpdateMarks()
{
    for (size_t i = 0; i < m_points.size(); ++i) {
        CDogPathPoint& point = m_points[i];
        point.entryAhead = false;
        point.entryNear = false;
        // A point qualifies if the dog leaves a line portal or a jump there along a drawn curve.
        // The next linked point, with free ones skipped, must then be a way in or a jump.
        if (!m_discrim || !GetCourse() || !point.portal || !CurveExists(i)
            || (point.portal->GetKindBits() & (CPortal::kLine | CPortal::kJump)) == 0)
            continue;
        size_t next = i + 1;
        while (next < m_points.size() && !m_points[next].portal)
            ++next;
        if (next == m_points.size() || (m_points[next].portal->GetKindBits() & (CPortal::kReverse | CPortal::kJump)) == 0)
            continue;
        const CBezier curve = GetBez(i);
        const CPoint way = curve.p1 - curve.p0;
        const CShapeCourse& course = *GetCourse();
        const CShape* owner = point.portal->GetOwner();
        const CPortal& target = *m_points[next].portal;
        // The strict test is asked for in both cases because it alone sets entryNear; the looser
        // one decides whether the other entries need looking at.
        const bool strict = course.SegmentCrossesPortal(point.position, way, owner, target.GetOwner(), true);
        if (course.SegmentCrossesPortal(point.position, way, owner, target.GetOwner(), false)) {
            point.entryAhead = true;
            point.entryNear = strict;
            continue;
        }
        // The next obstacle's other entries: the dog may take the wrong one.
        const auto otherEntry = [&](const CPortal* portal) {
            // The entry the path really takes is left out by its position, so an obstacle with a
            // single entry yields nothing here.
            return portal->GetKindBits() == CPortal::kReverse && !SamePosition(portal->GetPosition(), target.GetPosition())
                && WithinSpacing(point.position, way, portal->GetWorldPosition(), false);
        };
        const std::vector<CPortal*>& portals = target.GetOwner()->GetPortals();
        point.entryAhead = std::ranges::any_of(portals, otherEntry) || strict;
        point.entryNear = strict;
    }
}

// Shows a hint when a fitted path runs by a portal of an obstacle it is not linked to. It stops at
// the first such place, and does not search at all once the hint has been shown.
void CDogPath::CheckCrossings() const
{
    const CShapeCourse* course = GetCourse();
    if (!course || GetShownHints().contains(UiText::TipPathLineRuns))
        return;
    std::set<const CShape*> owners;
    for (const CDogPathPoint& point : m_points) {
        if (point.portal)
            owners.insert(point.portal->GetOwner());
    }
    for (size_t i = 0; i + 1 < m_points.size(); ++i) {
        if (!CurveExists(i))
            continue;
        const CBezier curve = GetBez(i);
        // The added 1 keeps n at least 1, so the division below is sound even for a curve of no
        // length. A length of 150 gives n = 3 and four places, 50 apart if evenly spread.
        const int n = static_cast<int>(curve.GetLength() / kCrossingStep + 1);
        for (int k = 0; k <= n; ++k) {
            const CPoint at = curve.GetPoint(static_cast<float>(k) / static_cast<float>(n));
            CPoint direction;
            const CPortal* portal = course->FindPortalNear({ std::floor(at.x), std::floor(at.y) }, kAllPortals,
                                                           PortalDirection::TowardPoint, direction, kPortalRadius);
            if (portal && !owners.contains(portal->GetOwner())) {
                ShowHint(UiText::TipPathLineRuns, L"DogPath", 1);
                return;
            }
        }
    }
}

void CDogPath::EndDrag()
{
    if (m_mode->GetIndex() == CFittedPathMode::kIndex)
        CheckCrossings();
    CPath::EndDrag();
}

void CDogPath::EndHandleDrag()
{
    if (m_mode->GetIndex() == CFittedPathMode::kIndex)
        CheckCrossings();
}

float CDogPath::GetWholeLength() const
{
    float length = 0;
    // Written as point + 1 < size because size - 1 would wrap round for an empty path.
    for (size_t point = 0; point + 1 < m_points.size(); ++point)
        length += GetLength(point);
    return length;
}

void CDogPath::PropertiesToDialog(CShapeDialog* dialog) const
{
    auto* pathDialog = dynamic_cast<CDogPathDlg*>(dialog);
    if (!ZCHECK(pathDialog))
        return;
    pathDialog->SetConnectionType(m_mode->GetIndex(), m_obsNumGroup);
    pathDialog->SetArrowFreq(m_arrowFreq);
    pathDialog->SetShowLength(m_showLength);
    pathDialog->SetUnits(m_units);
    pathDialog->SetDiscrim(m_discrim);
    pathDialog->SetWholeLength(GetWholeLength(), m_units);
}

// Switches mode and number group together. Both are set before the refit and the hook, which are
// to see the new state; the earlier mode goes along as the reason. The same mode with another
// group still counts as a change.
void CDogPath::ChangeConnection(int32_t mode, CObsNumGroup* group, bool fitNow)
{
    if (mode == m_mode->GetIndex() && group == m_obsNumGroup)
        return;
    const int reason = m_mode->GetIndex();
    m_mode = &GetDogPathMode(mode);
    m_obsNumGroup = group;
    if (mode != CFreePathMode::kIndex) {
        if (fitNow)
            MarkAllForRefit();
        RefitDirty();
    }
    m_mode->OnPathChanged(*this, reason, false);
}

// A setting that is mixed in the dialog is left as this path has it. The request to fit is noted
// before the connection changes, because ChangeConnection may refit at once.
void CDogPath::PropertiesFromDialog(const CShapeDialog* dialog)
{
    const auto* pathDialog = dynamic_cast<const CDogPathDlg*>(dialog);
    if (!ZCHECK(pathDialog))
        return;
    if (!pathDialog->IsArrowFreqMixed())
        m_arrowFreq = pathDialog->GetArrowFreq();
    if (!pathDialog->IsShowLengthMixed())
        m_showLength = pathDialog->GetShowLength();
    if (!pathDialog->IsUnitsMixed())
        m_units = pathDialog->GetUnits();
    const bool fitNow = pathDialog->GetFitNow();
    // Asked for, the fit happens even where fitting after every change is off.
    if (fitNow)
        m_firstFitPending = true;
    if (!pathDialog->IsConnectionMixed()) {
        CObsNumGroup* group = nullptr;
        const int32_t mode = pathDialog->GetConnectionType(&group);
        ChangeConnection(mode, group, fitNow);
    }
    if (fitNow) {
        // A path not yet drawn has no points to mark, so the wish is kept for EndMove.
        if (m_points.empty())
            m_fitAfterDrawing = true;
        else
            MarkAllForRefit();
    }
    if (!pathDialog->IsDiscrimMixed())
        m_discrim = pathDialog->GetDiscrim();
    // Needed even if no point moved, since the discrimination setting may have been switched on or
    // off.
    UpdateMarks();
}
