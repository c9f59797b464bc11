#pragma once
// The shortest smooth way through a run of dog-path points that all lie on portals: each
// portal with free parameters may shift and tilt its crossing, at a penalty, and the joins
// between consecutive crossings are measured as curves. The constructor minimises the total;
// the caller then reads the crossings one by one (GetIdealPath, Next). Every length scales
// with the step, the course's jump height, so that a bigger dog swings wider.

#include "ConjGrad.h"
#include "paths/DogPath.h"
#include "shapes/Portal.h"

#include <vector>

class CDogPathFitter final : public CConjGrad<float> {
public:
    using Iterator = std::vector<CDogPathPoint>::const_iterator;

    // The run from `first` up to `end`, each point on a portal. A run without free
    // parameters is left centred and straight. Leaves the walk at the first point.
    CDogPathFitter(Iterator first, Iterator end, float step);

    // The walk over the run.
    void Rewind();
    bool More() const { return m_point != m_end; }
    // Past the end a failed check, which stays there; a point without portal is a failed check
    // too, and is passed.
    void Next();
    // The crossing of the current point's portal with the fitted parameters.
    void GetIdealPath(CPortalParams& record) const;

    // The cost at the current parameters: each portal's penalty and the joins to its
    // neighbours (so every join counts twice); with the gradient, by differences of 60 each
    // way, taken from the terms of that portal alone.
    float Func(bool wantGradient) override;
    // The cost the minimum ended at; 0 without free parameters.
    float GetCost() const { return m_cost; }

    // The length from a's centre to b's: straight through a's exit, the curve between the
    // controls (each pair shortened to the chord first), straight into b's centre.
    static float JoinLength(CPortalParams a, CPortalParams b);

private:
    static float SegmentCost(const CPortalParams* previous, const CPortalParams& current, const CPortalParams* next);
    // The crossing of the portal with its parameters taken from x at the offset.
    void Place(const CPortal& portal, int offset, CPortalParams& record) const;

    Iterator m_first;
    Iterator m_point;
    Iterator m_end;
    float m_step { 0 };
    int m_offset { 0 };
    float m_cost { 0 };
};
