#pragma once
// The fitted mode of the dog path: a drawn stroke is snapped into the portals it passes
// (one linked point per crossing, an obstacle's entry and exit with nothing between) and
// bent smoothly onto them; the runs between are then fitted through the portals.

#include "paths/DogPathMode.h"
#include "paths/PathSampleList.h"

#include <vector>

class CShape;

class CFittedPathMode final : public CDogPathMode {
public:
    static constexpr int kIndex = 1;

    int GetIndex() const override { return kIndex; }
    float GetFitTolerance() const override { return 40; }
    // With a portal found the point moves onto its opening and takes it as its link;
    // without one it loses its link.
    bool ClampPoint(CDogPathPoint& point, const CPortal* found) const override;
    // Coming from the numbered mode the links stay; otherwise the drawn path is snapped.
    void OnPathChanged(CDogPath& path, int reason, bool afterDrawing) const override;

private:
    // One walk along the drawn path: the new points and the samples they were found at.
    struct CWalk {
        const CFittedPathMode& mode;
        const CDogPath& path;
        // The user has just drawn the path (not a change of mode).
        bool afterDrawing { false };
        std::vector<CDogPathPoint> points;
        CPathSampleList samples;
        // A shape whose portals the walk ignores until another obstacle is met.
        const CShape* skipped { nullptr };
    };

    static void Resample(CWalk& walk);
    // The sample s of the stroke heading along d: a free sample, a crossing, or dropped.
    static void DetectCrossing(CWalk& walk, CPoint s, CPoint d);
    static void AddCrossing(CWalk& walk, CPoint s, CPoint c, const CPortal* portal);
    // Bends the samples so that each portal knot lies on its point, its neighbours following
    // less the further along the stroke they lie.
    static void ShiftSamples(const std::vector<CDogPathPoint>& points, CPathSampleList& samples);
    // Arms when a stroke just drawn left a contact obstacle through its entry without its
    // exit, while the user looks at the course from a steep 3D view.
    static void ArmAtContactLeftByItsEntry(CWalk& walk, CPoint s);
    static void NoteGate(CWalk& walk, const CPortal& portal);

    // A stroke that left a contact by its entry arms the mode with the contact's serial (0 for
    // none); reaching that contact's exit in a later stroke shows how to draw over a contact.
    // Serials are never given twice, so another shape at a freed address is not taken for it.
    mutable uint32_t m_armedOwner { 0 };
};

// The process's fitted mode.
const CFittedPathMode& GetFittedPathMode();
