#pragma once
// The numbered mode of the dog path: one crossing per numbered obstacle of its group, in
// number order, an obstacle's exit after its entry, and the start and finish lines when
// "PrefIncludeStartFinInPath" reads 0. Runs the user bent that still pass the same portals
// are kept.

#include "paths/DogPathMode.h"

#include <vector>

class CShapeCourse;
class CObsNumGroup;

class CNumberedPathMode final : public CDogPathMode {
public:
    static constexpr int kIndex = 2;

    int GetIndex() const override { return kIndex; }
    // No freehand drawing.
    float GetFitTolerance() const override { return -1; }
    // A linked point moves onto its own portal's opening; it stays linked.
    bool ClampPoint(CDogPathPoint& point, const CPortal* found) const override;
    void OnPathChanged(CDogPath& path, int reason, bool afterDrawing) const override;
    // Whether the course is to delete the path: its group can no longer make one.
    bool RebuildFromNumbers(CDogPath& path) const override;

    // A group with a series and numbers, on a course whose obstacles all have portals, with
    // an obstacle to cross, and two numbers or an end line. A missing group fails a check.
    static bool IsGroupUsable(const CShapeCourse& course, const CObsNumGroup* group);
    // The group's crossings, each linked and marked for a refit.
    static std::vector<CDogPathPoint> BuildPoints(const CShapeCourse& course, const CObsNumGroup& group);
    // Each new run that passes exactly the portals of an old run unmarked takes the old run's
    // points; any other new run is marked.
    static void KeepUnchangedRuns(std::vector<CDogPathPoint>& built, const std::vector<CDogPathPoint>& old);
};

// The process's numbered mode.
const CNumberedPathMode& GetNumberedPathMode();
