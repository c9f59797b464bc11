#pragma once
// How a dog path connects its points: a stateless strategy the path holds one of. The
// numbers of GetIndex are the ones the path's record and dialog store.

#include "Geometry.h"

class CDogPath;
struct CDogPathPoint;
class CPortal;

class CDogPathMode {
public:
    virtual ~CDogPathMode() = default;

    virtual int GetIndex() const = 0;
    // How far a freehand stroke may stray from its fitted curve; negative where the mode
    // takes no freehand drawing.
    virtual float GetFitTolerance() const = 0;
    // A point being bent, with the portal found near it (or none): whether the point is now
    // attached to a portal.
    virtual bool ClampPoint(CDogPathPoint& point, const CPortal* found) const = 0;
    // After the path was drawn (reason 0), or its mode changed (reason: the old mode's index).
    virtual void OnPathChanged(CDogPath& path, int reason, bool afterDrawing) const = 0;
    // After links changed: whether the course is to delete the path. The base keeps it.
    virtual bool RebuildFromNumbers(CDogPath& /*path*/) const { return false; }
};

// The mode of an index below 3; another index fails a check and gives the fitted mode.
const CDogPathMode& GetDogPathMode(int index);
// The mode a record stores: a damaged index gives the fitted mode, as GetDogPathMode does,
// without a check.
const CDogPathMode& ReadDogPathMode(int index);
