#pragma once
// What the dog path's modes work on: the obstacle-number group the path follows (none for a
// path drawn by hand) and its points, each linked to the portal it passes (or none) and
// marked when its run is to be fitted again. The dog path shape builds on this record.

#include "Geometry.h"

#include <vector>

class CDogPathMode;
class CObsNumGroup;
class CPortal;

struct CDogPathPoint {
    CPoint position;
    // Not owned: a portal of a shape of the course.
    const CPortal* portal { nullptr };
    bool refit { false };
};

class CDogPath {
public:
    CDogPath();

    // Not owned; null for a path of no group.
    CObsNumGroup* GetObsNumGroup() const { return m_obsNumGroup; }
    void SetObsNumGroup(CObsNumGroup* group) { m_obsNumGroup = group; }

    std::vector<CDogPathPoint>& GetPoints() { return m_points; }
    const std::vector<CDogPathPoint>& GetPoints() const { return m_points; }

    // The free mode until another is set.
    const CDogPathMode& GetMode() const { return *m_mode; }
    // Tells the new mode that the path changed with the old mode's index as the reason.
    void SetMode(const CDogPathMode& mode);

private:
    CObsNumGroup* m_obsNumGroup { nullptr };
    std::vector<CDogPathPoint> m_points;
    const CDogPathMode* m_mode { nullptr };
};
