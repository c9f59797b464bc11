#pragma once
// The free mode of the dog path: the path is the curve as drawn, tied to no portal.

#include "paths/DogPathMode.h"

class CFreePathMode final : public CDogPathMode {
public:
    static constexpr int kIndex = 0;

    int GetIndex() const override { return kIndex; }
    float GetFitTolerance() const override { return 90; }
    // Leaves the point where it is, unattached.
    bool ClampPoint(CDogPathPoint& /*point*/, const CPortal* /*found*/) const override { return false; }
    // Every point loses its portal and its refit mark. A path that follows an obstacle-number
    // group fails a check; its points are freed all the same.
    void OnPathChanged(CDogPath& path, int reason, bool afterDrawing) const override;
};

// The process's free mode.
const CFreePathMode& GetFreePathMode();
