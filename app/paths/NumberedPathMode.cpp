/*
 * Derives the points of a dog path from the numbers of its group and swaps them into the path.
 * RebuildFromNumbers leads: it asks IsGroupUsable, has BuildPoints make fresh linked points, lets
 * KeepUnchangedRuns put back the old points of runs that pass the same portals, and only then
 * replaces the path's points. Runs are matched by portal pointers, so positions play no part in
 * whether a run counts as unchanged.
 */
#include "paths/NumberedPathMode.h"

#include "Check.h"
#include "GeometryMath.h"
#include "Preferences.h"
#include "paths/ObsNumGroup.h"
#include "shapes/ShapeCourse.h"
#include "paths/DogPath.h"
#include "paths/ObstacleNumber.h"
#include "shapes/Portal.h"

#include <algorithm>

namespace {

constexpr uint32_t kObstaclePortals = CPortal::kReverse | CPortal::kJump;
// Of two exits this near to the entry's opening, the one nearer the entry wins.
constexpr float kExitTie = 10;

CDogPathPoint LinkedPoint(const CPortal& portal)
{
    // The last value is the refit mark; a fresh point carries it until KeepUnchangedRuns replaces
    // it with an old one.
    return { portal.GetWorldPosition(), &portal, true };
}

// Whether start and finish lines join the path; they do only at 0.
bool IncludesEndLines()
{
    return GetPrefInt(L"PrefIncludeStartFinInPath", 1) == 0;
}

// The line portal of the entry's owner by which the dog leaves the obstacle.
const CPortal* ExitOf(const CPortal& entry)
{
    const CPoint at = entry.GetWorldPosition();
    const CPortal* best = nullptr;
    float bestDistance = 0;
    for (const CPortal* candidate : entry.GetOwner()->GetPortals()) {
        if (candidate->GetKindBits() != CPortal::kLine)
            continue;
        const float distance = candidate->DistanceFromOpening(at);
        // The first line portal is taken whatever its distance. After that a tie goes by the
        // portals' own positions: with the best at 30, a candidate at 38 still wins if its
        // position is nearer the entry, while one at 41 cannot.
        const bool nearer = !best || distance < bestDistance - kExitTie
            || (distance <= bestDistance + kExitTie
                && Length2D(candidate->GetWorldPosition() - at) < Length2D(best->GetWorldPosition() - at));
        if (nearer) {
            best = candidate;
            bestDistance = distance;
        }
    }
    return best;
}

// The portals of a run's linked points, in order.
std::vector<const CPortal*> RunPortals(const std::vector<CDogPathPoint>& points, size_t first, size_t end)
{
    std::vector<const CPortal*> portals;
    for (size_t i = first; i < end; ++i) {
        // Points without a portal are passed over, so free points the user added inside a run do
        // not make it a different run.
        if (points[i].portal)
            portals.push_back(points[i].portal);
    }
    return portals;
}

}

bool CNumberedPathMode::ClampPoint(CDogPathPoint& point, const CPortal* /*found*/) const
{
    // A point without a portal stays where it is.
    if (point.portal)
        point.position = point.portal->ClampToOpening(point.position);
    return false;
}

void CNumberedPathMode::OnPathChanged(CDogPath& path, int /*reason*/, bool /*afterDrawing*/) const
{
    // The result is dropped here: when the group can no longer make a path, the old points simply
    // stay, and this call deletes nothing.
    RebuildFromNumbers(path);
}

bool CNumberedPathMode::IsGroupUsable(const CShapeCourse& course, const CObsNumGroup* group)
{
    if (!ZCHECK(group))
        return false;
    if (group->GetNumbers().empty() || course.HasObstacleWithoutPortals()
        || group->GetSeriesClass() == NumberClass::None)
        return false;
    CPoint direction;
    // Only whether such a portal exists matters, so the origin serves as the point and the
    // direction goes unused.
    if (!course.FindPortalNear({}, kObstaclePortals, PortalDirection::FromPoint, direction, -1))
        return false;
    const CEndLineCounts lines = course.CountEndLines();
    // A path needs two crossings. The end lines count here even when the preference leaves them
    // out; RebuildFromNumbers catches that case by the number of points.
    return group->GetNumbers().size() >= 2 || lines.starts + lines.finishes + lines.startFinishes > 0;
}

std::vector<CDogPathPoint> CNumberedPathMode::BuildPoints(const CShapeCourse& course, const CObsNumGroup& group)
{
    std::vector<CDogPathPoint> points;
    if (!ZCHECK(IsGroupUsable(course, &group)))
        return points;
    for (const CObstacleNumber* number : group.GetNumbers()) {
        const CPortal* portal = number->FindObstacle();
        // A number without an obstacle is left out and the rest still make points, so the list can
        // be empty here although the group is not.
        if (ZCHECK(portal))
            points.push_back(LinkedPoint(*portal));
    }
    if (points.empty())
        return points;
    if (IncludesEndLines()) {
        CPoint direction;
        // Both lines are looked up before either is inserted, so front and back are still the
        // first and the last numbered crossing.
        const CPortal* start = course.FindPortalNear(points.front().position, CPortal::kStartLine,
                                                     PortalDirection::TowardPoint, direction, -1);
        const CPortal* finish = course.FindPortalNear(points.back().position, CPortal::kFinishLine,
                                                      PortalDirection::FromPoint, direction, -1);
        if (start)
            points.insert(points.begin(), LinkedPoint(*start));
        if (finish)
            points.push_back(LinkedPoint(*finish));
    }
    // Runs after the end lines are in, and goes by index because an insertion can invalidate
    // iterators. With an entry at 1 the exit goes in at 2 and i moves there, so the loop goes on
    // at 3 and does not examine the exit.
    for (size_t i = 0; i < points.size(); ++i) {
        if (points[i].portal->GetKindBits() != CPortal::kReverse)
            continue;
        const CPortal* exit = ExitOf(*points[i].portal);
        if (ZCHECK(exit))
            points.insert(points.begin() + static_cast<long>(++i), LinkedPoint(*exit));
    }
    return points;
}

void CNumberedPathMode::KeepUnchangedRuns(std::vector<CDogPathPoint>& built, const std::vector<CDogPathPoint>& old)
{
    std::vector<CDogPathPoint> merged;
    // Moves past an old run once it is matched, so each old run serves at most once and the order
    // is kept. A new run without a match leaves it alone: with old runs A, B, C and new runs A, X,
    // C, the search for C starts at B and still finds it.
    size_t oldFirst = 0;
    for (size_t first = 0; first < built.size();) {
        // RunEnd has to give an index beyond the one passed in, or these loops would not end.
        const size_t end = CDogPath::RunEnd(built, first);
        const std::vector<const CPortal*> portals = RunPortals(built, first, end);
        bool found = false;
        for (size_t o = oldFirst; o < old.size() && !found;) {
            const size_t oldEnd = CDogPath::RunEnd(old, o);
            if (RunPortals(old, o, oldEnd) == portals) {
                found = true;
                // One marked point is enough to give up the old run's shape.
                const bool marked = std::any_of(old.begin() + static_cast<long>(o), old.begin() + static_cast<long>(oldEnd),
                                                [](const CDogPathPoint& p) { return p.refit; });
                if (marked) {
                    merged.insert(merged.end(), built.begin() + static_cast<long>(first),
                                  built.begin() + static_cast<long>(end));
                } else {
                    // Takes the old run whole, its free points and positions included.
                    merged.insert(merged.end(), old.begin() + static_cast<long>(o), old.begin() + static_cast<long>(oldEnd));
                }
            }
            o = oldEnd;
            if (found)
                oldFirst = o;
        }
        if (!found)
            merged.insert(merged.end(), built.begin() + static_cast<long>(first), built.begin() + static_cast<long>(end));
        first = end;
    }
    built = std::move(merged);
}

bool CNumberedPathMode::RebuildFromNumbers(CDogPath& path) const
{
    if (!path.GetCourse() || !IsGroupUsable(*path.GetCourse(), path.GetObsNumGroup()))
        return true;
    std::vector<CDogPathPoint> points = BuildPoints(*path.GetCourse(), *path.GetObsNumGroup());
    // One jump's number with the start and finish left out is no path: it goes, as one of no
    // obstacles does.
    if (points.size() < 2)
        return true;
    // Has to come before the assignment, which discards the old points it reads.
    KeepUnchangedRuns(points, path.GetPoints());
    path.GetPoints() = std::move(points);
    return false;
}

const CNumberedPathMode& GetNumberedPathMode()
{
    static const CNumberedPathMode mode;
    return mode;
}
